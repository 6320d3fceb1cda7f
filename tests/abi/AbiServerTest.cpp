// The plug-in as a foreign host sees it: TextEdit.so loaded with dlopen,
// driven only through the published interfaces. Interface operations are
// called through raw vtable slots by number, so a slot order that differs
// from the host contract fails here even when both sides share a header.

#include "abi/RecordingTextDocument.h"
#include "host/BatchDialogs.h"
#include "host/HostSession.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

// Calls slot `slot` of the interface at `object` with the Itanium C++ ABI.
template <class Result, class... Args>
Result callSlot(void* object, int slot, Args... args)
{
    using TSlot = Result (*)(void*, Args...);
    // The first word of the object is the pointer to its vtable, so the object must be passed as a
    // pointer to the very interface whose slots are counted.
    void** table = *static_cast<void***>(object);
    // The object goes in as the first argument, where a method expects this. The parameter types
    // are deduced from the arguments and nothing checks them against the method, so call sites
    // cast where the plain type would differ, as with int32_t{8} or a null pointer cast to void*.
    return reinterpret_cast<TSlot>(table[slot])(object, args...);
}

// ITextCommands by slot, from slot 3 on.
const char* const textCommandSlots[] = {
    "Clear", "ClearLocationMark1", "ClearLocationMark10", "ClearLocationMark2", "ClearLocationMark3",
    "ClearLocationMark4", "ClearLocationMark5", "ClearLocationMark6", "ClearLocationMark7",
    "ClearLocationMark8", "ClearLocationMark9", "Copy", "CrossProbeChoose", "CrossProbeNotify", "Cut",
    "DeleteCharacter", "DeleteCharacterToLeft", "DeleteLine", "DeleteToBeginningOfWord", "DeleteToEndOfLine",
    "DeleteToEndOfWord", "DuplicateSelected", "EditSyntax", "ExecuteSystemCommand",
    "ExtendSelectionColumnOnePageDown", "ExtendSelectionColumnOnePageUp", "ExtendSelectionColumnOneWordLeft",
    "ExtendSelectionColumnOneWordRight", "ExtendSelectionColumnToBottomOfWindow",
    "ExtendSelectionColumnToFileBegin", "ExtendSelectionColumnToFileEnd", "ExtendSelectionColumnToLineBegin",
    "ExtendSelectionColumnToLineEnd", "ExtendSelectionColumnToTopOfWindow", "ExtendSelectionLeftOneCharacter",
    "ExtendSelectionLeftOneWord", "ExtendSelectionOneColumnDown", "ExtendSelectionOneColumnLeft",
    "ExtendSelectionOneColumnRight", "ExtendSelectionOneColumnUp", "ExtendSelectionOnePageDown",
    "ExtendSelectionRightOneCharacter", "ExtendSelectionRightOneWord", "ExtendSelectionToBeginningOfFile",
    "ExtendSelectionToBeginningOfLine", "ExtendSelectionToBottomOfWindow", "ExtendSelectionToEndOfFile",
    "ExtendSelectionToEndOfLine", "ExtendSelectionToOnePageUp", "ExtendSelectionToSameColumnOnNextLine",
    "ExtendSelectionToSameColumnOnPreviousLine", "ExtendSelectionToTopOfWindow", "Find", "FindAndReplace",
    "FindNext", "GetTextAt", "GotoLineNumber", "IndentTextBlock", "InsertLine", "InsertReturn",
    "InsertShiftTab", "InsertTab", "InsertText", "JumpLocationMark1", "JumpLocationMark10",
    "JumpLocationMark2", "JumpLocationMark3", "JumpLocationMark4", "JumpLocationMark5", "JumpLocationMark6",
    "JumpLocationMark7", "JumpLocationMark8", "JumpLocationMark9", "JumpToHelpTopicUnderCursor",
    "JumpToLineFromPanel", "MoveCursorDown", "MoveCursorLeft", "MoveCursorLeftOneWord", "MoveCursorRight",
    "MoveCursorRightOneWord", "MoveCursorToBeginningOfLine", "MoveCursorToBottomOfDocument",
    "MoveCursorToBottomOfWindow", "MoveCursorToEndOfLine", "MoveCursorToLastPosition",
    "MoveCursorToTopOfDocument", "MoveCursorToTopOfWindow", "MoveCursorUp", "OpenDocumentUnderCursor",
    "PageDown", "PageUp", "Paste", "PrintDocument", "QuoteSelected", "GetTextWindow", "Redo",
    "ReloadTextFile", "ScrollDownOneLine", "ScrollUpOneLine", "SelectAll", "SelectLine", "SelectWord",
    "NoOperation", "SetLocationMark1", "SetLocationMark10", "SetLocationMark2", "SetLocationMark3",
    "SetLocationMark4", "SetLocationMark5", "SetLocationMark6", "SetLocationMark7", "SetLocationMark8",
    "SetLocationMark9", "SetSelectedToLowerCase", "SetSelectedToUpperCase", "SetTextAt", "SetupPreferences",
    "SetupPrinter", "SetupLanguage", "SetWordToLowerCase", "SetWordToUpperCase", "ShowCodeTemplates",
    "ToggleAutoIndent", "ToggleInsertMode", "Undo", "UnindentTextBlock", "UpdateFoundInstanceList",
    "UpdateLocationMarks", "UpdateSearchListOnPanel", "WordWrap", "GetTextWindowObject", "CopyState",
    "PasteState", "CutState", "UndoState", "RedoState", "WordWrapState", "ToggleInsertModeState",
    "ToggleAutoIndentState",
};

// A module of another server, as a notice names it.
class TOtherModule final : public IServerModule {
public:
    // Counts the calls of GetModuleName, from which a test can tell that a receiver followed a
    // notice back to this module.
    int nameQueries = 0;

    // Refuses each interface, even IUnknown, and clears the output as COM rules require on
    // failure.
    HRESULT QueryInterface(const TGUID&, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The object lives on the stack of a test, so the count is a constant and Release deletes
    // nothing.
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 1; }
    void ApplicationIdle() override {}
    void ReceiveNotification(INotification*) override {}
    IServerDocument* CreateDocument(const char*, const char*) override { return nullptr; }
    void DestroyDocument(IServerDocument*) override {}
    IClient* GetClient() override { return nullptr; }
    ICommandLauncher* GetCommandLauncher() override { return nullptr; }
    int32_t GetDocumentCount() override { return 0; }
    IServerDocument* GetDocument(int32_t) override { return nullptr; }
    uintptr_t GetInstanceHandle() override { return 0; }
    const char* GetModuleName() override
    {
        ++nameQueries;
        // Differs from "TextEdit", so that a receiver takes the notice as coming from another
        // server.
        return "Simulator";
    }
    IProcessControl* GetProcessControl() override { return nullptr; }
    int32_t GetModuleItemCount() override { return 0; }
    IUnknown* GetModuleItem(int32_t) override { return nullptr; }
    int32_t ModuleQuery() override { return 0; }
};

// A notice recording what the receiver asks of it.
class TRecordingNotification final : public IDocumentNotification, public INotification {
public:
    // With isDocumentNotice false the object passes as a plain notice that has no document to
    // offer.
    TRecordingNotification(int32_t code, IServerDocument* document, bool isDocumentNotice = true)
        : code(code), document(document), isDocumentNotice(isDocumentNotice)
    {
    }

    // Lists the calls in the order they came in, so a test can check where a receiver stopped
    // asking. AddRef, Release and GetText leave no entry.
    std::vector<std::string> asked;

    // The two base interfaces have separate vtables and so separate addresses. The casts pick the
    // matching one, and a request for IUnknown goes by way of INotification.
    HRESULT QueryInterface(const TGUID& iid, void** object) override
    {
        *object = nullptr;
        if (iid == IUnknown::IID || iid == INotification::IID)
            *object = static_cast<INotification*>(this);
        else if (iid == IDocumentNotification::IID && isDocumentNotice)
            *object = static_cast<IDocumentNotification*>(this);
        asked.push_back(*object ? "QueryInterface" : "QueryInterface refused");
        return *object ? S_OK : E_NOINTERFACE;
    }
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 1; }
    int32_t GetCode() override
    {
        asked.push_back("GetCode");
        return code;
    }
    IServerDocument* GetDocument() override
    {
        asked.push_back("GetDocument");
        // The caller gets a reference of its own and has to release it. The tests see a forgotten
        // release in the sender's count, which must be back at 1.
        if (document)
            document->AddRef();
        return document;
    }
    const char* GetText() override { return ""; }

private:
    int32_t code;
    IServerDocument* document;
    bool isDocumentNotice;
};

// Loads the built library through its description file, as a host does, and keeps the module and
// its command launcher as untyped pointers. The tests then call both by slot number.
class AbiServer : public testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(session.loadServer((testpaths::binDir() / "TextEdit.ins").string(), error)) << error;
        // The smart pointer ends with this line, so the raw pointer is good for as long as the
        // session keeps the module loaded.
        module = session.client().findModule("TextEdit").get();
        ASSERT_NE(module, nullptr);
        // Slot 8 is GetCommandLauncher. The slots follow the order in which TOtherModule lists the
        // methods, starting with QueryInterface at 0.
        launcher = callSlot<void*>(module, 8);
        ASSERT_NE(launcher, nullptr);
    }

    // Returns HostTrue for a process name the launcher knows and 0 for any other. The parameter
    // buffer can be written to, so its size goes along as capacity.
    int32_t launch(const char* process, char* parameters, int32_t capacity, IServerDocumentView* view)
    {
        return callSlot<int32_t>(launcher, 3, process, parameters, capacity, view);
    }

    struct TState {
        int32_t Enabled, Checked, Visible;
        std::string Text1, Text2;
    };

    // Sets the flags to 7 and the texts to "x" and "y" before the call, so that an output the
    // launcher does not write shows in the result. The parameter text is the same for each
    // process, and one test checks that it arrives unchanged.
    TState stateOf(const char* process, IServerDocumentView* view)
    {
        TState state{7, 7, 7, {}, {}};
        char text1[CommandStateTextCapacity] = "x", text2[CommandStateTextCapacity] = "y";
        callSlot<void>(launcher, 4, process, "Limit=Window", view, &state.Enabled, &state.Checked, &state.Visible,
                       text1, text2);
        state.Text1 = text1;
        state.Text2 = text2;
        return state;
    }

    // The names listed in the description file. The fixture loads a single server, so the first
    // description is the right one.
    const std::vector<std::string>& processes() { return session.descriptions().front().processes(); }

    std::ostringstream report;
    TBatchDialogs dialogs{report};
    // The order of these three members matters: the dialogs write to the report and the session
    // uses the dialogs. As members are destroyed in reverse order, the session goes first.
    THostSession session{dialogs};
    void* module = nullptr;
    void* launcher = nullptr;
};

// Looks through the symbols visible to the whole process, as a plug-in does that finds the host's
// functions by name. It passes only if the test program is linked so that it exports them.
TEST(AbiHost, ExportsEveryEntryPointTheServerLooksUp)
{
    for (const char* name : {"ClientAPI_GetClientInterface", "ClientAPI_ExtractFileDirFromPath",
                             "ClientAPI_ExtractFileNameFromPath", "ClientAPI_ForceFileNameExtension",
                             "VFSAPI_VFS_FileExists", "VFSAPI_VFS_ExtractFileExt", "VFSAPI_VFS_GetFileEditorName",
                             "VFSAPI_VFS_ChangeFileName", "VFSAPI_VFS_StreamCreate", "VFSAPI_VFS_StreamRead",
                             "VFSAPI_VFS_StreamWrite", "VFSAPI_VFS_StreamSeek", "VFSAPI_VFS_StreamSetSize",
                             "VFSAPI_VFS_StreamDestroy"})
        EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
}

// A description beside a link to the built library, as a second
// installation would hold it.
std::string describedInstallation(const char* name, const char* description)
{
    // Starts from an empty folder; with an old link still in place, creating the link would fail.
    const auto folder = testpaths::freshDir(name);
    std::filesystem::create_symlink(testpaths::binDir() / "TextEdit.so", folder / "TextEdit.so");
    testpaths::writeFile(folder / "TextEdit.ins", description);
    return (folder / "TextEdit.ins").string();
}

// The first description names a server that the library does not claim to be, the second a library
// that is not in the folder. Both must be refused with a reason in the error text, and neither may
// leave a description or a module behind.
TEST(AbiHost, RefusesADescriptionThatDoesNotMatchItsLibrary)
{
    std::ostringstream report;
    TBatchDialogs dialogs{report};
    THostSession session{dialogs};
    std::string error;
    EXPECT_FALSE(session.loadServer(
        describedInstallation("other-name", "[Server]\nName=Simulator\nLibrary=TextEdit.so\n[Processes]\nCopy\n"), error));
    EXPECT_NE(error.find("not named Simulator"), std::string::npos) << error;
    EXPECT_FALSE(session.loadServer(
        describedInstallation("missing-library", "[Server]\nName=TextEdit\nLibrary=Missing.so\n"), error));
    EXPECT_NE(error.find("cannot load"), std::string::npos) << error;
    EXPECT_TRUE(session.descriptions().empty());
    EXPECT_FALSE(session.client().findModule("TextEdit"));
}

// A symbol exported by accident could clash with one of the same name in the host or another
// plug-in. The last two names are the mangled forms of ProcessTable() and LoadPreferences().
TEST(AbiLibrary, ExportsOnlyItsFactory)
{
    // RTLD_LOCAL keeps the library's symbols out of the global scope, and the lookups below go
    // through this handle.
    void* library = dlopen((testpaths::binDir() / "TextEdit.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_NE(dlsym(library, "ServerFactory"), nullptr);
    for (const char* hidden : {"CurrentClient", "CurrentModule", "_Z12ProcessTablev", "_Z14LoadPreferencesv"})
        EXPECT_EQ(dlsym(library, hidden), nullptr) << hidden;
    dlclose(library);
}

TEST_F(AbiServer, ModuleAnswersItsSlots)
{
    EXPECT_STREQ(callSlot<const char*>(module, 12), "TextEdit");
    // Slots 9, 14 and 16 are GetDocumentCount, GetModuleItemCount and ModuleQuery. The first is 0
    // because the fixture opens no document.
    EXPECT_EQ(callSlot<int32_t>(module, 9), 0);
    EXPECT_EQ(callSlot<int32_t>(module, 14), 0);
    EXPECT_EQ(callSlot<int32_t>(module, 16), 0);

    void* client = callSlot<void*>(module, 7);
    EXPECT_EQ(client, static_cast<IClient*>(&session.client()));
    // GetClient hands out a reference, which is given back through Release in slot 2.
    callSlot<int32_t>(client, 2);

    void* same = nullptr;
    EXPECT_EQ(callSlot<HRESULT>(module, 0, &IServerModule::IID, &same), S_OK);
    EXPECT_EQ(same, module);
    // A successful QueryInterface adds a reference as well, so it is released here even though the
    // pointer is the same as module.
    callSlot<int32_t>(same, 2);
    void* none = reinterpret_cast<void*>(1);
    // The text commands belong to a document and not to the module, so asking the module for them
    // must fail.
    EXPECT_EQ(callSlot<HRESULT>(module, 0, &ITextCommands::IID, &none), E_NOINTERFACE);
}

// Slot 3 reads the depth, 5 raises it, 4 lowers it and 6 sets it. Two up and one down give 1, and
// setting it to 9 replaces that count instead of adding to it.
TEST_F(AbiServer, ProcessControlCountsDepth)
{
    void* control = callSlot<void*>(module, 13);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(callSlot<int32_t>(control, 3), 0);
    callSlot<void>(control, 5, static_cast<void*>(nullptr), 1);
    callSlot<void>(control, 5, static_cast<void*>(nullptr), 1);
    callSlot<void>(control, 4, static_cast<void*>(nullptr), 1);
    EXPECT_EQ(callSlot<int32_t>(control, 3), 1);
    callSlot<void>(control, 6, 9);
    EXPECT_EQ(callSlot<int32_t>(control, 3), 9);
}

// Calls the slots one by one and compares the name the document recorded with the table. If a
// method in the interface moves, the first slot that no longer fits fails with its number.
TEST_F(AbiServer, RecordingDocumentPinsTheTextCommandSlots)
{
    TRecordingTextDocument document;
    void* commands = static_cast<ITextCommands*>(&document);
    int32_t enabled = 0, checked = 0, visible = 0;
    char parameters[8] = "P=1", text1[8] = "", text2[8] = "";
    for (int slot = 3; slot < 3 + static_cast<int>(std::size(textCommandSlots)); ++slot) {
        const std::string name = textCommandSlots[slot - 3];
        if (name == "GetTextWindow" || name == "GetTextWindowObject")
            callSlot<void*>(commands, slot);
        else if (name == "NoOperation")
            callSlot<void>(commands, slot);
        else if (slot >= 134)
            callSlot<void>(commands, slot, static_cast<const char*>(parameters), &enabled, &checked, &visible, text1, text2);
        else
            callSlot<void>(commands, slot, static_cast<char*>(parameters), int32_t{8});
        // Slot 3 must leave one entry, slot 4 two, and so on, so a slot that records nothing or
        // twice stops the test at once.
        ASSERT_EQ(document.calls.size(), static_cast<size_t>(slot - 2));
        EXPECT_EQ(document.calls.back().Operation, name) << "slot " << slot;
    }
}

TEST_F(AbiServer, EveryDescribedProcessReachesItsOperation)
{
    // The table above has 131 entries before the state queries. Without GetTextWindow, NoOperation
    // and GetTextWindowObject, which are not processes, 128 remain.
    ASSERT_EQ(processes().size(), 128u);
    TRecordingTextDocument document;
    for (const std::string& process : processes()) {
        // Made anew for each process, since the operation gets a buffer it may write to.
        char parameters[64] = "Line=2";
        document.calls.clear();
        EXPECT_EQ(launch(process.c_str(), parameters, sizeof parameters, &document.view), HostTrue) << process;
        ASSERT_EQ(document.calls.size(), 1u) << process;
        EXPECT_EQ(document.calls[0].Operation, process);
        EXPECT_EQ(document.calls[0].Parameters, "Line=2");
        EXPECT_EQ(document.calls[0].Capacity, 64);
    }
    // Back at the starting count: whatever references the launcher took on the document and its
    // view during 128 calls, it has released.
    EXPECT_EQ(document.references, 1);
    EXPECT_EQ(document.view.references, 1);
}

// Case is ignored, but the rest of the name must match in full. A server prefix is refused here as
// well, because taking it off is the job of the host's RunProcess.
TEST_F(AbiServer, ProcessNamesMatchWithoutRegardToCase)
{
    TRecordingTextDocument document;
    char parameters[8] = "";
    EXPECT_EQ(launch("movecursorleftoneword", parameters, sizeof parameters, &document.view), HostTrue);
    ASSERT_EQ(document.calls.size(), 1u);
    EXPECT_EQ(document.calls[0].Operation, "MoveCursorLeftOneWord");
    EXPECT_EQ(launch("MoveCursorLeftOneWordX", parameters, sizeof parameters, &document.view), 0);
    EXPECT_EQ(launch("TextEdit:Copy", parameters, sizeof parameters, &document.view), 0);
    EXPECT_EQ(document.calls.size(), 1u);
}

// A known process answers HostTrue even with no view, or with a view whose document offers no text
// commands. The answer tells that the name was found, not that something was done.
TEST_F(AbiServer, ProcessesWithoutTextDocumentDoNothing)
{
    TRecordingTextDocument foreign(nullptr, false);
    char parameters[8] = "";
    for (const std::string& process : processes()) {
        EXPECT_EQ(launch(process.c_str(), parameters, sizeof parameters, nullptr), HostTrue);
        EXPECT_EQ(launch(process.c_str(), parameters, sizeof parameters, &foreign.view), HostTrue);
    }
    EXPECT_TRUE(foreign.calls.empty());
    EXPECT_EQ(foreign.references, 1);
}

// ReloadTextFile's state asks for the document's window instead, for the
// encoding it reads the text in.
TEST_F(AbiServer, NineProcessesAskTheDocumentForTheirState)
{
    TRecordingTextDocument document;
    // The opposite of the default for enabled, so a process that asks the document can be told
    // from one that does not.
    document.stateAnswer = HostFalse;
    for (const std::string& process : processes()) {
        document.calls.clear();
        const TState state = stateOf(process.c_str(), &document.view);
        // These five and the three on the next line take a flag from the document; ReloadTextFile,
        // checked further down, is the ninth.
        const bool decidesEnabled = process == "Copy" || process == "Cut" || process == "Paste" || process == "Undo" || process == "Redo";
        const bool decidesChecked = process == "WordWrap" || process == "ToggleInsertMode" || process == "ToggleAutoIndent";
        EXPECT_EQ(state.Enabled, decidesEnabled ? HostFalse : HostTrue) << process;
        EXPECT_EQ(state.Checked, HostFalse) << process;
        EXPECT_EQ(state.Visible, HostTrue) << process;
        EXPECT_EQ(state.Text1, "");
        EXPECT_EQ(state.Text2, "");
        if (decidesEnabled || decidesChecked) {
            ASSERT_EQ(document.calls.size(), 1u) << process;
            EXPECT_EQ(document.calls[0].Operation, process + "State");
            EXPECT_EQ(document.calls[0].Parameters, "Limit=Window");
        } else if (process == "ReloadTextFile") {
            ASSERT_EQ(document.calls.size(), 1u) << process;
            EXPECT_EQ(document.calls[0].Operation, "GetTextWindowObject");
        } else {
            EXPECT_TRUE(document.calls.empty()) << process;
        }
    }
    // In the loop the unchecked flag could be the default as well as the document's answer. Just
    // this second round with HostTrue shows that the answer gets through.
    document.stateAnswer = HostTrue;
    EXPECT_EQ(stateOf("WordWrap", &document.view).Checked, HostTrue);
}

// With no document to ask, even an unknown name gets the defaults: enabled, unchecked and visible.
TEST_F(AbiServer, StateWithoutViewAnswersTheDefaults)
{
    for (const char* process : {"Copy", "WordWrap", "Clear", "NoSuchProcess"}) {
        const TState state = stateOf(process, nullptr);
        EXPECT_EQ(state.Enabled, HostTrue) << process;
        EXPECT_EQ(state.Checked, HostFalse) << process;
        EXPECT_EQ(state.Visible, HostTrue) << process;
    }
}

TEST_F(AbiServer, SettingsNoticeFromAnotherServerIsTracedToItsModule)
{
    TOtherModule other;
    TRecordingTextDocument sender(&other);
    TRecordingNotification notice(NotificationSettingsChanged, &sender);
    // Slot 4 is ReceiveNotification. The cast matters because the notice has two base interfaces,
    // and callSlot would otherwise pass the address of the whole object.
    callSlot<void>(module, 4, static_cast<INotification*>(&notice));
    EXPECT_EQ(notice.asked, (std::vector<std::string>{"QueryInterface", "GetCode", "GetDocument"}));
    // The module went from the notice to the document, from there to its module, and asked that
    // for its name once.
    EXPECT_EQ(other.nameQueries, 1);
    EXPECT_EQ(sender.references, 1);
}

TEST_F(AbiServer, OtherNoticesAreIgnored)
{
    TOtherModule other;
    TRecordingTextDocument sender(&other);
    TRecordingNotification renamed(NotificationFileNameChanged, &sender);
    callSlot<void>(module, 4, static_cast<INotification*>(&renamed));
    // The code is read before the document, so a notice of another kind ends there and the sender
    // is left alone.
    EXPECT_EQ(renamed.asked, (std::vector<std::string>{"QueryInterface", "GetCode"}));

    TRecordingNotification plain(NotificationSettingsChanged, &sender, false);
    callSlot<void>(module, 4, static_cast<INotification*>(&plain));
    // Without IDocumentNotification the module stops at its first question and does not even read
    // the code.
    EXPECT_EQ(plain.asked, std::vector<std::string>{"QueryInterface refused"});
    EXPECT_EQ(other.nameQueries, 0);
}

// Sends the same notice through the host instead of slot 4. The same three questions in the same
// order show that the host passed it on once.
TEST_F(AbiServer, HostBroadcastReachesTheModule)
{
    TOtherModule other;
    TRecordingTextDocument sender(&other);
    TRecordingNotification notice(NotificationSettingsChanged, &sender);
    session.client().BroadcastNotification(static_cast<INotification*>(&notice));
    EXPECT_EQ(notice.asked, (std::vector<std::string>{"QueryInterface", "GetCode", "GetDocument"}));
}

// The host cuts off the server name before the colon, ignoring its case, and the launcher gets the
// bare process name with the parameters unchanged.
TEST_F(AbiServer, HostRunsServerProcessesByPrefix)
{
    TRecordingTextDocument document;
    char parameters[32] = "NewLineNumber=4";
    EXPECT_EQ(session.client().RunProcess("TEXTEDIT:GotoLineNumber", parameters, sizeof parameters, &document.view),
              HostTrue);
    ASSERT_EQ(document.calls.size(), 1u);
    EXPECT_EQ(document.calls[0].Operation, "GotoLineNumber");
    EXPECT_EQ(document.calls[0].Parameters, "NewLineNumber=4");
}

}  // namespace
