#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

// The host's file streams over the local file system. A plug-in only ever
// sees an opaque handle; handles are numbers, never addresses, so a stale or
// made-up handle is refused instead of being dereferenced.
//
// Servers do not learn why a stream failed; the table keeps each failure
// (a file that would not open, a read that failed, a write that fell short)
// until the host takes it to tell the user.
class TLocalStreamTable {
public:
    struct TFailure {
        std::string Name;
        int Error;   // errno
    };

    static constexpr int32_t OpenRead = 0;
    static constexpr int32_t OpenWrite = 1;
    static constexpr int32_t OpenReadWrite = 2;
    static constexpr int32_t Create = 0xFFFF;

    using TReadFunction = ssize_t (*)(int fd, void* buffer, size_t count);

    // `readFile` reads from a descriptor; tests pass one that fails.
    explicit TLocalStreamTable(TReadFunction readFile = ::read) : readFile_(readFile) {}
    TLocalStreamTable(const TLocalStreamTable&) = delete;
    TLocalStreamTable& operator=(const TLocalStreamTable&) = delete;
    ~TLocalStreamTable();

    // 0 when the file cannot be opened in that mode.
    intptr_t open(const char* name, int32_t mode);
    // Fewer bytes than asked only at the end of the file; -1 with errno set
    // when reading fails, so that a failure never passes for the end.
    int32_t read(intptr_t stream, void* buffer, int32_t count);
    int32_t write(intptr_t stream, const void* buffer, int32_t count);
    // Origin 0 from the beginning, 1 from the current position, 2 from the
    // end; answers the new position, -1 on failure.
    int64_t seek(intptr_t stream, int64_t offset, uint16_t origin);
    bool setSize(intptr_t stream, int64_t size);
    void close(intptr_t stream);

    int openCount() const { return static_cast<int>(files_.size()); }
    // The failures since the last call, oldest first.
    std::vector<TFailure> takeFailures();

private:
    struct TOpenFile {
        int Descriptor;
        std::string Name;
    };

    const TOpenFile* fileOf(intptr_t stream) const;
    void recordFailure(const std::string& name, int error);

    std::map<intptr_t, TOpenFile> files_;
    std::vector<TFailure> failures_;
    intptr_t nextHandle_ = 1;
    TReadFunction readFile_;
};
