// A host that unloads the server while it still holds some of its objects:
// the application it shares with the server must still end cleanly.

#include "host/BatchDialogs.h"
#include "host/HostSession.h"
#include "support/TestPaths.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include <unistd.h>

namespace {

// The host forgets to release one view of a document it showed, releases
// the module, unloads the library and ends its application. Runs in a
// process of its own, which it ends with _exit: what the host forgot is not
// the server's leak.
[[noreturn]] void endTheApplicationAfterAnUnload(const std::string& file)
{
    int argc = 1;
    char name[] = "abi_unload";
    char* argv[] = {name, nullptr};
    auto application = std::make_unique<QApplication>(argc, argv);
    {
        std::ostringstream report;
        TBatchDialogs dialogs{report};
        THostSession session{dialogs};
        std::string error;
        if (!session.loadServer((testpaths::binDir() / "TextEdit.ins").string(), error))
            _exit(2);
        IServerDocument* document = session.client().OpenDocument("TextEdit", file.c_str());
        if (!document)
            _exit(3);
        IServerDocumentView* forgotten = document->GetView(1);
        document->Release();
        QWidget* form = QWidget::find(forgotten->GetWindowHandle());
        form->show();
        form->activateWindow();
        form->setFocus();
        QApplication::processEvents();
        session.unloadServers();
    }
    application.reset();
    _exit(0);
}

TEST(AbiUnload, AWindowTheHostForgotDoesNotTakeTheApplicationDownWithTheLibrary)
{
    testpaths::installBesideExecutable();
    const auto file = testpaths::freshDir("forgotten") / "kept.vhd";
    testpaths::writeFile(file, "entity e is\nend;\n");
    EXPECT_EXIT(endTheApplicationAfterAnUnload(file.string()), testing::ExitedWithCode(0), "");
}

}  // namespace
