/*
 * Binds process names to ITextCommands operations and turns them into handlers the host can call.
 * A constexpr table pairs a name with a pointer to member and, for some processes, a state
 * pointer; RegisterTextProcesses walks it and hands a command handler and a state handler per
 * entry to the callback. A handler made from the table keeps nothing but its operation: at call
 * time it goes from the view to the owner document, asks that for ITextCommands and calls through
 * the member pointer. A view without such a document turns the call into nothing.
 */
#include "server/ProcessTable.h"

#include "framework/InterfacePtr.h"
#include "framework/ParameterList.h"
#include "platform/vcl/TextEncoding.h"
#include "view/TextWindow.h"

#include <cstring>

namespace {

// Each entry names its operation once, so name and operation cannot drift.
#define PROCESS(name) TProcessEntry{#name, &ITextCommands::name, nullptr}
// WITH_STATE(Copy) expands to {"Copy", &ITextCommands::Copy, &ITextCommands::CopyState}, so an
// operation without a matching State member fails to compile here.
#define WITH_STATE(name) TProcessEntry{#name, &ITextCommands::name, &ITextCommands::name##State}

// In registration order.
constexpr TProcessEntry processTable[] = {
    PROCESS(Clear),
    PROCESS(ClearLocationMark1),
    PROCESS(ClearLocationMark10),
    PROCESS(ClearLocationMark2),
    PROCESS(ClearLocationMark3),
    PROCESS(ClearLocationMark4),
    PROCESS(ClearLocationMark5),
    PROCESS(ClearLocationMark6),
    PROCESS(ClearLocationMark7),
    PROCESS(ClearLocationMark8),
    PROCESS(ClearLocationMark9),
    WITH_STATE(Copy),
    PROCESS(CrossProbeChoose),
    PROCESS(CrossProbeNotify),
    WITH_STATE(Cut),
    PROCESS(DeleteCharacter),
    PROCESS(DeleteCharacterToLeft),
    PROCESS(DeleteLine),
    PROCESS(DeleteToBeginningOfWord),
    PROCESS(DeleteToEndOfLine),
    PROCESS(DeleteToEndOfWord),
    PROCESS(DuplicateSelected),
    PROCESS(EditSyntax),
    PROCESS(ExecuteSystemCommand),
    PROCESS(ExtendSelectionLeftOneCharacter),
    PROCESS(ExtendSelectionLeftOneWord),
    PROCESS(ExtendSelectionOneColumnDown),
    PROCESS(ExtendSelectionOneColumnLeft),
    PROCESS(ExtendSelectionOneColumnRight),
    PROCESS(ExtendSelectionOneColumnUp),
    PROCESS(ExtendSelectionOnePageDown),
    PROCESS(ExtendSelectionRightOneCharacter),
    PROCESS(ExtendSelectionRightOneWord),
    PROCESS(ExtendSelectionToBeginningOfFile),
    PROCESS(ExtendSelectionToBeginningOfLine),
    PROCESS(ExtendSelectionToBottomOfWindow),
    PROCESS(ExtendSelectionToEndOfFile),
    PROCESS(ExtendSelectionToEndOfLine),
    PROCESS(ExtendSelectionToOnePageUp),
    PROCESS(ExtendSelectionColumnOnePageDown),
    PROCESS(ExtendSelectionColumnOnePageUp),
    PROCESS(ExtendSelectionColumnOneWordLeft),
    PROCESS(ExtendSelectionColumnOneWordRight),
    PROCESS(ExtendSelectionColumnToFileBegin),
    PROCESS(ExtendSelectionColumnToFileEnd),
    PROCESS(ExtendSelectionColumnToLineBegin),
    PROCESS(ExtendSelectionColumnToLineEnd),
    PROCESS(ExtendSelectionColumnToBottomOfWindow),
    PROCESS(ExtendSelectionColumnToTopOfWindow),
    PROCESS(ExtendSelectionToSameColumnOnNextLine),
    PROCESS(ExtendSelectionToSameColumnOnPreviousLine),
    PROCESS(ExtendSelectionToTopOfWindow),
    PROCESS(Find),
    PROCESS(FindAndReplace),
    PROCESS(FindNext),
    PROCESS(GetTextAt),
    PROCESS(GotoLineNumber),
    PROCESS(IndentTextBlock),
    PROCESS(InsertLine),
    PROCESS(InsertReturn),
    PROCESS(InsertShiftTab),
    PROCESS(InsertTab),
    PROCESS(InsertText),
    PROCESS(JumpLocationMark1),
    PROCESS(JumpLocationMark10),
    PROCESS(JumpLocationMark2),
    PROCESS(JumpLocationMark3),
    PROCESS(JumpLocationMark4),
    PROCESS(JumpLocationMark5),
    PROCESS(JumpLocationMark6),
    PROCESS(JumpLocationMark7),
    PROCESS(JumpLocationMark8),
    PROCESS(JumpLocationMark9),
    PROCESS(JumpToHelpTopicUnderCursor),
    PROCESS(JumpToLineFromPanel),
    PROCESS(MoveCursorDown),
    PROCESS(MoveCursorLeft),
    PROCESS(MoveCursorLeftOneWord),
    PROCESS(MoveCursorRight),
    PROCESS(MoveCursorRightOneWord),
    PROCESS(MoveCursorToBeginningOfLine),
    PROCESS(MoveCursorToBottomOfDocument),
    PROCESS(MoveCursorToBottomOfWindow),
    PROCESS(MoveCursorToEndOfLine),
    PROCESS(MoveCursorToLastPosition),
    PROCESS(MoveCursorToTopOfDocument),
    PROCESS(MoveCursorToTopOfWindow),
    PROCESS(MoveCursorUp),
    PROCESS(OpenDocumentUnderCursor),
    PROCESS(PageDown),
    PROCESS(PageUp),
    WITH_STATE(Paste),
    PROCESS(PrintDocument),
    PROCESS(QuoteSelected),
    WITH_STATE(Redo),
    PROCESS(ReloadTextFile),
    PROCESS(ScrollDownOneLine),
    PROCESS(ScrollUpOneLine),
    PROCESS(SelectAll),
    PROCESS(SelectLine),
    PROCESS(SelectWord),
    PROCESS(SetLocationMark1),
    PROCESS(SetLocationMark10),
    PROCESS(SetLocationMark2),
    PROCESS(SetLocationMark3),
    PROCESS(SetLocationMark4),
    PROCESS(SetLocationMark5),
    PROCESS(SetLocationMark6),
    PROCESS(SetLocationMark7),
    PROCESS(SetLocationMark8),
    PROCESS(SetLocationMark9),
    PROCESS(SetSelectedToLowerCase),
    PROCESS(SetSelectedToUpperCase),
    PROCESS(SetTextAt),
    PROCESS(SetupPreferences),
    PROCESS(SetupPrinter),
    PROCESS(SetupLanguage),
    PROCESS(SetWordToLowerCase),
    PROCESS(SetWordToUpperCase),
    PROCESS(ShowCodeTemplates),
    WITH_STATE(ToggleAutoIndent),
    WITH_STATE(ToggleInsertMode),
    WITH_STATE(Undo),
    PROCESS(UnindentTextBlock),
    PROCESS(UpdateFoundInstanceList),
    PROCESS(UpdateLocationMarks),
    PROCESS(UpdateSearchListOnPanel),
    WITH_STATE(WordWrap),
};

#undef PROCESS
#undef WITH_STATE

// Catches an entry added or dropped without the same change to the constant in the header. It
// compares the count alone, not the names or their order.
static_assert(std::size(processTable) == TextProcessCount);

// Operations read their parameters as zero-terminated text. A caller that
// gives no buffer gets an empty one; text that fills its whole buffer is cut
// at the last byte rather than read past it.
void terminateWithinCapacity(char* parameters, int32_t capacity)
{
    // Capacity must be at least 1: a negative value would become a huge size_t, and zero would put
    // the write below in front of the buffer. With capacity 4 and the bytes "abcd" no terminator
    // is found and the text becomes "abc"; a terminator within the capacity leaves the buffer
    // untouched.
    if (!std::memchr(parameters, '\0', static_cast<std::size_t>(capacity)))
        parameters[capacity - 1] = '\0';
}

// Reopen As: its entry of the document's encoding is checked. A state that
// is no slot of ITextCommands, whose order the plug-in ABI fixes.
void ReloadTextFileState(IServerDocumentView* view, const char* parameters, int32_t*, int32_t* checked, int32_t*,
                         char*, char*)
{
    // This pointer stays in scope to the end, so the document's interface is held while the raw
    // window pointer is in use.
    const auto commands = TextCommandsOfView(view);
    const TTextWindow* window = commands ? commands->GetTextWindowObject() : nullptr;
    if (!window)
        return;
    const std::optional<TTextEncoding> encoding = EncodingNamed(ParameterValue(parameters, "Encoding"));
    // The flag pointer may be null, and a name that yields no encoding leaves the caller's value
    // alone rather than clearing it.
    if (checked && encoding)
        *checked = ToHostBool(*encoding == window->Source().Encoding());
}

// A state operation in the table wins; the name is looked at only for entries that have none.
TStateHandler StateHandlerOf(const TProcessEntry& entry)
{
    if (entry.StateOperation)
        return MakeStateHandler(entry.StateOperation);
    // The string_view makes this a comparison of text; == on two const char* would compare
    // addresses.
    return std::string_view(entry.Name) == "ReloadTextFile" ? TStateHandler(ReloadTextFileState) : nullptr;
}

}  // namespace

// The span refers to a static array, so it stays valid for the whole run and callers may keep it.
std::span<const TProcessEntry> ProcessTable()
{
    return processTable;
}

TInterfacePtr<ITextCommands> TextCommandsOfView(IServerDocumentView* view)
{
    if (!view)
        return {};
    // The document pointer is a temporary that ends with this statement. Callers hold the separate
    // interface pointer that the query returns.
    return TInterfacePtr<IServerDocument>::adopt(view->GetOwnerDocument()).query<ITextCommands>();
}

// The handler captures the operation, not a view or a document, so one registration serves all
// documents and the target is chosen anew at each call.
TProcessHandler MakeProcessHandler(TTextProcessOperation operation)
{
    return [operation](IServerDocumentView* view, char* parameters, int32_t capacity) {
        const auto commands = TextCommandsOfView(view);
        if (!commands)
            return;
        // From here on the buffer's own data and capacity replace the raw arguments. This has to
        // precede the termination step, which needs at least one byte to write to.
        const TProcessBuffer buffer(parameters, capacity);
        terminateWithinCapacity(buffer.Data(), buffer.Capacity());
        (commands.get()->*operation)(buffer.Data(), buffer.Capacity());
    };
}

TStateHandler MakeStateHandler(TTextStateOperation operation)
{
    // A null member pointer has to be stopped here, because calling through it later is undefined
    // behaviour, while an empty handler can be tested for.
    if (!operation)
        return nullptr;
    // Null parameter text becomes "", and the flag and text pointers pass through unchanged.
    // Without a text document none of them is written, so the caller's starting values stand.
    return [operation](IServerDocumentView* view, const char* parameters, int32_t* enabled, int32_t* checked,
                       int32_t* visible, char* text1, char* text2) {
        if (const auto commands = TextCommandsOfView(view))
            (commands.get()->*operation)(parameters ? parameters : "", enabled, checked, visible, text1, text2);
    };
}

void RegisterTextProcesses(const TRegisterCommand& registerCommand)
{
    // The callback runs once per entry and gets the bare name, without the "TextEdit:" prefix.
    for (const TProcessEntry& entry : ProcessTable())
        registerCommand(entry.Name, MakeProcessHandler(entry.Operation), StateHandlerOf(entry));
}
