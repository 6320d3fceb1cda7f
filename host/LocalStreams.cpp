/*
 * Maps numeric handles to POSIX file descriptors and runs each stream operation through that map.
 * Every operation first looks its handle up with fileOf or find, so an unknown handle gets a
 * failure result or does nothing. Failed opens, reads and writes are queued in failures_ with the
 * file's name until takeFailures empties the queue. Descriptors still open when the table is
 * destroyed are closed then.
 */
#include "LocalStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

int openFlags(int32_t mode)
{
    // Create has to be tested before the mask: 0xFFFF & 3 is 3, which the switch below refuses.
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
    for (const auto& [handle, file] : files_)
        ::close(file.Descriptor);
}

intptr_t TLocalStreamTable::open(const char* name, int32_t mode)
{
    const int flags = openFlags(mode);
    if (!name || !*name || flags < 0)
        return 0;
    const int fd = ::open(name, flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        recordFailure(name, errno);
        return 0;
    }
    // Numbers start at 1 and are not reused after close, so 0 stays free to mean failure and an
    // old handle cannot reach a newer file.
    const intptr_t handle = nextHandle_++;
    files_.emplace(handle, TOpenFile{fd, name});
    return handle;
}

const TLocalStreamTable::TOpenFile* TLocalStreamTable::fileOf(intptr_t stream) const
{
    const auto found = files_.find(stream);
    return found == files_.end() ? nullptr : &found->second;
}

void TLocalStreamTable::recordFailure(const std::string& name, int error)
{
    failures_.push_back({name, error});
}

std::vector<TLocalStreamTable::TFailure> TLocalStreamTable::takeFailures()
{
    return std::exchange(failures_, {});
}

int32_t TLocalStreamTable::read(intptr_t stream, void* buffer, int32_t count)
{
    const TOpenFile* file = fileOf(stream);
    if (!file || !buffer || count <= 0)
        return 0;
    const int fd = file->Descriptor;
    int32_t done = 0;
    // One read may deliver less than asked, for instance 300 of 1000 bytes, so the loop goes on
    // until the count is met or a read gives 0, the end.
    while (done < count) {
        const ssize_t got = readFile_(fd, static_cast<char*>(buffer) + done, static_cast<size_t>(count - done));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Recording allocates memory and may change errno, so it is saved first and put back
            // for the caller. Bytes read before the failure are not reported.
            const int error = errno;
            recordFailure(file->Name, error);
            errno = error;
            return -1;
        }
        done += static_cast<int32_t>(got);
    }
    return done;
}

int32_t TLocalStreamTable::write(intptr_t stream, const void* buffer, int32_t count)
{
    const TOpenFile* file = fileOf(stream);
    if (!file || !buffer || count <= 0)
        return 0;
    int32_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(file->Descriptor, static_cast<const char*>(buffer) + done, count - done);
        if (put <= 0) {
            // A write that returns 0 sets no errno, so a full disk is recorded in its place. The
            // caller sees the shortfall in the returned count.
            recordFailure(file->Name, put < 0 ? errno : ENOSPC);
            break;
        }
        done += static_cast<int32_t>(put);
    }
    return done;
}

int64_t TLocalStreamTable::seek(intptr_t stream, int64_t offset, uint16_t origin)
{
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    const TOpenFile* file = fileOf(stream);
    // This check also guards the index into whence, which has three entries.
    if (!file || origin > 2)
        return -1;
    return ::lseek(file->Descriptor, offset, whence[origin]);
}

bool TLocalStreamTable::setSize(intptr_t stream, int64_t size)
{
    const TOpenFile* file = fileOf(stream);
    return file && size >= 0 && ::ftruncate(file->Descriptor, size) == 0;
}

void TLocalStreamTable::close(intptr_t stream)
{
    const auto found = files_.find(stream);
    if (found == files_.end())
        return;
    ::close(found->second.Descriptor);
    files_.erase(found);
}
