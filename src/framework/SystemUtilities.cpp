/*
 * Answers questions about the user's desktop from the environment, Qt and the C library. The
 * folder functions rest on small helpers that treat an unset variable like an empty one and strip
 * trailing slashes, so that a "/name" can be appended. Key states and cursors need a
 * QGuiApplication: without one the keys read as up and the cursor calls do nothing. An unknown
 * folder id or a failed temporary file gives empty text.
 */
#include "framework/SystemUtilities.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string environmentFolder(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value ? std::string(value) : std::string();
}

std::string withoutTrailingSlash(std::string path)
{
    // Stops at one character so that the root "/" survives; "/tmp//" becomes "/tmp".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The XDG folder variables count only when they hold an absolute path, as
// the base-directory rules say and as the preferences' folder is found.
std::string xdgFolder(const char* variable)
{
    const std::string folder = environmentFolder(variable);
    return folder.starts_with('/') ? withoutTrailingSlash(folder) : std::string();
}

std::string homeFolder(const char* below)
{
    const std::string home = environmentFolder("HOME");
    return home.empty() ? std::string() : withoutTrailingSlash(home) + below;
}

bool hasGuiApplication()
{
    // The cast gives null both when no application exists and when it is a console one.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

Qt::KeyboardModifiers keyboardModifiers()
{
    // Asks the window system for the present state; keyboardModifiers() would give the state as of
    // the last events Qt handled.
    return hasGuiApplication() ? QGuiApplication::queryKeyboardModifiers() : Qt::NoModifier;
}

// The locale's long time format names the time zone; a clock text does not.
QString timeFormatWithoutZone()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // "t" is Qt's format letter for the time zone; trimming then drops the blank it leaves at the
    // end.
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

}  // namespace

std::string MakeTempFileName()
{
    std::string folder = withoutTrailingSlash(environmentFolder("TMPDIR"));
    if (folder.empty())
        folder = "/tmp";
    // mkstemps overwrites the six X's in place, and its 4 is the length of the ".tmp" that must
    // stay behind them.
    std::string name = folder + "/ProXXXXXX.tmp";
    const int descriptor = mkstemps(name.data(), 4);
    if (descriptor < 0)
        return {};
    // Only the descriptor goes: the empty file stays on disk and keeps the name taken, so deleting
    // it is up to the caller.
    close(descriptor);
    return name;
}

std::string TodayText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string NowTimeText()
{
    return QLocale::system().toString(QTime::currentTime(), timeFormatWithoutZone()).toStdString();
}

bool CtrlDown()
{
    return keyboardModifiers().testFlag(Qt::ControlModifier);
}

bool ShiftDown()
{
    return keyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool AltDown()
{
    return keyboardModifiers().testFlag(Qt::AltModifier);
}

void ShowWaitCursor()
{
    if (!hasGuiApplication())
        return;
    // Qt stacks override cursors. Changing the top one instead of pushing another keeps repeated
    // calls from deepening the stack.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void ShowArrowCursor()
{
    if (!hasGuiApplication())
        return;
    // Empties the whole stack, including overrides that other code has pushed.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

std::string SpecialFolderPath(int32_t id)
{
    switch (id) {
    case CSIDL_APPDATA: {
        const std::string config = xdgFolder("XDG_CONFIG_HOME");
        return config.empty() ? homeFolder("/.config") : config;
    }
    case CSIDL_LOCAL_APPDATA: {
        const std::string data = xdgFolder("XDG_DATA_HOME");
        return data.empty() ? homeFolder("/.local/share") : data;
    }
    case CSIDL_DESKTOP:
        return withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString());
    case CSIDL_PERSONAL:
        return withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    default:
        return {};
    }
}

std::string AppDataFolder()
{
    return SpecialFolderPath(CSIDL_APPDATA);
}

std::string MakerDataFolder()
{
    const std::string folder = AppDataFolder() + "/Quorel";
    // A failure to create the folder is not reported: the path comes back either way.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

bool FileExistsWithFolder(const std::string& name)
{
    const fs::path path(name);
    std::error_code ignored;
    // A bare "a.txt" equals its own filename part and is refused, while "./a.txt" goes on to the
    // disk checks. Folders do not count as files.
    return path.filename() != path && fs::exists(path, ignored) && !fs::is_directory(path, ignored);
}

bool IsWindowsXPOrLater()
{
    // The question behind the version check: may dialogs take the native
    // style of the desktop? Qt always offers one.
    return true;
}

void* HostModuleHandle()
{
    // A null name stands for the main program. dlclose gives back the count dlopen took, and the
    // handle stays usable because the main program is not unloaded.
    void* executable = dlopen(nullptr, RTLD_LAZY | RTLD_NOLOAD);
    if (executable)
        dlclose(executable);
    return executable;
}
