#include "platform/win/AtomicFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ResolveLinks(const std::string& path)
{
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        const fs::path target = fs::weakly_canonical(path, error);
        if (!error)
            return target.string();
    }
    return path;
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

int SyncFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int failure = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return failure;
}

}  // namespace

TFileReadResult ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return TFileReadResult::Missing;
    // Only regular files: a folder cannot be read and a pipe would block.
    if (error || !fs::is_regular_file(status))
        return TFileReadResult::Failed;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return TFileReadResult::Failed;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? TFileReadResult::Failed : TFileReadResult::Read;
}

int ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    return ReplaceFileWith(path, [bytes](const std::string& temporary) {
        const int fd = open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            return errno;
        const bool written = WriteAll(fd, bytes);
        const int writeError = written ? 0 : (errno ? errno : EIO);
        return close(fd) != 0 && written ? errno : writeError;
    });
}

int ReplaceFileWith(const std::string& path, const TTemporaryFileWriter& writeTemporary)
{
    const std::string target = ResolveLinks(path);
    const fs::path folder = fs::path(target).parent_path();
    std::string temporary = (folder / ("." + fs::path(target).filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return errno;
    struct stat existing {};
    const mode_t mode = stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
    const int modeError = fchmod(fd, mode) == 0 ? 0 : errno;
    close(fd);
    int failure = modeError ? modeError : writeTemporary(temporary);
    if (!failure)
        failure = SyncFile(temporary);
    if (!failure && rename(temporary.c_str(), target.c_str()) != 0)
        failure = errno;
    if (failure)
        unlink(temporary.c_str());
    return failure;
}
