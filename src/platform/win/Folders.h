#pragma once

#include <string>

// The per-user special folders of the shell, mapped onto this platform.
constexpr int CSIDL_APPDATA = 26;

// The folder's path without a trailing "/", or "" when the platform has no
// such folder. CSIDL_APPDATA is $XDG_CONFIG_HOME when that is an absolute
// path, else $HOME/.config.
std::string GetSpecialFolderPath(int folder);

// The application-data folder's "Quorel" folder, created when missing.
std::string MakerDataFolder();

// The per-user data folder's "Quorel" folder: $XDG_DATA_HOME when that is an
// absolute path, else $HOME/.local/share. Not created here; "" without a home.
// What the user changes of the installation tree is kept below it, in the
// same relative places.
std::string UserDataFolder();

// The running program's executable file; empty when it cannot be found.
std::string ExecutablePath();

// The folder of the running program's executable, with a trailing "/";
// empty when it cannot be found. The host installation lies below it.
std::string ExecutableFolder();

// Creates `path` and every missing parent; true when the folder exists
// afterwards.
bool ForceDirectories(const std::string& path);

// True when the file exists on disk and `name` has a folder part.
bool FileExistsWithFolder(const std::string& name);
// True when `path` names a regular file (or a link to one).
bool RegularFileExists(const std::string& path);
