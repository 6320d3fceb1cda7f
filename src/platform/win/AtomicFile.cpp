/*
 * Replaces a file's content by way of a temporary that is written in full before the target is
 * touched. ReplaceFileWith resolves links, then either renames a temporary made beside the target
 * or copies a staged one into the existing file; the rename route passes on to the copy route by
 * returning nullopt. On both routes a TTemporary owns the descriptor, the lock and the cleanup.
 * Failures travel as errno values, with 0 for success.
 */
#include "platform/win/AtomicFile.h"

#include "platform/win/TempFiles.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporaryMark = ".saving-";
constexpr std::size_t UniqueLength = 6;  // the letters mkstemp puts in
constexpr std::size_t CopyChunk = 1 << 20;

// Renaming over a symbolic link would replace the link itself, so the save works on what it points
// to. A link that cannot be resolved is used as it stands.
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

// umask tells the old mask only while setting a new one, hence the second call to put it back. A
// mask of 022 gives 0644; without this a new file would keep the 0600 of mkstemp.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// pwrite may take fewer bytes than asked, so the rest is written from the advanced offset. A write
// of 0 bytes counts as failure, for which callers answer EIO when errno is 0.
bool WriteAll(int fd, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
        offset += written;
    }
    return true;
}

// Opening by path syncs the file that bears the name now, the one about to be renamed. errno is
// saved before close can change it.
int SyncFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int failure = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return failure;
}

// The folder of a path, "." for a bare name.
fs::path FolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The start of the name of every temporary that a save of `target` makes.
std::string TemporaryPrefix(const std::string& target)
{
    return "." + fs::path(target).filename().string() + std::string(TemporaryMark);
}

// For "notes.txt", ".notes.txt.saving-a1B2c3" matches; a shorter or longer ending, or one with
// other characters, does not.
bool IsTemporaryName(std::string_view name, std::string_view prefix)
{
    return name.size() == prefix.size() + UniqueLength && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// Ours by name and owner, a plain file of one link, and no running save
// holds its lock: what a killed save left.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& prefix)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!IsTemporaryName(entry->path().filename().string(), prefix))
            continue;
        const std::string path = entry->path().string();
        // O_NOFOLLOW makes a symbolic link of that name fail to open instead of leading to another
        // file.
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        // LOCK_NB fails at once when a running save holds the lock, so its temporary is passed
        // over without waiting.
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
            status.st_uid == geteuid() && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(fd);
    }
}

// A new temporary in a folder, locked until it goes; removed then unless
// it was renamed into place.
class TTemporary {
public:
    TTemporary(const fs::path& folder, const std::string& prefix)
        : path_((folder / (prefix + std::string(UniqueLength, 'X'))).string())
    {
        RemoveStaleTemporaries(folder, prefix);
        // mkstemp overwrites the X's in path_ with the letters it chose, so path_ names the file
        // only from here on.
        fd_ = mkstemp(path_.data());
        if (fd_ >= 0)
            flock(fd_, LOCK_EX);
    }
    TTemporary(const TTemporary&) = delete;
    TTemporary& operator=(const TTemporary&) = delete;
    ~TTemporary()
    {
        if (fd_ < 0)
            return;
        // Unlinked before close, so the lock lasts until the name is gone. After a rename path_ no
        // longer belongs to this object and is left alone.
        if (!renamed_)
            unlink(path_.c_str());
        close(fd_);
    }

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    const std::string& Path() const { return path_; }
    // A rename works only within one file system, which is why this route needs its temporary in
    // the target's own folder.
    int RenameTo(const std::string& target)
    {
        if (rename(path_.c_str(), target.c_str()) != 0)
            return errno;
        renamed_ = true;
        return 0;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

// A new file in the folder would not be the same file to everyone who
// sees the old one, or could not be made at all.
bool MustWriteInPlace(const std::string& target, const struct stat& existing)
{
    // With a second link, a rename would leave the other name on the old content. listxattr with
    // size 0 only asks how much room the names need; its -1 for an error counts as no attributes.
    return existing.st_nlink > 1 || access(FolderOf(target).c_str(), W_OK) != 0 ||
           listxattr(target.c_str(), nullptr, 0) > 0;
}

// Owner and group first: changing them clears the set-id bits.
bool TakeOwnerAndMode(int fd, const struct stat& existing)
{
    const bool sameOwner = existing.st_uid == geteuid() && existing.st_gid == getegid();
    // The mask drops the file type and keeps permissions, set-id and sticky bits: 0100644 becomes
    // 0644.
    return (sameOwner || fchown(fd, existing.st_uid, existing.st_gid) == 0) && fchmod(fd, existing.st_mode & 07777) == 0;
}

int CopyOver(int from, int to, off_t size)
{
    std::string chunk(CopyChunk, '\0');
    for (off_t offset = 0; offset < size;) {
        const ssize_t got = pread(from, chunk.data(), chunk.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        // The source ending before size bytes were read is an error too, reported as EIO.
        if (got <= 0)
            return got < 0 ? errno : EIO;
        if (!WriteAll(to, std::string_view(chunk.data(), static_cast<std::size_t>(got)), offset))
            return errno ? errno : EIO;
        offset += got;
    }
    // Cuts off the tail when the old content was longer than the new.
    return ftruncate(to, size) == 0 && fsync(to) == 0 ? 0 : errno;
}

int WriteInPlace(const std::string& target, const TTemporaryFileWriter& writeTemporary)
{
    TTemporary staged(TemporaryFolder(), TemporaryPrefix(target));
    if (!staged.IsOpen())
        return errno;
    if (const int failure = writeTemporary(staged.Path()))
        return failure;
    // Size and bytes are read through the descriptor opened at creation, so the writer must fill
    // the file it was given, not put another under its name.
    struct stat written {};
    if (fstat(staged.Descriptor(), &written) != 0)
        return errno;
    std::string old;
    // Kept in memory for putting back after a failed copy, so it must be read before the copy
    // starts. If this read fails, the save goes on without that way back.
    const bool oldRead = ReadWholeFile(target, old) == TFileReadResult::Read;
    // Without O_TRUNC, so the old bytes stay until the copy overwrites them.
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // A full disk shows here, before a byte of the file changes.
    int failure = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, written.st_size) == 0 || errno == EOPNOTSUPP ? 0 : errno;
    if (!failure) {
        failure = CopyOver(staged.Descriptor(), fd, written.st_size);
        if (failure && oldRead && WriteAll(fd, old, 0))
            ftruncate(fd, static_cast<off_t>(old.size()));
    }
    close(fd);
    return failure;
}

// Nothing when the file's owner cannot be given to a new file.
std::optional<int> ReplaceByRename(const std::string& target, const struct stat* existing,
                                   const TTemporaryFileWriter& writeTemporary)
{
    TTemporary temporary(FolderOf(target), TemporaryPrefix(target));
    if (!temporary.IsOpen())
        return errno;
    if (existing && !TakeOwnerAndMode(temporary.Descriptor(), *existing))
        return std::nullopt;
    if (!existing && fchmod(temporary.Descriptor(), NewFileMode()) != 0)
        return errno;
    if (const int failure = writeTemporary(temporary.Path()))
        return failure;
    // Synced before the rename, so that a crash cannot leave the target's name on data that never
    // reached the disk.
    if (const int failure = SyncFile(temporary.Path()))
        return failure;
    return temporary.RenameTo(target);
}

}  // namespace

// `bytes` stays untouched unless the file could be opened; after that it is overwritten even when
// the answer is Failed.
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
        const bool written = WriteAll(fd, bytes, 0);
        const int writeError = written ? 0 : (errno ? errno : EIO);
        // A close error counts only when the writing succeeded, so the first failure is the one
        // reported.
        return close(fd) != 0 && written ? errno : writeError;
    });
}

// Without `existing`, ReplaceByRename has no path that returns nullopt, so its result can be
// dereferenced directly.
int ReplaceFileWith(const std::string& path, const TTemporaryFileWriter& writeTemporary)
{
    const std::string target = ResolveLinks(path);
    struct stat existing {};
    // Anything but a plain file (a folder) is not written into; the rename fails.
    if (stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode))
        return *ReplaceByRename(target, nullptr, writeTemporary);
    if (!MustWriteInPlace(target, existing))
        if (const std::optional<int> result = ReplaceByRename(target, &existing, writeTemporary))
            return *result;
    return WriteInPlace(target, writeTemporary);
}
