#include "LocalStreams.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

int openFlags(int32_t mode)
{
    if (mode == TLocalStreamTable::Create)
        return O_RDWR | O_CREAT | O_TRUNC;
    // The higher bits of a mode are sharing rules, which have no meaning here.
    switch (mode & 3) {
    case TLocalStreamTable::OpenRead: return O_RDONLY;
    case TLocalStreamTable::OpenWrite: return O_WRONLY;
    case TLocalStreamTable::OpenReadWrite: return O_RDWR;
    default: return -1;
    }
}

}  // namespace

TLocalStreamTable::~TLocalStreamTable()
{
    for (const auto& [handle, fd] : descriptors_)
        ::close(fd);
}

intptr_t TLocalStreamTable::open(const char* name, int32_t mode)
{
    const int flags = openFlags(mode);
    if (!name || !*name || flags < 0)
        return 0;
    const int fd = ::open(name, flags | O_CLOEXEC, 0666);
    if (fd < 0)
        return 0;
    const intptr_t handle = nextHandle_++;
    descriptors_.emplace(handle, fd);
    return handle;
}

int TLocalStreamTable::descriptorOf(intptr_t stream) const
{
    const auto found = descriptors_.find(stream);
    return found == descriptors_.end() ? -1 : found->second;
}

int32_t TLocalStreamTable::read(intptr_t stream, void* buffer, int32_t count)
{
    const int fd = descriptorOf(stream);
    if (fd < 0 || !buffer || count <= 0)
        return 0;
    int32_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, static_cast<char*>(buffer) + done, count - done);
        if (got <= 0)
            break;
        done += static_cast<int32_t>(got);
    }
    return done;
}

int32_t TLocalStreamTable::write(intptr_t stream, const void* buffer, int32_t count)
{
    const int fd = descriptorOf(stream);
    if (fd < 0 || !buffer || count <= 0)
        return 0;
    int32_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(fd, static_cast<const char*>(buffer) + done, count - done);
        if (put <= 0)
            break;
        done += static_cast<int32_t>(put);
    }
    return done;
}

int64_t TLocalStreamTable::seek(intptr_t stream, int64_t offset, uint16_t origin)
{
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    const int fd = descriptorOf(stream);
    if (fd < 0 || origin > 2)
        return -1;
    return ::lseek(fd, offset, whence[origin]);
}

bool TLocalStreamTable::setSize(intptr_t stream, int64_t size)
{
    const int fd = descriptorOf(stream);
    return fd >= 0 && size >= 0 && ::ftruncate(fd, size) == 0;
}

void TLocalStreamTable::close(intptr_t stream)
{
    const auto found = descriptors_.find(stream);
    if (found == descriptors_.end())
        return;
    ::close(found->second);
    descriptors_.erase(found);
}
