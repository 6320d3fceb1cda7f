// texthost: the reference host of the text editor server. It loads the
// servers described beside the executable and shows their documents in its
// window; batch requests list or run processes without one, and screenshot
// requests render the window to a picture without a display.

#include "BatchDialogs.h"
#include "BatchMode.h"
#include "HostScreenshot.h"
#include "HostSession.h"
#include "HostWindow.h"
#include "HostWindowDialogs.h"
#include "ModalWatch.h"
#include "PrintToPdf.h"
#include "RuntimeFolder.h"
#include "platform/win/Folders.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage =
    "usage: texthost [FILE...]                                  edit the files in the window\n"
    "       texthost --screenshot PICTURE.png [FILE...]         the window as a picture, no display needed\n"
    "       texthost --screenshot-dialog NAME PICTURE.png [FILE...]\n"
    "                                                           the same with a server dialog open\n"
    "       texthost --print-to-pdf OUT.pdf FILE                print a file into a PDF file, no display needed\n"
    "       texthost --list-processes\n"
    "       texthost --run SERVER:PROCESS [PARAMETERS]\n"
    "A \"--\" among the files ends the options: the names after it may begin with \"--\".\n";

constexpr int UsageError = 2;

std::string installationFolder()
{
    const std::string folder = ExecutableFolder();
    return folder.empty() ? std::string("./") : folder;
}

bool isBatchRequest(const std::vector<std::string>& arguments)
{
    return !arguments.empty() && (arguments[0] == "--list-processes" || arguments[0] == "--run");
}

// Qt gets no arguments of ours: file names must not be read as its options.
struct TApplication {
    // Qt looks for the runtime folder as it starts.
    bool runtimeFolder = (ProvideRuntimeFolder(), true);
    // Embedding a server's form makes its place a native window; its
    // neighbours need not be.
    bool nativeSiblings = (QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings), true);
    int argc = 1;
    char name[9] = "texthost";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
};

// A host without a display: every question is answered on the error stream,
// and every window that waits for an answer is reported there and closed.
struct THeadlessHost {
    TApplication qt;
    // The host's own settings (window, recent files) stay as the user left
    // them: a run without a window keeps its own in a folder that goes
    // with it.
    QTemporaryDir ownSettings;
    bool settingsAside = (QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ownSettings.path()), true);
    TBatchDialogs dialogs{std::cerr};
    THostSession session{dialogs};
    TUnattendedModals modals{std::cerr};

    // A run that reported an error or closed a window nobody answered did
    // not do all that was asked.
    int status(int done) const
    {
        return done == EXIT_SUCCESS && (dialogs.errors() > 0 || modals.closed() > 0) ? EXIT_FAILURE : done;
    }
};

bool loadServers(THostSession& session)
{
    std::string error;
    if (session.loadServer(installationFolder() + "TextEdit.ins", error))
        return true;
    std::cerr << "texthost: " << error << '\n';
    return false;
}

int runBatch(const std::vector<std::string>& arguments)
{
    // Batch mode never shows a window, but servers still make Qt objects.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    THeadlessHost host;
    if (!loadServers(host.session))
        return EXIT_FAILURE;
    TBatchMode batch(host.session, std::cout, std::cerr);
    if (arguments[0] == "--list-processes" && arguments.size() == 1)
        return host.status(batch.listProcesses());
    if (arguments[0] == "--run" && (arguments.size() == 2 || arguments.size() == 3))
        return host.status(batch.run(arguments[1], arguments.size() == 3 ? arguments[2] : std::string()));
    std::cerr << Usage;
    return TBatchMode::UnknownRequest;
}

// The arguments from `first` on. The first "--" among them ends the options:
// it is dropped, and what follows is a file name even when it begins with "--".
std::vector<std::string> fileArguments(const std::vector<std::string>& arguments, std::size_t first)
{
    std::vector<std::string> files(arguments.begin() + static_cast<std::ptrdiff_t>(first), arguments.end());
    if (const auto end = std::find(files.begin(), files.end(), "--"); end != files.end())
        files.erase(end);
    return files;
}

void openFiles(THostWindow& window, const std::vector<std::string>& files)
{
    for (const auto& file : files)
        window.openFile(file);
}

// A window no one sees, on the loaded servers, for `act`.
int runHeadless(const std::function<int(THostWindow&)>& act)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    THeadlessHost host;
    if (!loadServers(host.session))
        return EXIT_FAILURE;
    THostWindow window(host.session.client(), host.session.descriptions(), host.dialogs);
    return host.status(act(window));
}

// --screenshot PICTURE [FILE...] or --screenshot-dialog NAME PICTURE [FILE...]
int runScreenshot(const std::vector<std::string>& arguments)
{
    const bool dialog = arguments[0] == "--screenshot-dialog";
    const std::size_t firstFile = dialog ? 3 : 2;
    if (arguments.size() < firstFile) {
        std::cerr << Usage;
        return UsageError;
    }
    return runHeadless([&](THostWindow& window) {
        openFiles(window, fileArguments(arguments, firstFile));
        // The window goes without asking: nothing was edited.
        return dialog ? hostscreenshot::saveDialog(window, arguments[1], arguments[2], std::cerr)
                      : hostscreenshot::saveWindow(window, arguments[1], std::cerr);
    });
}

// --print-to-pdf OUT FILE, with the saved print options.
int runPrintToPdf(const std::vector<std::string>& arguments)
{
    const auto files = fileArguments(arguments, 1);
    if (files.size() != 2) {
        std::cerr << Usage;
        return UsageError;
    }
    return runHeadless(
        [&](THostWindow& window) { return hostprint::PrintFileToPdf(window, files[1], files[0], std::cerr); });
}

// Qt cannot start without a display unless a platform without one is named.
bool hasDisplay()
{
    const std::string platform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if (!platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland"))
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

int runWindow(const std::vector<std::string>& files)
{
    if (!hasDisplay()) {
        std::cerr << "texthost: there is no display to show the window on (DISPLAY is not set).\n"
                     "To look at the window without a display, save a picture of it:\n"
                     "    texthost --screenshot window.png FILE...\n";
        return EXIT_FAILURE;
    }
    TApplication qt;
    THostWindowDialogs dialogs(installationFolder() + "Help/");
    THostSession session(dialogs);
    if (!loadServers(session))
        return EXIT_FAILURE;
    THostWindow window(session.client(), session.descriptions(), dialogs);
    dialogs.setOwner(&window);
    window.restoreWindowState();
    window.show();
    if (files.empty())
        window.reopenLastSession();
    openFiles(window, files);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (isBatchRequest(arguments))
        return runBatch(arguments);
    if (!arguments.empty() && (arguments[0] == "--screenshot" || arguments[0] == "--screenshot-dialog"))
        return runScreenshot(arguments);
    if (!arguments.empty() && arguments[0] == "--print-to-pdf")
        return runPrintToPdf(arguments);
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << Usage;
        return EXIT_SUCCESS;
    }
    for (const auto& argument : arguments) {
        if (argument == "--")
            break;
        if (argument.starts_with("--")) {
            std::cerr << "texthost: unknown option " << argument << '\n' << Usage;
            return UsageError;
        }
    }
    return runWindow(fileArguments(arguments, 0));
}
