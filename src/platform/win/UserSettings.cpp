/*
 * Turns a backslash-separated key into the path of an INI file and requests its folder.
 */
#include "platform/win/UserSettings.h"

#include "platform/win/Folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string UserSettingsFile(std::string_view key)
{
    const std::string base = GetSpecialFolderPath(CSIDL_APPDATA);
    if (base.empty())
        return "";
    std::string relative(key);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // relative_path drops a leading slash; joining an absolute path would discard the base folder.
    const fs::path file = fs::path(base) / fs::path(relative).relative_path();
    ForceDirectories(file.parent_path().string());
    return file.string() + ".ini";
}
