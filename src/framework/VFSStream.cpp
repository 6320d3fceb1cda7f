/*
 * Forwards stream calls to the host through one handle, which is opened with the object and
 * destroyed with it. Write and Seek return the host's answer unchanged; a negative read becomes an
 * exception.
 */
#include "framework/VFSStream.h"

#include "framework/HostEntryPoints.h"

#include <cerrno>
#include <cstring>

TVFS_Stream::TVFS_Stream(const std::string& name, int32_t mode) : handle(VFS_StreamCreate(name, mode)) {}

TVFS_Stream::~TVFS_Stream()
{
    VFS_StreamDestroy(handle);
}

int32_t TVFS_Stream::Read(void* buffer, int32_t count)
{
    // The host answers -1 for a failed read, which must not pass for the end.
    errno = 0;
    const int32_t done = VFS_StreamRead(handle, buffer, count);
    // EIO stands in when the host left errno at 0.
    if (done < 0)
        throw EStreamError(std::strerror(errno ? errno : EIO));
    return done;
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
