/*
 * Acts as an IStream kept in a string, with switches that make it misbehave on demand. Read, Write
 * and Seek share one position over the bytes, and a test sets the public fields to choose a
 * refused seek or resize, an error from some position on, or a false count. Read, Write and a
 * successful Seek store through their last pointer without a check, so it must not be null.
 */
#pragma once

#include "framework/ComStream.h"
#include "framework/InterfacedObject.h"
#include "framework/Interfaces.h"

#include <algorithm>
#include <cstring>
#include <string>

constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

// An IStream over a string that can be told to refuse seeking or resizing,
// or to fail reading and writing from a position on.
class TMemoryIStream : public TImplements<TInterfacedObject, IStream> {
public:
    HRESULT Read(void* buffer, uint32_t count, uint32_t* read) override
    {
        if (position >= failAt) {
            *read = 0;
            return E_FAIL;
        }
        // Takes the least of what is asked for, what is left and what lies before failAt. With 10
        // bytes, position 4 and failAt 6, asking for 5 gives 2 and S_OK; the next call fails. The
        // inner min stops the subtraction from wrapping when the position is past the end.
        const size_t done = std::min<size_t>({count, bytes.size() - std::min(bytes.size(), position), failAt - position});
        std::memcpy(buffer, bytes.data() + position, done);
        position += done;
        *read = overReport ? count + 100 : static_cast<uint32_t>(done);
        return S_OK;
    }
    HRESULT Write(const void* buffer, uint32_t count, uint32_t* written) override
    {
        if (position >= failAt) {
            *written = 0;
            return E_FAIL;
        }
        count = static_cast<uint32_t>(std::min<size_t>(count, failAt - position));
        // A gap left by seeking past the end is filled with zero bytes here.
        if (bytes.size() < position + count)
            bytes.resize(position + count);
        std::memcpy(bytes.data() + position, buffer, count);
        position += count;
        *written = overReport ? count + 100 : count;
        return S_OK;
    }
    HRESULT Seek(int64_t move, uint32_t origin, uint64_t* newPosition) override
    {
        const int64_t base = origin == STREAM_SEEK_SET   ? 0
                             : origin == STREAM_SEEK_CUR ? static_cast<int64_t>(position)
                                                         : static_cast<int64_t>(bytes.size());
        // A move of 0 from the current position only asks where the stream is, so it works even
        // when seeking is refused. A target before the start fails and changes nothing; one past
        // the end is allowed.
        if ((refuseSeek && !(origin == STREAM_SEEK_CUR && move == 0)) || base + move < 0)
            return E_FAIL;
        position = static_cast<size_t>(base + move);
        *newPosition = position;
        return S_OK;
    }
    HRESULT SetSize(uint64_t size) override
    {
        if (refuseSize)
            return E_FAIL;
        // The position stays put, so after shrinking it may lie past the end, where Read gives 0
        // bytes.
        bytes.resize(size);
        return S_OK;
    }
    HRESULT CopyTo(IStream*, uint64_t, uint64_t*, uint64_t*) override { return E_FAIL; }
    HRESULT Commit(uint32_t) override { return S_OK; }
    HRESULT Revert() override { return E_FAIL; }
    HRESULT LockRegion(uint64_t, uint64_t, uint32_t) override { return E_FAIL; }
    HRESULT UnlockRegion(uint64_t, uint64_t, uint32_t) override { return E_FAIL; }
    HRESULT Stat(TStatStg*, uint32_t) override { return E_FAIL; }
    HRESULT Clone(IStream**) override { return E_FAIL; }

    std::string bytes;
    size_t position = 0;
    bool refuseSeek = false;
    bool refuseSize = false;
    // Only the reported count is false, by 100; the bytes moved are right.
    bool overReport = false;
    // Reading or writing at or past this position fails, as a broken medium does.
    size_t failAt = std::string::npos;
};
