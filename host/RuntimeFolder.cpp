/*
 * Sets XDG_RUNTIME_DIR to a per-user temporary folder when it is unset or empty. It changes the
 * process environment, so it has to run before Qt starts.
 */
#include "RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::string temporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder == '/' ? folder : "/tmp";
}

bool isPrivateFolder(const std::string& path)
{
    struct stat status {};
    // lstat does not follow links, so a link fails the folder test.
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 0777) == 0700;
}

}  // namespace

std::optional<std::string> ProvideRuntimeFolder()
{
    const char* named = std::getenv("XDG_RUNTIME_DIR");
    if (named && *named)
        return std::nullopt;
    // The result of mkdir is ignored because the folder may remain from an earlier run; the check
    // afterwards decides.
    const std::string folder = temporaryFolder() + "/texthost-runtime-" + std::to_string(::geteuid());
    ::mkdir(folder.c_str(), 0700);
    if (!isPrivateFolder(folder) || ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1) != 0)
        return std::nullopt;
    return folder;
}
