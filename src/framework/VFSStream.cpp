#include "framework/VFSStream.h"

#include "framework/HostEntryPoints.h"

TVFS_Stream::TVFS_Stream(const std::string& name, int32_t mode) : handle(VFS_StreamCreate(name, mode)) {}

TVFS_Stream::~TVFS_Stream()
{
    VFS_StreamDestroy(handle);
}

int32_t TVFS_Stream::Read(void* buffer, int32_t count)
{
    return VFS_StreamRead(handle, buffer, count);
}

int32_t TVFS_Stream::Write(const void* buffer, int32_t count)
{
    return VFS_StreamWrite(handle, buffer, count);
}

int64_t TVFS_Stream::Seek(int64_t offset, uint16_t origin)
{
    return VFS_StreamSeek(handle, offset, origin);
}

void TVFS_Stream::SetSize(int64_t size)
{
    VFS_StreamSetSize(handle, size);
}
