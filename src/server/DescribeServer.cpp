// Build step: writes the server description file beside the library.
// Usage: DescribeServer OUTPUT LIBRARY-FILE-NAME

#include "server/ServerDescriptionWriter.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: DescribeServer OUTPUT LIBRARY-FILE-NAME\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    WriteServerDescription(out, argv[2]);
    out.close();
    if (!out) {
        std::cerr << "DescribeServer: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
