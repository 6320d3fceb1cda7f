/*
 * Looks up per-user folders from the XDG variables or HOME, and the program's own place from the
 * /proc/self/exe link. The file system calls take an error code, so a failing one does not throw.
 */
#include "platform/win/Folders.h"

#include "platform/win/Environment.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// $variable when it is an absolute path, else $HOME/fallback.
std::string XdgFolder(const char* variable, const char* fallback)
{
    const std::string value = EnvironmentValue(variable);
    // A relative value is ignored in favour of HOME; "/x/" gives "/x".
    if (value.starts_with('/'))
        return WithoutTrailingSlashes(value);
    const std::string home = EnvironmentValue("HOME");
    return home.empty() ? "" : WithoutTrailingSlashes(home) + "/" + fallback;
}

}  // namespace

std::string GetSpecialFolderPath(int folder)
{
    return folder == CSIDL_APPDATA ? XdgFolder("XDG_CONFIG_HOME", ".config") : "";
}

std::string MakerDataFolder()
{
    const std::string folder = GetSpecialFolderPath(CSIDL_APPDATA) + "/Quorel";
    ForceDirectories(folder);
    return folder;
}

std::string UserDataFolder()
{
    const std::string data = XdgFolder("XDG_DATA_HOME", ".local/share");
    return data.empty() ? "" : data + "/Quorel";
}

std::string ExecutablePath()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.string();
}

std::string ExecutableFolder()
{
    const std::string executable = ExecutablePath();
    return executable.empty() ? executable : fs::path(executable).parent_path().string() + "/";
}

bool ForceDirectories(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    fs::create_directories(path, error);
    // Judged by the outcome, since create_directories also returns false for a folder that already
    // existed.
    return fs::is_directory(path, error);
}

bool FileExistsWithFolder(const std::string& name)
{
    const fs::path path(name);
    std::error_code ignored;
    // For a bare "a.txt" the file name equals the whole path, so it is refused without a look at
    // the disk; "dir/a.txt" goes on to the check.
    return path.filename() != path && fs::exists(path, ignored) && !fs::is_directory(path, ignored);
}

bool RegularFileExists(const std::string& path)
{
    std::error_code ignored;
    return !path.empty() && fs::is_regular_file(path, ignored);
}
