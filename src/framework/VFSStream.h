#pragma once

#include "framework/Stream.h"

#include <cstdint>
#include <string>

// A stream over the host's virtual file system. Opening happens at
// construction; a stream the host could not open reads and writes nothing.
// A read the host reports failed raises EStreamError with errno's text.
class TVFS_Stream : public TStream {
public:
    // `mode` is VFSModeRead or VFSModeCreate (create or replace).
    TVFS_Stream(const std::string& name, int32_t mode);
    ~TVFS_Stream() override;

    bool IsOpen() const { return handle != 0; }

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, uint16_t origin) override;
    void SetSize(int64_t size) override;

private:
    intptr_t handle;
};
