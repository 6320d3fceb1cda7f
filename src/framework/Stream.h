#pragma once

#include <cstdint>
#include <stdexcept>

enum TSeekOrigin : uint16_t { soBeginning = 0, soCurrent = 1, soEnd = 2 };

// A stream that cannot do what it was asked raises this.
class EStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The byte stream that files, host streams and COM streams are read and
// written through.
class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    // The number of bytes actually read or written.
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    // The new position from the beginning.
    virtual int64_t Seek(int64_t offset, uint16_t origin) = 0;
    virtual void SetSize(int64_t size) = 0;

    int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int64_t position) { Seek(position, soBeginning); }
    int64_t Size()
    {
        const int64_t position = Position();
        const int64_t size = Seek(0, soEnd);
        Seek(position, soBeginning);
        return size;
    }
};
