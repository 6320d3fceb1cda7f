#include "platform/win/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string ApplicationDataFolder()
{
    const std::string configHome = Environment("XDG_CONFIG_HOME");
    if (configHome.starts_with('/'))
        return WithoutTrailingSlashes(configHome);
    const std::string home = Environment("HOME");
    return home.empty() ? "" : WithoutTrailingSlashes(home) + "/.config";
}

}  // namespace

std::string GetSpecialFolderPath(int folder)
{
    return folder == CSIDL_APPDATA ? ApplicationDataFolder() : "";
}

bool ForceDirectories(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}
