// The byte walk over a file mapped into memory (see ByteWalk.h); the sum is
// printed so that the walk cannot be left out.
//   bytewalk FILE
#include "ByteWalk.h"

#include <cstdint>
#include <cstdio>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bytewalk FILE\n");
        return 64;
    }
    const int descriptor = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        std::fprintf(stderr, "bytewalk: cannot open \"%s\"\n", argv[1]);
        return 1;
    }
    const auto size = static_cast<size_t>(status.st_size);
    uint64_t sum = 0;
    if (size > 0) {
        void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
        if (mapping == MAP_FAILED) {
            std::fprintf(stderr, "bytewalk: cannot map \"%s\"\n", argv[1]);
            return 1;
        }
        sum = bytewalk::SumOfClasses(static_cast<const unsigned char*>(mapping), size);
        ::munmap(mapping, size);
    }
    ::close(descriptor);
    std::printf("%llu\n", static_cast<unsigned long long>(sum));
    return 0;
}
