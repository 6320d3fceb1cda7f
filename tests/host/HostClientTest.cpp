/*
 * Drives the host's client with two fake modules, mocked dialogs and a recording document. A
 * request goes in as "Server:Process" with a parameter buffer; the tests then check what the fakes
 * recorded and the reply, which replaces the request in that same buffer. Further tests cover
 * keys, status texts, and the opening, sharing and giving up of documents when modules retire or
 * are removed. The client works on objects the fixture owns, so they are declared before it and
 * outlive it.
 */
#include "FakeServerModule.h"
#include "abi/RecordingTextDocument.h"
#include "host/HostClient.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

namespace {

using testing::_;
using testing::Field;
using testing::Optional;
using testing::Return;

class TMockDialogs : public THostDialogs {
public:
    MOCK_METHOD(std::optional<std::string>, chooseFile, (const TFileRequest&), (override));
    MOCK_METHOD(std::optional<uint32_t>, chooseColor, (uint32_t), (override));
    MOCK_METHOD(void, showHelpTopic, (const std::string&), (override));
};

// TextEdit is registered before Other, and the tests of editorName() rely on that order: the first
// module still in service is the editor.
class HostClient : public testing::Test {
protected:
    HostClient()
    {
        client.addModule(&textEdit, "/bin/TextEdit.so");
        client.addModule(&other, "/bin/Other.so");
    }

    // Puts the request into the shared buffer and runs it without a view. The reply is left in the
    // buffer for the test to read.
    int32_t run(const char* process, const char* parameters, int32_t capacity = 256)
    {
        // strncpy fills the rest with zeros, which wipes an earlier reply; the last byte is not
        // touched and stays the zero it was set to.
        std::strncpy(buffer, parameters, sizeof buffer - 1);
        return client.RunProcess(process, buffer, capacity, nullptr);
    }

    // Strict, so a dialog that a test did not expect fails it.
    testing::StrictMock<TMockDialogs> dialogs;
    TFakeServerModule textEdit{"TextEdit"};
    TFakeServerModule other{"Other"};
    // Outlives the client, which may hold it.
    TRecordingTextDocument document{&textEdit};
    // Declared after the dialogs, modules and document, so it is destroyed before them.
    THostClient client{dialogs};
    char buffer[512] = {};
};

// The server's name is matched in any case, and the launcher gets just the part after the colon.
TEST_F(HostClient, RoutesByPrefixWithoutRegardToCase)
{
    EXPECT_EQ(run("textEDIT:Reply", "In=1"), HostTrue);
    ASSERT_EQ(textEdit.launches.size(), 1u);
    EXPECT_EQ(textEdit.launches[0].Process, "Reply");
    EXPECT_EQ(textEdit.launches[0].Parameters, "In=1");
    EXPECT_EQ(textEdit.launches[0].Capacity, 256);
    EXPECT_STREQ(buffer, "Answer=42");
    EXPECT_TRUE(other.launches.empty());
}

TEST_F(HostClient, PassesTheViewAndRaisesTheProcessDepthDuringTheCall)
{
    // An address that serves as a recognisable value; it points to no view, so nothing may call
    // through it.
    auto* view = reinterpret_cast<IServerDocumentView*>(&buffer[100]);
    client.RunProcess("Other:Quiet", buffer, sizeof buffer, view);
    ASSERT_EQ(other.launches.size(), 1u);
    EXPECT_EQ(other.launches[0].View, view);
    // The depth is 1 inside the call and back at 0 after it, so the raise and the drop are paired.
    EXPECT_EQ(other.launches[0].DepthDuringCall, 1);
    EXPECT_EQ(other.depth, 0);
}

// An unknown server, a name without a colon, an empty process and a null name are all turned down
// before a launcher is asked.
TEST_F(HostClient, UnknownServersAndNamesWithoutPrefixDoNotRun)
{
    EXPECT_EQ(run("Nobody:Reply", ""), 0);
    EXPECT_EQ(run("Reply", ""), 0);
    EXPECT_EQ(run("TextEdit:", ""), 0);
    EXPECT_EQ(client.RunProcess(nullptr, nullptr, 0, nullptr), 0);
    EXPECT_TRUE(textEdit.launches.empty());
    // The launcher decides about names it does not know.
    EXPECT_EQ(run("TextEdit:NoSuchProcess", ""), 0);
    // This one did reach the launcher, and the 0 was the launcher's own answer.
    EXPECT_EQ(textEdit.launches.size(), 1u);
}

TEST_F(HostClient, ProcessWithoutBufferGetsAnEmptyOne)
{
    // The launcher must get a real buffer even when the caller has none. Its one byte holds the
    // terminator alone, so "Answer=42" is lost but the call still succeeds.
    EXPECT_EQ(client.RunProcess("TextEdit:Reply", nullptr, 0, nullptr), HostTrue);
    ASSERT_EQ(textEdit.launches.size(), 1u);
    EXPECT_EQ(textEdit.launches[0].Parameters, "");
    EXPECT_EQ(textEdit.launches[0].Capacity, 1);
}

TEST_F(HostClient, ATextWithoutCapacityIsPassedOnReadOnly)
{
    // With no room for a reply the module still sees the full text, while its "Answer=42" must not
    // reach the caller's buffer.
    for (const int32_t capacity : {0, -1}) {
        textEdit.launches.clear();
        EXPECT_EQ(run("TextEdit:Reply", "Limit=Margin", capacity), HostTrue);
        ASSERT_EQ(textEdit.launches.size(), 1u);
        EXPECT_EQ(textEdit.launches[0].Parameters, "Limit=Margin");
        EXPECT_STREQ(buffer, "Limit=Margin");
    }
}

TEST_F(HostClient, FileDialogGetsTheRequestAndRepliesResultAndPath)
{
    // Mode=1 asks for saving, and the numbered FileType entries become one list in the order of
    // their numbers. The odd case in "CLient" checks that the host's own prefix ignores case as
    // well.
    EXPECT_CALL(dialogs, chooseFile(testing::AllOf(
                             Field(&THostDialogs::TFileRequest::Save, true),
                             Field(&THostDialogs::TFileRequest::Prompt, "Save Keywords"),
                             Field(&THostDialogs::TFileRequest::FileTypes,
                                   testing::ElementsAre("Text (*.txt)", "All (*.*)")))))
        .WillOnce(Return(std::optional<std::string>("/tmp/k.txt")));
    EXPECT_EQ(run("CLient:RunCommonDialog",
                  "Dialog=FileOpenSave|Mode=1|Prompt=Save Keywords|FileType1=Text (*.txt)|FileType2=All (*.*)"),
              HostTrue);
    std::string value;
    EXPECT_TRUE(GetParameter(buffer, "Result", value));
    EXPECT_EQ(value, "True");
    EXPECT_TRUE(GetParameter(buffer, "Path", value));
    EXPECT_EQ(value, "/tmp/k.txt");
}

TEST_F(HostClient, CancelledFileDialogRepliesFalse)
{
    // No choice means Result=False and no Path at all, so a caller can't mistake an old or empty
    // path for an answer.
    EXPECT_CALL(dialogs, chooseFile(Field(&THostDialogs::TFileRequest::Save, false)))
        .WillOnce(Return(std::nullopt));
    run("Client:RunCommonDialog", "Dialog=FileOpenSave|Mode=0");
    std::string value;
    EXPECT_TRUE(GetParameter(buffer, "Result", value));
    EXPECT_EQ(value, "False");
    EXPECT_FALSE(GetParameter(buffer, "Path", value));
}

TEST_F(HostClient, ColourDialogReadsAndRepliesUnsignedColours)
{
    // 2147483653 is above 2147483647, the largest signed 32-bit value, so it has to be read as
    // unsigned. The blanks around "=" and "|" must not matter. The reply is decimal too:
    // 0x00FF8000 comes back as 16744448.
    EXPECT_CALL(dialogs, chooseColor(2147483653u)).WillOnce(Return(std::optional<uint32_t>(0x00FF8000u)));
    run("Client:RunCommonDialog", "Dialog = Color | Color = 2147483653");
    std::string value;
    EXPECT_TRUE(GetParameter(buffer, "Result", value));
    EXPECT_EQ(value, "True");
    EXPECT_TRUE(GetParameter(buffer, "Color", value));
    EXPECT_EQ(value, std::to_string(0x00FF8000u));
}

TEST_F(HostClient, ReplyIsCutToTheCallersCapacity)
{
    EXPECT_CALL(dialogs, chooseFile(_)).WillOnce(Return(std::optional<std::string>(std::string(300, 'p'))));
    // The buffer has 512 bytes but the call is told 64. Filling it with '#' first makes a write
    // beyond the 64 visible.
    std::memset(buffer, '#', sizeof buffer);
    std::strcpy(buffer, "Dialog=FileOpenSave|Mode=0");
    client.RunProcess("Client:RunCommonDialog", buffer, 64, nullptr);
    // The 300-character path can't fit: 63 characters and the terminator use up the 64 bytes.
    EXPECT_EQ(std::strlen(buffer), 63u);
    EXPECT_EQ(buffer[64], '#');
}

TEST_F(HostClient, HelpTopicGoesToTheDialogs)
{
    EXPECT_CALL(dialogs, showHelpTopic("entity"));
    EXPECT_EQ(run("client:runhelptopic", "Topic = entity"), HostTrue);
}

// A request that fills its whole buffer is read within it, not past it.
TEST_F(HostClient, RequestsWithoutTerminatorAreReadWithinTheirBuffer)
{
    const std::string topic = "Topic=entity";
    // Copying from the iterators leaves out the terminator, so the request is exactly 12 bytes and
    // a read up to '\0' would run past the vector.
    std::vector<char> helpRequest(topic.begin(), topic.end());
    EXPECT_CALL(dialogs, showHelpTopic("entity"));
    EXPECT_EQ(client.RunProcess("Client:RunHelpTopic", helpRequest.data(), static_cast<int32_t>(helpRequest.size()), nullptr),
              HostTrue);

    const std::string dialog = "Dialog=FileOpenSave|Mode=1";
    std::vector<char> dialogRequest(dialog.begin(), dialog.end());
    EXPECT_CALL(dialogs, chooseFile(Field(&THostDialogs::TFileRequest::Save, true))).WillOnce(Return(std::nullopt));
    EXPECT_EQ(client.RunProcess("Client:RunCommonDialog", dialogRequest.data(),
                                static_cast<int32_t>(dialogRequest.size()), nullptr),
              HostTrue);
    // This byte held the '1' of "Mode=1" before the call, so a zero here shows that the reply ends
    // within the buffer.
    EXPECT_EQ(dialogRequest.back(), '\0');
}

TEST_F(HostClient, UnknownClientProcessesAndDialogsDoNotRun)
{
    // Neither an unknown process nor an unknown kind of dialog may open anything, which the strict
    // mock checks too.
    EXPECT_EQ(run("Client:Format", ""), 0);
    EXPECT_EQ(run("Client:RunCommonDialog", "Dialog=Font"), 0);
}

TEST_F(HostClient, KnowsItsOwnProcessesByName)
{
    // The answer carries the registered spelling whatever case was asked for. Built-in and
    // registered processes are found alike, but only under the prefix "Client".
    client.registerHostCommand("FileSave", [] {});
    EXPECT_EQ(client.clientProcess("client", "runhelptopic"), "Client:RunHelpTopic");
    EXPECT_EQ(client.clientProcess("CLIENT", "filesave"), "Client:FileSave");
    EXPECT_FALSE(client.clientProcess("TextEdit", "RunHelpTopic"));
    EXPECT_FALSE(client.clientProcess("TextEdit", "FileSave"));
    EXPECT_FALSE(client.clientProcess("Client", "Copy"));
}

TEST_F(HostClient, RunsRegisteredHostCommandsAsClientProcesses)
{
    std::vector<std::string> ran;
    client.registerHostCommand("FileSave", [&ran] { ran.push_back("first"); });
    // Names that differ only in case are the same command, and the later registration replaces the
    // earlier one, so just "second" runs.
    client.registerHostCommand("FILESAVE", [&ran] { ran.push_back("second"); });
    EXPECT_EQ(run("client:filesave", ""), HostTrue);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_EQ(run("TextEdit:FileSave", ""), 0);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(HostClient, BroadcastReachesEveryModule)
{
    // Only compared as a pointer; there is no notification behind it.
    auto* notification = reinterpret_cast<INotification*>(&buffer[0]);
    client.BroadcastNotification(notification);
    EXPECT_EQ(textEdit.notifications, std::vector<INotification*>{notification});
    EXPECT_EQ(other.notifications, std::vector<INotification*>{notification});
}

TEST_F(HostClient, NamesTheLibraryServingAProcess)
{
    // Only the server's part of the name is looked up: the fake knows no "Copy", yet its library
    // is named. An unknown server gives an empty text, not null.
    EXPECT_STREQ(client.GetProcessServerFile("TEXTEDIT:Copy"), "/bin/TextEdit.so");
    EXPECT_STREQ(client.GetProcessServerFile("Nobody:Copy"), "");
    EXPECT_EQ(client.editorName(), "TextEdit");
}

// A module about to be unloaded answers no new call; the others go on.
TEST_F(HostClient, ARetiredModuleAnswersNoNewCall)
{
    // Without this the module would have no document to give, and the null below would prove
    // nothing.
    textEdit.nextDocument = &document;
    client.retireModule(&textEdit);
    EXPECT_EQ(run("TextEdit:Reply", "In=1"), 0);
    // A request that was not run leaves the caller's buffer as it was.
    EXPECT_STREQ(buffer, "In=1");
    EXPECT_EQ(client.OpenDocument("TextEdit", "/d/top.vhd"), nullptr);
    client.BroadcastNotification(reinterpret_cast<INotification*>(&buffer[0]));
    EXPECT_TRUE(textEdit.launches.empty());
    EXPECT_TRUE(textEdit.created.empty());
    EXPECT_TRUE(textEdit.notifications.empty());
    EXPECT_FALSE(client.findModule("TextEdit"));
    EXPECT_STREQ(client.GetProcessServerFile("TextEdit:Copy"), "");
    // The next module in order takes over as the editor.
    EXPECT_EQ(client.editorName(), "Other");
    EXPECT_EQ(run("Other:Reply", ""), HostTrue);
    EXPECT_EQ(other.notifications.size(), 1u);
}

TEST_F(HostClient, AnswersItsInterfaces)
{
    void* found = nullptr;
    ASSERT_EQ(client.QueryInterface(IProcessLauncher::IID, &found), S_OK);
    // A cast to a base class may change the address, so each answer is compared with the client
    // cast to that same interface.
    EXPECT_EQ(found, static_cast<IProcessLauncher*>(&client));
    ASSERT_EQ(client.QueryInterface(IClient::IID, &found), S_OK);
    EXPECT_EQ(found, static_cast<IClient*>(&client));
    EXPECT_EQ(client.QueryInterface(IServerModule::IID, &found), E_NOINTERFACE);
    // The failed query must clear the pointer left by the one before.
    EXPECT_EQ(found, nullptr);
}

TEST_F(HostClient, ShortcutRunsItsProcessOnce)
{
    // The flags are part of the key: 37 alone is not bound, 37 with the last flag set is.
    client.guiManager().bindKey({37, false, false, true}, "TextEdit:Quiet");
    IGUIManager* manager = client.GetGUIManager();
    EXPECT_EQ(manager->IsShortcut(37, HostFalse, HostFalse, HostFalse), HostFalse);
    EXPECT_EQ(manager->IsShortcut(37, HostFalse, HostFalse, HostTrue), HostTrue);
    // IsShortcut only notes the process and this call runs it. The second call finds nothing left,
    // hence a single launch.
    manager->RunPendingShortcut();
    manager->RunPendingShortcut();
    // GetGUIManager hands out a reference, which the caller has to give back.
    manager->Release();
    ASSERT_EQ(textEdit.launches.size(), 1u);
    EXPECT_EQ(textEdit.launches[0].Process, "Quiet");
}

TEST_F(HostClient, MenusShowTheFirstKeyStillBoundToAProcess)
{
    THostGUIManager& manager = client.guiManager();
    // Both keys run Copy, and the one bound first is shown. Binding 'C' to another process takes
    // it away from Copy, so 45 moves up. The lookup ignores case, and a process without a key
    // gives no answer.
    manager.bindKey({'C', false, false, true}, "TextEdit:Copy");
    manager.bindKey({45, false, false, true}, "TextEdit:Copy");
    EXPECT_EQ(manager.keyForProcess("textedit:copy"), (TKeyChord{'C', false, false, true}));
    manager.bindKey({'C', false, false, true}, "Client:Other");
    EXPECT_EQ(manager.keyForProcess("TextEdit:Copy"), (TKeyChord{45, false, false, true}));
    EXPECT_FALSE(manager.keyForProcess("TextEdit:Paste"));
}

TEST_F(HostClient, KeyThatIsNoShortcutClearsThePendingOne)
{
    client.guiManager().bindKey({112, false, false, false}, "TextEdit:Quiet");
    IGUIManager* manager = client.GetGUIManager();
    // Key 112 leaves its process pending, but the unbound 113 clears it again, so a stale shortcut
    // can't run after a later key.
    manager->IsShortcut(112, HostFalse, HostFalse, HostFalse);
    manager->IsShortcut(113, HostFalse, HostFalse, HostFalse);
    manager->RunPendingShortcut();
    manager->Release();
    EXPECT_TRUE(textEdit.launches.empty());
}

TEST_F(HostClient, StatusPanelsKeepTheirTexts)
{
    IGUIManager* manager = client.GetGUIManager();
    manager->SetStatusText(0, "Line 3, Col 7");
    // Panels can be set in any order. A new text replaces that panel's old one only, and null
    // counts as empty.
    manager->SetStatusText(2, "Modified");
    manager->SetStatusText(0, "Line 4, Col 1");
    manager->SetStatusText(1, nullptr);
    manager->Release();
    EXPECT_EQ(client.guiManager().statusText(0), "Line 4, Col 1");
    EXPECT_EQ(client.guiManager().statusText(1), "");
    EXPECT_EQ(client.guiManager().statusText(2), "Modified");
}

}  // namespace

namespace {

// The same fixture under its own suite name. A test that wants a document opened must set
// nextDocument first, as the modules start without one.
class HostDocuments : public HostClient {};

TEST_F(HostDocuments, OpenDocumentCreatesAndLoadsThroughTheNamedEditor)
{
    textEdit.nextDocument = &document;
    IServerDocument* opened = client.OpenDocument("textedit", "/d/top.vhd");
    ASSERT_EQ(opened, static_cast<IServerDocument*>(&document));
    // The caller owns the reference that OpenDocument returns; the client still lists the document
    // after it is released.
    opened->Release();
    // The kind is the file's extension in capitals, so "top.vhd" asks for "VHD".
    EXPECT_EQ(textEdit.created, (std::vector<std::pair<std::string, std::string>>{{"VHD", "/d/top.vhd"}}));
    EXPECT_EQ(document.loads, 1);
    EXPECT_EQ(client.openDocuments().size(), 1u);
}

TEST_F(HostDocuments, OpeningAnOpenFileAgainAnswersTheSameDocument)
{
    textEdit.nextDocument = &document;
    // The fake module does not pass the name on to the document, so the test sets it for the
    // client to recognise the file.
    document.fileName = "/d/top.vhd";
    // The temporary gives its reference back at once; the document stays open because the client
    // still holds it.
    TInterfacePtr<IServerDocument>::adopt(client.OpenDocument("TextEdit", "/d/top.vhd"));
    // "/d/./top.vhd" is the same file spelled differently, so it must not lead to a second
    // document or a second load.
    const auto again = TInterfacePtr<IServerDocument>::adopt(client.OpenDocument("TEXTEDIT", "/d/./top.vhd"));
    EXPECT_EQ(again.get(), static_cast<IServerDocument*>(&document));
    EXPECT_EQ(textEdit.created.size(), 1u);
    EXPECT_EQ(document.loads, 1);
    EXPECT_EQ(client.openDocuments().size(), 1u);
    // Another file is another document.
    EXPECT_EQ(client.OpenDocument("TextEdit", "/d/lib.vhd"), static_cast<IServerDocument*>(&document));
    document.Release();
    // The fake gives the same object for lib.vhd, so the pointer can't tell the cases apart; the
    // second creation request does.
    EXPECT_EQ(textEdit.created.size(), 2u);
}

TEST_F(HostDocuments, AFileOpenedThroughALinkAnswersTheDocumentOfItsTarget)
{
    const std::filesystem::path folder = testpaths::freshDir("linked-documents");
    testpaths::writeFile(folder / "top.vhd", "entity top is end;\n");
    // The link's target is relative, so it is resolved from the folder the link is in.
    std::filesystem::create_symlink("top.vhd", folder / "link.vhd");
    textEdit.nextDocument = &document;
    document.fileName = (folder / "top.vhd").string();
    TInterfacePtr<IServerDocument>::adopt(client.OpenDocument("TextEdit", document.fileName.c_str()));
    const auto linked = TInterfacePtr<IServerDocument>::adopt(client.OpenDocument("TextEdit", (folder / "link.vhd").c_str()));
    EXPECT_EQ(linked.get(), static_cast<IServerDocument*>(&document));
    EXPECT_EQ(textEdit.created.size(), 1u);
    EXPECT_EQ(document.loads, 1);
}

TEST_F(HostDocuments, OpenDocumentAnswersNullWhenNothingOpens)
{
    // Here the module is asked but has no document to give. The next two lines fail on an unknown
    // editor and an empty file name, and none of them may leave an entry in the list.
    EXPECT_EQ(client.OpenDocument("TextEdit", "/d/top.vhd"), nullptr);
    EXPECT_EQ(client.OpenDocument("Nobody", "/d/top.vhd"), nullptr);
    EXPECT_EQ(client.OpenDocument("TextEdit", ""), nullptr);
    EXPECT_TRUE(client.openDocuments().empty());
}

TEST_F(HostDocuments, ShownDocumentsEditorViewBecomesCurrent)
{
    EXPECT_EQ(client.GetCurrentView(), nullptr);
    // Showing works for a document that was not opened through the client.
    client.ShowDocument(&document);
    IServerDocumentView* current = client.GetCurrentView();
    EXPECT_EQ(current, &document.view);
    // GetCurrentView also hands out a reference that the caller must release.
    current->Release();
}

TEST_F(HostDocuments, RemovingAModuleDestroysItsDocumentsAndForgetsItsView)
{
    textEdit.nextDocument = &document;
    TInterfacePtr<IServerDocument>::adopt(client.OpenDocument("TextEdit", "/d/top.vhd"));
    client.ShowDocument(&document);
    // Removal has the module destroy its documents, empties the list and drops the current view,
    // so nothing can lead back to the module.
    client.removeModule(&textEdit);
    EXPECT_EQ(textEdit.destroyed, std::vector<IServerDocument*>{&document});
    EXPECT_TRUE(client.openDocuments().empty());
    EXPECT_EQ(client.GetCurrentView(), nullptr);
    // A count of 1 is the fixture's own hold, so the client has given back every reference it took
    // on the document and on its view.
    EXPECT_EQ(document.references, 1);
    EXPECT_EQ(document.view.references, 1);
    EXPECT_FALSE(client.findModule("TextEdit"));
}

}  // namespace

namespace {

// Whatever parameter text a server sends, the host's replies stay inside
// the capacity it was given.
TEST(HostClientRobustness, RandomDialogRequestsStayInTheirBuffers)
{
    // Unlike the strict mock of the fixture, this one accepts any number of calls, since random
    // requests may or may not open a dialog.
    testing::NiceMock<TMockDialogs> dialogs;
    // A 90-character path is longer than many of the capacities drawn below, and 4294967295 is the
    // longest colour to print, so replies often have to be cut.
    ON_CALL(dialogs, chooseFile(_)).WillByDefault(Return(std::optional<std::string>(std::string(90, 'f'))));
    ON_CALL(dialogs, chooseColor(_)).WillByDefault(Return(std::optional<uint32_t>(4294967295u)));
    THostClient client(dialogs);
    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 random(1220);
    // Key words mixed with loose separators give both proper requests, such as "Dialog" "="
    // "Color", and broken ones.
    const std::vector<std::string> pieces = {"Dialog", "=", "|", "FileOpenSave", "Color", " ", "Mode", "1",
                                             "FileType1", "Prompt", "x", "==", "Topic"};
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(0, 12);
    std::uniform_int_distribution<int32_t> capacity(1, 120);
    for (int round = 0; round < 3000; ++round) {
        std::string request;
        // A count of 0 leaves the request empty, which is a case worth having.
        for (int index = count(random); index > 0; --index)
            request += pieces[pick(random)];
        const int32_t given = capacity(random);
        // The 16 bytes after the stated capacity are a guard zone that must still be '#' after the
        // call.
        std::vector<char> buffer(given + 16, '#');
        // Cuts the request to the capacity; with a capacity of 1 just the terminator is left.
        CopyToBuffer(request, buffer.data(), given);
        client.RunProcess(round % 2 ? "Client:RunCommonDialog" : "Client:RunHelpTopic", buffer.data(), given, nullptr);
        ASSERT_TRUE(std::all_of(buffer.begin() + given, buffer.end(), [](char c) { return c == '#'; }))
            << request << " in " << given;
        // The reply must also end inside the capacity, or a caller reading it as a text would run
        // into the guard zone.
        ASSERT_NE(std::find(buffer.begin(), buffer.begin() + given, '\0'), buffer.begin() + given);
    }
}

}  // namespace
