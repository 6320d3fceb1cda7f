// The process table: registration order, and that every process handler
// goes view -> owner document -> the ITextCommands operation of its name.

#include "abi/RecordingTextDocument.h"
#include "server/ProcessTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The expected order, compared position by position. It is not plain alphabetical order: mark 10
// stands before mark 2, and ExtendSelectionToOnePageUp before the ExtendSelectionColumn names.
// Don't sort it; a new process goes at the same place here as in the table.
const char* const registrationOrder[] = {
    "Clear", "ClearLocationMark1", "ClearLocationMark10", "ClearLocationMark2", "ClearLocationMark3",
    "ClearLocationMark4", "ClearLocationMark5", "ClearLocationMark6", "ClearLocationMark7",
    "ClearLocationMark8", "ClearLocationMark9", "Copy", "CrossProbeChoose", "CrossProbeNotify", "Cut",
    "DeleteCharacter", "DeleteCharacterToLeft", "DeleteLine", "DeleteToBeginningOfWord", "DeleteToEndOfLine",
    "DeleteToEndOfWord", "DuplicateSelected", "EditSyntax", "ExecuteSystemCommand",
    "ExtendSelectionLeftOneCharacter", "ExtendSelectionLeftOneWord", "ExtendSelectionOneColumnDown",
    "ExtendSelectionOneColumnLeft", "ExtendSelectionOneColumnRight", "ExtendSelectionOneColumnUp",
    "ExtendSelectionOnePageDown", "ExtendSelectionRightOneCharacter", "ExtendSelectionRightOneWord",
    "ExtendSelectionToBeginningOfFile", "ExtendSelectionToBeginningOfLine", "ExtendSelectionToBottomOfWindow",
    "ExtendSelectionToEndOfFile", "ExtendSelectionToEndOfLine", "ExtendSelectionToOnePageUp",
    "ExtendSelectionColumnOnePageDown", "ExtendSelectionColumnOnePageUp", "ExtendSelectionColumnOneWordLeft",
    "ExtendSelectionColumnOneWordRight", "ExtendSelectionColumnToFileBegin", "ExtendSelectionColumnToFileEnd",
    "ExtendSelectionColumnToLineBegin", "ExtendSelectionColumnToLineEnd",
    "ExtendSelectionColumnToBottomOfWindow", "ExtendSelectionColumnToTopOfWindow",
    "ExtendSelectionToSameColumnOnNextLine", "ExtendSelectionToSameColumnOnPreviousLine",
    "ExtendSelectionToTopOfWindow", "Find", "FindAndReplace", "FindNext", "GetTextAt", "GotoLineNumber",
    "IndentTextBlock", "InsertLine", "InsertReturn", "InsertShiftTab", "InsertTab", "InsertText",
    "JumpLocationMark1", "JumpLocationMark10", "JumpLocationMark2", "JumpLocationMark3", "JumpLocationMark4",
    "JumpLocationMark5", "JumpLocationMark6", "JumpLocationMark7", "JumpLocationMark8", "JumpLocationMark9",
    "JumpToHelpTopicUnderCursor", "JumpToLineFromPanel", "MoveCursorDown", "MoveCursorLeft",
    "MoveCursorLeftOneWord", "MoveCursorRight", "MoveCursorRightOneWord", "MoveCursorToBeginningOfLine",
    "MoveCursorToBottomOfDocument", "MoveCursorToBottomOfWindow", "MoveCursorToEndOfLine",
    "MoveCursorToLastPosition", "MoveCursorToTopOfDocument", "MoveCursorToTopOfWindow", "MoveCursorUp",
    "OpenDocumentUnderCursor", "PageDown", "PageUp", "Paste", "PrintDocument", "QuoteSelected", "Redo",
    "ReloadTextFile", "ScrollDownOneLine", "ScrollUpOneLine", "SelectAll", "SelectLine", "SelectWord",
    "SetLocationMark1", "SetLocationMark10", "SetLocationMark2", "SetLocationMark3", "SetLocationMark4",
    "SetLocationMark5", "SetLocationMark6", "SetLocationMark7", "SetLocationMark8", "SetLocationMark9",
    "SetSelectedToLowerCase", "SetSelectedToUpperCase", "SetTextAt", "SetupPreferences", "SetupPrinter",
    "SetupLanguage", "SetWordToLowerCase", "SetWordToUpperCase", "ShowCodeTemplates", "ToggleAutoIndent",
    "ToggleInsertMode", "Undo", "UnindentTextBlock", "UpdateFoundInstanceList", "UpdateLocationMarks",
    "UpdateSearchListOnPanel", "WordWrap",
};

// A process that gains or loses a state handler has to be changed here too, as the test checks
// both directions.
const std::set<std::string> processesWithState = {"Copy", "Cut", "Paste", "Undo", "Redo", "WordWrap",
                                                   "ToggleAutoIndent", "ToggleInsertMode", "ReloadTextFile"};

struct TRegistration {
    std::string Name;
    TProcessHandler Handler;
    TStateHandler StateHandler;
};

// Runs the real registration with a callback that collects instead of passing on to a host. The
// callback refers to the local result, so it must be called before RegisterTextProcesses returns
// and not be kept.
std::vector<TRegistration> registrations()
{
    std::vector<TRegistration> result;
    RegisterTextProcesses([&result](const std::string& name, TProcessHandler handler, TStateHandler stateHandler) {
        result.push_back({name, std::move(handler), std::move(stateHandler)});
    });
    return result;
}

TEST(ProcessTable, RegistersEveryProcessOnceInOrder)
{
    const auto registered = registrations();
    // Stops the test on a different count, since the loop uses one index for both lists.
    ASSERT_EQ(registered.size(), std::size(registrationOrder));
    for (size_t index = 0; index < registered.size(); ++index) {
        EXPECT_EQ(registered[index].Name, registrationOrder[index]) << "position " << index;
        EXPECT_TRUE(registered[index].Handler) << registered[index].Name;
        // Compares two truth values, so a missing state handler fails as well as one that should
        // not be there.
        EXPECT_EQ(static_cast<bool>(registered[index].StateHandler), processesWithState.count(registered[index].Name) == 1)
            << registered[index].Name;
    }
}

class ProcessHandlers : public testing::Test {
protected:
    TRecordingTextDocument document;
};

TEST_F(ProcessHandlers, EachReachesTheOperationOfItsName)
{
    for (const TRegistration& registration : registrations()) {
        document.calls.clear();
        // Made anew for each handler, since an operation may write its reply into it. The capacity
        // passed is the full 32 bytes, not the 8 characters of the text, and has to arrive
        // unchanged.
        char parameters[32] = "Text=abc";
        registration.Handler(&document.view, parameters, sizeof parameters);
        // Exactly one call is required, so a handler that reaches a second operation fails too.
        // The check also guards the index below.
        ASSERT_EQ(document.calls.size(), 1u) << registration.Name;
        EXPECT_EQ(document.calls[0].Operation, registration.Name);
        EXPECT_EQ(document.calls[0].Parameters, "Text=abc");
        EXPECT_EQ(document.calls[0].Capacity, 32);
    }
    // Every reference the handlers took was given back.
    EXPECT_EQ(document.references, 1);
    // The remaining reference is the starting one. The count runs over the whole table, so one
    // handler that forgets a release is enough to fail.
    EXPECT_EQ(document.view.references, 1);
}

// ReloadTextFile's state is no operation of the document: it reads the
// window's encoding (see the document tests).
TEST_F(ProcessHandlers, StateHandlersReachTheirStateOperations)
{
    for (const TRegistration& registration : registrations()) {
        if (!registration.StateHandler || registration.Name == "ReloadTextFile")
            continue;
        document.calls.clear();
        // The outputs start as HostTrue and the document answers HostFalse, so the one that
        // changes shows where the answer was written.
        int32_t enabled = HostTrue, checked = HostTrue, visible = HostTrue;
        char text1[8] = "", text2[8] = "";
        document.stateAnswer = HostFalse;
        registration.StateHandler(&document.view, "Limit=Margin", &enabled, &checked, &visible, text1, text2);
        ASSERT_EQ(document.calls.size(), 1u) << registration.Name;
        EXPECT_EQ(document.calls[0].Operation, registration.Name + "State");
        EXPECT_EQ(document.calls[0].Parameters, "Limit=Margin");
        // The recording document answers the modes in Checked, the rest in Enabled.
        const bool isWordWrap = registration.Name == "WordWrap" || registration.Name == "ToggleAutoIndent" ||
                                registration.Name == "ToggleInsertMode";
        // Despite its name the flag also covers the two toggles. For WordWrap, Enabled stays
        // HostTrue and Checked turns HostFalse; for Copy it is the other way round.
        EXPECT_EQ(enabled, isWordWrap ? HostTrue : HostFalse) << registration.Name;
        EXPECT_EQ(checked, isWordWrap ? HostFalse : HostTrue) << registration.Name;
        // No state handler run here touches Visible.
        EXPECT_EQ(visible, HostTrue);
    }
}

// Whatever buffer the caller gives, the operation reads text that ends
// inside it; the recording document reads up to the terminator.
TEST_F(ProcessHandlers, OperationsGetTextThatEndsInsideTheBuffer)
{
    // Built directly from the member function, without the table, as the handling of the buffer
    // belongs to the handler and not to one process.
    const TProcessHandler handler = MakeProcessHandler(&ITextCommands::InsertText);

    // Eight characters with no terminator. The handler must end the text inside the buffer, so the
    // last character gives way and seven are read, while the capacity stays 8.
    std::vector<char> full(8, 'x');
    handler(&document.view, full.data(), static_cast<int32_t>(full.size()));
    ASSERT_EQ(document.calls.size(), 1u);
    EXPECT_EQ(document.calls[0].Parameters, "xxxxxxx");
    EXPECT_EQ(document.calls[0].Capacity, 8);

    // Without a buffer the given capacity of 16 means nothing. The operation gets an empty text
    // with room for its terminator only, so it never has to deal with a null pointer.
    handler(&document.view, nullptr, 16);
    ASSERT_EQ(document.calls.size(), 2u);
    EXPECT_EQ(document.calls[1].Parameters, "");
    EXPECT_EQ(document.calls[1].Capacity, 1);
}

// Without a capacity the text is still read: the operation gets a private
// copy, and the caller's buffer keeps its text whatever is replied.
TEST_F(ProcessHandlers, ATextWithoutCapacityIsPassedOnReadOnly)
{
    const TProcessHandler handler = MakeProcessHandler(&ITextCommands::WordWrap);
    // Zero and a negative capacity are treated alike.
    for (const int32_t capacity : {0, -5}) {
        document.calls.clear();
        char parameters[] = "Limit=Margin";
        handler(&document.view, parameters, capacity);
        ASSERT_EQ(document.calls.size(), 1u);
        EXPECT_EQ(document.calls[0].Parameters, "Limit=Margin");
        // The copy is as large as the text with its terminator, 12 + 1 = 13, so the operation
        // never sees the capacity of 0 or -5.
        EXPECT_EQ(document.calls[0].Capacity, static_cast<int32_t>(sizeof parameters));
        EXPECT_STREQ(parameters, "Limit=Margin");
    }
}

TEST_F(ProcessHandlers, DoNothingWithoutViewOrTextDocument)
{
    // Its view leads to an owner document that does not offer the text commands, the second way,
    // besides a null view, in which a handler finds nothing to act on.
    TRecordingTextDocument notText(nullptr, false);
    for (const TRegistration& registration : registrations()) {
        char parameters[8] = "";
        registration.Handler(nullptr, parameters, sizeof parameters);
        registration.Handler(&notText.view, parameters, sizeof parameters);
        if (registration.StateHandler) {
            // 5 is only a marker: it has to be still there afterwards, which shows that the
            // handler left the outputs alone instead of answering with a default.
            int32_t enabled = 5, checked = 5, visible = 5;
            registration.StateHandler(nullptr, "", &enabled, &checked, &visible, parameters, parameters);
            registration.StateHandler(&notText.view, "", &enabled, &checked, &visible, parameters, parameters);
            EXPECT_EQ(enabled, 5);
            EXPECT_EQ(checked, 5);
        }
    }
    EXPECT_TRUE(notText.calls.empty());
    // Asking the document for its commands must not leave a reference behind, even when the answer
    // is no.
    EXPECT_EQ(notText.references, 1);
}

}  // namespace
