#pragma once

// Folders, temporary files, clock texts, key states and cursors, as this
// platform offers them.

#include <cstdint>
#include <string>

// A new, empty file in the temporary folder ($TMPDIR, else /tmp) whose name
// begins with "Pro"; empty text when it cannot be made.
std::string MakeTempFileName();

// Today's date in the system's short date format; the time in its long one.
std::string TodayText();
std::string NowTimeText();

// Whether the key is down at this moment (false without a GUI application).
bool CtrlDown();
bool ShiftDown();
bool AltDown();

// The hourglass over the whole application, and back to every window's own.
void ShowWaitCursor();
void ShowArrowCursor();

// Shell folder ids this platform knows.
constexpr int32_t CSIDL_DESKTOP = 0;
constexpr int32_t CSIDL_PERSONAL = 5;
constexpr int32_t CSIDL_APPDATA = 26;
constexpr int32_t CSIDL_LOCAL_APPDATA = 28;

// The folder's path without a trailing "/", empty for a folder the system
// has not got.
std::string SpecialFolderPath(int32_t id);
// The per-user application-data folder: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config.
std::string AppDataFolder();
// AppDataFolder() + "/Quorel", created when missing.
std::string MakerDataFolder();

// True when the file exists on disk and `name` has a folder part.
bool FileExistsWithFolder(const std::string& name);

// The operating system offers its native visual style.
bool IsWindowsXPOrLater();

// The process's executable, as a handle for dlsym.
void* HostModuleHandle();
