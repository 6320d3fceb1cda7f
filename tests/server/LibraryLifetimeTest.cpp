// The library's load and unload steps, run in a host that exports its entry
// points as texthost does.

#include "framework/CommandLauncher.h"
#include "framework/HostEntryPoints.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/FormWithHelp.h"
#include "framework/forms/ModalRunner.h"
#include "host/BatchDialogs.h"
#include "host/HostSession.h"
#include "preferences/EditorPreferences.h"
#include "server/LibraryLifetime.h"
#include "server/TextServerModule.h"
#include "support/TestPaths.h"
#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxSchemeFile.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Stands in for the running host. The order of the members matters: the dialogs are built on the
// report and the session on the dialogs, and they go away in reverse. Each test makes its own
// TLibraryLifetime, so load and unload happen while the session exists.
class LibraryLifetime : public testing::Test {
protected:
    std::ostringstream report;
    TBatchDialogs dialogs{report};
    THostSession session{dialogs};
};

TEST_F(LibraryLifetime, LoadFindsTheHostAndCreatesTheSharedObjects)
{
    // Cleared first, so that a pointer left from elsewhere cannot pass for one set by the load.
    CurrentClient = nullptr;
    TLibraryLifetime lifetime;
    EXPECT_EQ(CurrentClient, static_cast<IClient*>(&session.client()));
    EXPECT_NE(HostEntryPoints().ExtractFileDirFromPath, nullptr);
    EXPECT_NE(HostEntryPoints().StreamCreate, nullptr);
    EXPECT_EQ(VFS_ExtractFileExt("/d/top.vhd"), ".vhd");
    EXPECT_NO_THROW(GlobalPreferences());
    std::string value;
    EXPECT_TRUE(GetParameter("A=1", "A", value));
}

TEST_F(LibraryLifetime, UnloadClearsWhatLoadSetUp)
{
    // The optional lets the test unload at a chosen point and look at the state afterwards; the
    // object's destructor does the unloading.
    std::optional<TLibraryLifetime> lifetime(std::in_place);
    lifetime.reset();
    EXPECT_EQ(HostEntryPoints().GetClientInterface, nullptr);
    EXPECT_EQ(HostEntryPoints().StreamCreate, nullptr);
    // With the entry points gone the call still returns, with an empty text instead of the
    // extension seen while loaded.
    EXPECT_EQ(VFS_ExtractFileExt("/d/top.vhd"), "");
    EXPECT_THROW(GlobalPreferences(), std::logic_error);
}

TEST_F(LibraryLifetime, LoadsAgainAfterAnUnload)
{
    std::optional<TLibraryLifetime> lifetime(std::in_place);
    GlobalPreferences().BlockIndent = 9;
    // emplace destroys the held object before building the new one, so this is an unload followed
    // by a load. The indent of 9 must not survive it, as the preferences are created anew.
    lifetime.emplace();
    EXPECT_NE(GlobalPreferences().BlockIndent, 9);
    EXPECT_NE(HostEntryPoints().StreamRead, nullptr);
}

// The message boxes a driver saw: caption and text.
struct TShownMessages {
    std::vector<std::pair<std::string, std::string>> boxes;
    // Answers message boxes in place of a user. The driver captures this object and fills boxes,
    // so boxes is declared first and outlives it. Any other kind of dialog makes the reference
    // cast throw.
    TModalDriverScope driver{[this](QDialog& dialog) {
        auto& box = dynamic_cast<TEDAClientMessageForm&>(dialog);
        boxes.emplace_back(box.windowTitle().toStdString(), box.Text().toStdString());
        // Clicked after the texts are taken, so that the modal call can return to the code under
        // test.
        box.DefaultButton()->click();
    }};
};

TEST_F(LibraryLifetime, ASchemeThatCannotBeReadReachesTheMessageBox)
{
    const std::string damaged = (testpaths::freshDir("damaged-scheme") / "VHDL.syn").string();
    testpaths::writeFile(damaged, "object Scheme: TNotAScheme\n  Version = \n");
    TShownMessages shown;
    {
        TLibraryLifetime lifetime;
        TSyntaxScheme scheme;
        EXPECT_ANY_THROW(scheme.LoadFromFile(damaged));
    }
    // The load still throws after the unload, but nothing shows a box any more: the list below
    // holds the one from inside the scope.
    TSyntaxScheme afterUnload;
    EXPECT_ANY_THROW(afterUnload.LoadFromFile(damaged));
    EXPECT_EQ(shown.boxes, (std::vector<std::pair<std::string, std::string>>{
                               {"Halvorn Error", SchemeLoadErrorMessage(damaged)}}));
}

TEST_F(LibraryLifetime, AFailedProcessHandlerReachesTheMessageBox)
{
    TShownMessages shown;
    TCommandLauncher launcher;
    launcher.RegisterCommand("Broken", [](IServerDocumentView*, char*, int32_t) { throw std::runtime_error("Disk full"); });
    {
        TLibraryLifetime lifetime;
        // The handler's exception does not leave LaunchCommand, which still answers HostTrue; the
        // user learns of the failure from the box.
        EXPECT_EQ(launcher.LaunchCommand("Broken", nullptr, 0, nullptr), HostTrue);
    }
    launcher.LaunchCommand("Broken", nullptr, 0, nullptr);
    EXPECT_EQ(shown.boxes, (std::vector<std::pair<std::string, std::string>>{{"Halvorn Error", "Disk full"}}));
}

// Without its gutter pictures a window cannot be built: the host gets no
// document, the user is told why, and no form of it stays behind.
TEST_F(LibraryLifetime, ADocumentThatCannotBeBuiltReachesTheMessageBoxAndLeavesNoForm)
{
    TShownMessages shown;
    TLibraryLifetime lifetime;
    // Static because the function below is stored as a plain function pointer and so cannot
    // capture a local variable.
    static std::string emptyHostFolder;
    emptyHostFolder = testpaths::freshDir("no-pictures").string() + "/";
    // Replaces an entry point that the load has filled in, so it has to come after the lifetime is
    // created.
    HostEntryPoints().ExtractFileDirFromPath = [](const char*, char* buffer) {
        std::snprintf(buffer, 4096, "%s", emptyHostFolder.c_str());
    };
    // Counted before the attempt, so widgets that already exist do not matter; a form left behind
    // would raise the count.
    const QWidgetList before = QApplication::allWidgets();
    const auto module = TInterfacePtr<IServerModule>::share(new TTextServerModule(&session.client()));

    EXPECT_EQ(module->CreateDocument("VHDL", "/d/top.vhd"), nullptr);
    EXPECT_EQ(module->GetDocumentCount(), 0);
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_NE(shown.boxes[0].second.find(emptyHostFolder + "System/Buttons/"), std::string::npos)
        << shown.boxes[0].second;
    EXPECT_EQ(QApplication::allWidgets().size(), before.size());
}

TEST_F(LibraryLifetime, HelpFilesAreNamedAfterTheLibraryBesideTheHost)
{
    {
        TLibraryLifetime lifetime;
        // Linked into this test, the library's code lies in the test executable.
        const std::string help = (testpaths::binDir().parent_path() / "tests" / "Help").string();
        // The file names come from the library's own name, with wth added for the popup file,
        // while the master file's name is fixed.
        EXPECT_EQ(ServerHelpFiles().mainFile, help + "/server_lifetime.hlp");
        EXPECT_EQ(ServerHelpFiles().popupFile, help + "/server_lifetimewth.hlp");
        EXPECT_EQ(ServerHelpFiles().masterFile, help + "/vexilmaster.hlp");
    }
    EXPECT_EQ(ServerHelpFiles().mainFile, "");
}

}  // namespace
