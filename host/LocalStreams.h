#pragma once

#include <cstdint>
#include <map>

// The host's file streams over the local file system. A plug-in only ever
// sees an opaque handle; handles are numbers, never addresses, so a stale or
// made-up handle is refused instead of being dereferenced.
class TLocalStreamTable {
public:
    static constexpr int32_t OpenRead = 0;
    static constexpr int32_t OpenWrite = 1;
    static constexpr int32_t OpenReadWrite = 2;
    static constexpr int32_t Create = 0xFFFF;

    TLocalStreamTable() = default;
    TLocalStreamTable(const TLocalStreamTable&) = delete;
    TLocalStreamTable& operator=(const TLocalStreamTable&) = delete;
    ~TLocalStreamTable();

    // 0 when the file cannot be opened in that mode.
    intptr_t open(const char* name, int32_t mode);
    int32_t read(intptr_t stream, void* buffer, int32_t count);
    int32_t write(intptr_t stream, const void* buffer, int32_t count);
    // Origin 0 from the beginning, 1 from the current position, 2 from the
    // end; answers the new position, -1 on failure.
    int64_t seek(intptr_t stream, int64_t offset, uint16_t origin);
    bool setSize(intptr_t stream, int64_t size);
    void close(intptr_t stream);

    int openCount() const { return static_cast<int>(descriptors_.size()); }

private:
    int descriptorOf(intptr_t stream) const;

    std::map<intptr_t, int> descriptors_;
    intptr_t nextHandle_ = 1;
};
