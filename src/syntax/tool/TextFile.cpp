/*
 * Offers a whole file as one string_view. The constructor tries Map first and falls back to Read;
 * each sets text_, which points into memory this object owns, so the view must not outlive it.
 */
#include "TextFile.h"

#include <array>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

TTextFile::TTextFile(const std::string& fileName)
{
    const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("Cannot open file \"" + fileName + "\"");
    // A constructor that throws gets no destructor call, so the descriptor is closed here when
    // Read fails.
    try {
        if (!Map(descriptor)) Read(descriptor, fileName);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    ::close(descriptor);  // a mapping outlives its descriptor
}

TTextFile::~TTextFile()
{
    if (mapping_) ::munmap(mapping_, mappedSize_);
}

bool TTextFile::Map(int descriptor)
{
    struct stat status {};
    // Size 0 goes to Read as well, since mmap refuses an empty length.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) return false;
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    if (mapping == MAP_FAILED) return false;
    ::madvise(mapping, size, MADV_SEQUENTIAL);
    mapping_ = mapping;
    mappedSize_ = size;
    text_ = std::string_view(static_cast<const char*>(mapping), size);
    return true;
}

void TTextFile::Read(int descriptor, const std::string& fileName)
{
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
        if (got == 0) break;
        if (got < 0) {
            // A signal came before any data, so the read is tried again.
            if (errno == EINTR) continue;
            throw std::runtime_error("Cannot read file \"" + fileName + "\"");
        }
        read_.append(chunk.data(), static_cast<std::size_t>(got));
    }
    // Set only after the last append, which may have moved the string's memory.
    text_ = read_;
}
