// Writes a benchmark corpus: makecorpus vhdl|c MEGABYTES FILE
#include "CCorpus.h"
#include "VhdlCorpus.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    const std::string language = argc == 4 ? argv[1] : "";
    if (language != "vhdl" && language != "c") {
        std::fprintf(stderr, "usage: makecorpus vhdl|c MEGABYTES FILE\n");
        return 64;
    }
    // The shift turns megabytes into bytes: 80 asks for 83886080.
    const std::size_t bytes = std::stoul(argv[2]) << 20;
    // CachedCorpus uses the same seed, so a VHDL corpus written here for the same size matches its
    // text byte for byte.
    const std::string text =
        language == "vhdl" ? vhdlcorpus::Generator(2024).Make(bytes) : ccorpus::Generator(2024).Make(bytes);
    std::ofstream out(argv[3], std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return out ? 0 : 1;
}
