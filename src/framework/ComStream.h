/*
 * Lets code call a foreign COM stream through its virtual table. Calls are dispatched by slot, so
 * the order and signatures of the virtual functions are a binary contract: one inserted, removed
 * or moved would send calls to the wrong function.
 */
#pragma once

// The COM stream interfaces, declared here in their standard slot order so
// that a stream handed over by a peer can be driven through them.

#include "framework/Interfaces.h"

#include <cstdint>

// The peer fills this in directly during Stat, so the order and widths of the fields belong to the
// contract too.
struct TStatStg {
    wchar_t* pwcsName;
    uint32_t type;
    uint64_t cbSize;
    uint64_t mtime;
    uint64_t ctime;
    uint64_t atime;
    uint32_t grfMode;
    uint32_t grfLocksSupported;
    TGUID clsid;
    uint32_t grfStateBits;
    uint32_t reserved;
};

// Origins of IStream::Seek.
constexpr uint32_t STREAM_SEEK_SET = 0;
constexpr uint32_t STREAM_SEEK_CUR = 1;
constexpr uint32_t STREAM_SEEK_END = 2;

struct ISequentialStream : IUnknown {
    static constexpr TGUID IID = {0x0C733A30, 0x2A1C, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};

    virtual HRESULT Read(void* buffer, uint32_t count, uint32_t* read) = 0;                 // 3
    virtual HRESULT Write(const void* buffer, uint32_t count, uint32_t* written) = 0;       // 4

protected:
    // Not declared virtual, since that would take slots here and shift those of IStream;
    // protected, so that lifetime stays with the reference count.
    ~ISequentialStream() = default;
};

struct IStream : ISequentialStream {
    static constexpr TGUID IID = {0x0000000C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

    // With STREAM_SEEK_END or STREAM_SEEK_CUR a negative move goes back: -4 from the end is four
    // bytes before it.
    virtual HRESULT Seek(int64_t move, uint32_t origin, uint64_t* newPosition) = 0;                     // 5
    virtual HRESULT SetSize(uint64_t newSize) = 0;                                                      // 6
    virtual HRESULT CopyTo(IStream* target, uint64_t count, uint64_t* read, uint64_t* written) = 0;     // 7
    virtual HRESULT Commit(uint32_t flags) = 0;                                                         // 8
    virtual HRESULT Revert() = 0;                                                                       // 9
    virtual HRESULT LockRegion(uint64_t offset, uint64_t count, uint32_t lockType) = 0;                 // 10
    virtual HRESULT UnlockRegion(uint64_t offset, uint64_t count, uint32_t lockType) = 0;               // 11
    virtual HRESULT Stat(TStatStg* statistics, uint32_t flags) = 0;                                     // 12
    virtual HRESULT Clone(IStream** copy) = 0;                                                          // 13

protected:
    ~IStream() = default;
};
