// texthost: the reference host of the text editor server. It loads the
// servers described beside the executable and, for now, runs them in batch
// mode; a windowed mode takes the remaining command lines.

#include "BatchDialogs.h"
#include "BatchMode.h"
#include "HostSession.h"
#include "RuntimeFolder.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage =
    "usage: texthost --list-processes\n"
    "       texthost --run SERVER:PROCESS [PARAMETERS]\n";

std::string installationFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return executable.empty() ? std::string("./") : executable.parent_path().string() + "/";
}

bool isBatchRequest(const std::vector<std::string>& arguments)
{
    return !arguments.empty() && (arguments[0] == "--list-processes" || arguments[0] == "--run");
}

int runBatch(const std::vector<std::string>& arguments)
{
    // Batch mode never shows a window, but servers still make Qt objects.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ProvideRuntimeFolder();
    int argc = 1;
    char name[] = "texthost";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    TBatchDialogs dialogs(std::cerr);
    THostSession session(dialogs);
    std::string error;
    if (!session.loadServer(installationFolder() + "TextEdit.ins", error)) {
        std::cerr << "texthost: " << error << '\n';
        return EXIT_FAILURE;
    }
    TBatchMode batch(session, std::cout, std::cerr);
    if (arguments[0] == "--list-processes" && arguments.size() == 1)
        return batch.listProcesses();
    if (arguments[0] == "--run" && (arguments.size() == 2 || arguments.size() == 3))
        return batch.run(arguments[1], arguments.size() == 3 ? arguments[2] : std::string());
    std::cerr << Usage;
    return TBatchMode::UnknownRequest;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (isBatchRequest(arguments))
        return runBatch(arguments);
    std::cerr << Usage;
    return TBatchMode::UnknownRequest;
}
