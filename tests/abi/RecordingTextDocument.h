/*
 * Stands in for a text document by logging what it is asked to do and answering from fields the
 * test sets beforehand. Macros generate the process and state operations, which pass their own
 * name to a private helper; the helpers append to one log, calls, in the order the operations
 * arrive. Set stateAnswer, reply and fileName before the run, then read calls, loads, refreshes
 * and the counters after it. The view is a member of its document and refers back to it, and each
 * keeps its own reference count.
 */
#pragma once

// A text document as a foreign party builds it from the published interfaces
// alone: a document and its view, whose ITextCommands and ITextDocument
// operations record which operation was called and with what. No server code
// is involved, so a test that runs a process through the server's launcher
// sees exactly which slot the server called.

#include "server/TextCommands.h"

#include <cstring>
#include <string>
#include <vector>

// Declared ahead because the view refers to the document while the document contains the view by
// value, so the view's class has to be complete first.
class TRecordingTextDocument;

// Its lifetime is that of the document it sits in. The count never frees anything; it only shows
// whether callers balanced their references.
class TRecordingView final : public IServerDocumentView {
public:
    // Runs while the document is still being constructed, so it may only bind the reference and
    // must not call into the document.
    explicit TRecordingView(TRecordingTextDocument& document) : document(document) {}

    HRESULT QueryInterface(const TGUID& iid, void** object) override;
    int32_t AddRef() override { return ++references; }
    // Reaching zero deletes nothing, and one release too many shows as a count below the starting
    // value.
    int32_t Release() override { return --references; }
    void SetHolder(IExternalFormHolder*) override {}
    void AttachToHolder() override {}
    void DetachFromHolder() override {}
    void GetBounds(int32_t& left, int32_t& top, int32_t& width, int32_t& height) override { left = top = width = height = 0; }
    const char* GetCaption() override { return "Recording"; }
    TWindowHandle GetWindowHandle() override { return 0; }
    void HideForm() override {}
    void SetBounds(int32_t, int32_t, int32_t, int32_t) override {}
    void FocusForm() override {}
    void ShowForm() override {}
    int32_t IsPanel() override { return HostFalse; }
    const char* GetViewName() override { return "RecordingEditor"; }
    const char* GetDocumentKind() override { return "TEXT"; }
    void ReceiveNotification(INotification*) override {}
    // Defined after the document class, since its body calls a method of the document and needs
    // the complete type.
    IServerDocument* GetOwnerDocument() override;
    void ViewNoOp() override {}

    // Starts at one for the document's own hold. GetView raises it to 2 and the caller's Release
    // brings it back to 1.
    int32_t references = 1;

private:
    // Not counted, as the document contains this view and so outlives it; counting it would keep
    // the document's number from returning to 1.
    TRecordingTextDocument& document;
};

// Lives on the test's stack; reference counts are kept only to be checked.
class TRecordingTextDocument final : public IServerDocument, public ITextCommands, public ITextDocument {
public:
    // One logged call. Operation is the bare method name, such as "Copy". Parameters is a copy, so
    // it still shows the input after the caller's buffer has been overwritten. Capacity stays 0
    // for operations that take no buffer size.
    struct TCall {
        std::string Operation;
        std::string Parameters;
        int32_t Capacity = 0;
    };

    // `module` answers GetModule (borrowed; may be null).
    explicit TRecordingTextDocument(IServerModule* module = nullptr, bool offersTextCommands = true)
        : module(module), offersTextCommands(offersTextCommands)
    {
    }

    // Nothing in this class clears the log, so a test that runs several processes sees them all,
    // oldest first.
    std::vector<TCall> calls;
    // One count for all three interfaces: a reference taken through ITextCommands can be released
    // through IServerDocument.
    int32_t references = 1;
    // Calls of RefreshSettings, which are counted here and leave no entry in calls.
    int refreshes = 0;
    int loads = 0;
    // What every state operation writes into the flag it decides.
    int32_t stateAnswer = HostFalse;
    // A reply every process operation writes into its buffer when not empty.
    std::string reply;
    // GetFileName returns a pointer into this string, so changing it invalidates pointers handed
    // out earlier.
    std::string fileName;
    // Bound to this very object. A copied document would carry a view that still refers to the
    // original, so pass the document by reference.
    TRecordingView view{*this};

    HRESULT QueryInterface(const TGUID& iid, void** object) override
    {
        *object = nullptr;
        // IUnknown is answered through the IServerDocument base, so that repeated queries give the
        // same pointer. Each cast selects the base whose method table the caller expects.
        if (iid == IUnknown::IID || iid == IServerDocument::IID)
            *object = static_cast<IServerDocument*>(this);
        else if (iid == ITextCommands::IID && offersTextCommands)
            *object = static_cast<ITextCommands*>(this);
        else if (iid == ITextDocument::IID && offersTextCommands)
            *object = static_cast<ITextDocument*>(this);
        // With offersTextCommands false, both text interfaces end here: the caller gets null and
        // the count is unchanged.
        if (!*object)
            return E_NOINTERFACE;
        ++references;
        return S_OK;
    }
    int32_t AddRef() override { return ++references; }
    int32_t Release() override { return --references; }

    // IServerDocument: only what the tests read.
    void AddView(IServerDocumentView*) override {}
    void SetModified(int32_t) override {}
    void SetPrimaryTag(int32_t) override {}
    void SetSecondaryTag(int32_t) override {}
    void DocumentNoOp() override {}
    // Touches no file; it counts the request and reports success.
    int32_t LoadFromFile() override
    {
        ++loads;
        return HostTrue;
    }
    int32_t SaveToFile(const char*) override { return HostFalse; }
    int32_t IsUnmodified() override { return HostTrue; }
    // Agrees with GetView, which has a view at index 0 only.
    int32_t GetViewCount() override { return 1; }
    const char* GetFileName() override { return fileName.c_str(); }
    const char* SetFileName(const char*) override { return ""; }
    const char* GetKind() override { return "TEXT"; }
    int32_t GetModified() override { return HostFalse; }
    int32_t GetPrimaryTag() override { return 0; }
    int32_t GetSecondaryTag() override { return 0; }
    // The caller receives a reference of its own and has to release it. Without a module the
    // answer is null and nothing is counted.
    IServerModule* GetModule() override
    {
        if (module)
            module->AddRef();
        return module;
    }
    IServerDocumentView* GetView(int32_t index) override
    {
        // Any other index, negative ones included, gives null and takes no reference.
        if (index != 0)
            return nullptr;
        // Counted on behalf of the caller, who releases it.
        view.AddRef();
        return &view;
    }
    IServerDocumentView* FindView(const char*) override { return nullptr; }
    void NotifyViews(INotification*) override {}

    // ITextCommands
#define RECORD_PROCESS(name) \
    void name(char* parameters, int32_t capacity) override { recordProcess(#name, parameters, capacity); }
// The operation's name picks the flag to write: CopyState sets only *enabled, WordWrapState only
// *checked. The other flag, visible and both texts keep what the caller put there, so a caller
// that reads them must initialise them first.
#define RECORD_STATE(name) \
    void name(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible, char* text1, \
              char* text2) override \
    { \
        recordState(#name, parameters, answersChecked(#name) ? checked : enabled); \
    }
    // Each line becomes one override that logs its own name; Clear logs "Clear". Because of the
    // override keyword, a name that is not in the interface fails to compile.
    RECORD_PROCESS(Clear)
    RECORD_PROCESS(ClearLocationMark1)
    RECORD_PROCESS(ClearLocationMark10)
    RECORD_PROCESS(ClearLocationMark2)
    RECORD_PROCESS(ClearLocationMark3)
    RECORD_PROCESS(ClearLocationMark4)
    RECORD_PROCESS(ClearLocationMark5)
    RECORD_PROCESS(ClearLocationMark6)
    RECORD_PROCESS(ClearLocationMark7)
    RECORD_PROCESS(ClearLocationMark8)
    RECORD_PROCESS(ClearLocationMark9)
    RECORD_PROCESS(Copy)
    RECORD_PROCESS(CrossProbeChoose)
    RECORD_PROCESS(CrossProbeNotify)
    RECORD_PROCESS(Cut)
    RECORD_PROCESS(DeleteCharacter)
    RECORD_PROCESS(DeleteCharacterToLeft)
    RECORD_PROCESS(DeleteLine)
    RECORD_PROCESS(DeleteToBeginningOfWord)
    RECORD_PROCESS(DeleteToEndOfLine)
    RECORD_PROCESS(DeleteToEndOfWord)
    RECORD_PROCESS(DuplicateSelected)
    RECORD_PROCESS(EditSyntax)
    RECORD_PROCESS(ExecuteSystemCommand)
    RECORD_PROCESS(ExtendSelectionColumnOnePageDown)
    RECORD_PROCESS(ExtendSelectionColumnOnePageUp)
    RECORD_PROCESS(ExtendSelectionColumnOneWordLeft)
    RECORD_PROCESS(ExtendSelectionColumnOneWordRight)
    RECORD_PROCESS(ExtendSelectionColumnToBottomOfWindow)
    RECORD_PROCESS(ExtendSelectionColumnToFileBegin)
    RECORD_PROCESS(ExtendSelectionColumnToFileEnd)
    RECORD_PROCESS(ExtendSelectionColumnToLineBegin)
    RECORD_PROCESS(ExtendSelectionColumnToLineEnd)
    RECORD_PROCESS(ExtendSelectionColumnToTopOfWindow)
    RECORD_PROCESS(ExtendSelectionLeftOneCharacter)
    RECORD_PROCESS(ExtendSelectionLeftOneWord)
    RECORD_PROCESS(ExtendSelectionOneColumnDown)
    RECORD_PROCESS(ExtendSelectionOneColumnLeft)
    RECORD_PROCESS(ExtendSelectionOneColumnRight)
    RECORD_PROCESS(ExtendSelectionOneColumnUp)
    RECORD_PROCESS(ExtendSelectionOnePageDown)
    RECORD_PROCESS(ExtendSelectionRightOneCharacter)
    RECORD_PROCESS(ExtendSelectionRightOneWord)
    RECORD_PROCESS(ExtendSelectionToBeginningOfFile)
    RECORD_PROCESS(ExtendSelectionToBeginningOfLine)
    RECORD_PROCESS(ExtendSelectionToBottomOfWindow)
    RECORD_PROCESS(ExtendSelectionToEndOfFile)
    RECORD_PROCESS(ExtendSelectionToEndOfLine)
    RECORD_PROCESS(ExtendSelectionToOnePageUp)
    RECORD_PROCESS(ExtendSelectionToSameColumnOnNextLine)
    RECORD_PROCESS(ExtendSelectionToSameColumnOnPreviousLine)
    RECORD_PROCESS(ExtendSelectionToTopOfWindow)
    RECORD_PROCESS(Find)
    RECORD_PROCESS(FindAndReplace)
    RECORD_PROCESS(FindNext)
    RECORD_PROCESS(GetTextAt)
    RECORD_PROCESS(GotoLineNumber)
    RECORD_PROCESS(IndentTextBlock)
    RECORD_PROCESS(InsertLine)
    RECORD_PROCESS(InsertReturn)
    RECORD_PROCESS(InsertShiftTab)
    RECORD_PROCESS(InsertTab)
    RECORD_PROCESS(InsertText)
    RECORD_PROCESS(JumpLocationMark1)
    RECORD_PROCESS(JumpLocationMark10)
    RECORD_PROCESS(JumpLocationMark2)
    RECORD_PROCESS(JumpLocationMark3)
    RECORD_PROCESS(JumpLocationMark4)
    RECORD_PROCESS(JumpLocationMark5)
    RECORD_PROCESS(JumpLocationMark6)
    RECORD_PROCESS(JumpLocationMark7)
    RECORD_PROCESS(JumpLocationMark8)
    RECORD_PROCESS(JumpLocationMark9)
    RECORD_PROCESS(JumpToHelpTopicUnderCursor)
    RECORD_PROCESS(JumpToLineFromPanel)
    RECORD_PROCESS(MoveCursorDown)
    RECORD_PROCESS(MoveCursorLeft)
    RECORD_PROCESS(MoveCursorLeftOneWord)
    RECORD_PROCESS(MoveCursorRight)
    RECORD_PROCESS(MoveCursorRightOneWord)
    RECORD_PROCESS(MoveCursorToBeginningOfLine)
    RECORD_PROCESS(MoveCursorToBottomOfDocument)
    RECORD_PROCESS(MoveCursorToBottomOfWindow)
    RECORD_PROCESS(MoveCursorToEndOfLine)
    RECORD_PROCESS(MoveCursorToLastPosition)
    RECORD_PROCESS(MoveCursorToTopOfDocument)
    RECORD_PROCESS(MoveCursorToTopOfWindow)
    RECORD_PROCESS(MoveCursorUp)
    RECORD_PROCESS(OpenDocumentUnderCursor)
    RECORD_PROCESS(PageDown)
    RECORD_PROCESS(PageUp)
    RECORD_PROCESS(Paste)
    RECORD_PROCESS(PrintDocument)
    RECORD_PROCESS(QuoteSelected)
    RECORD_PROCESS(Redo)
    RECORD_PROCESS(ReloadTextFile)
    RECORD_PROCESS(ScrollDownOneLine)
    RECORD_PROCESS(ScrollUpOneLine)
    RECORD_PROCESS(SelectAll)
    RECORD_PROCESS(SelectLine)
    RECORD_PROCESS(SelectWord)
    RECORD_PROCESS(SetLocationMark1)
    RECORD_PROCESS(SetLocationMark10)
    RECORD_PROCESS(SetLocationMark2)
    RECORD_PROCESS(SetLocationMark3)
    RECORD_PROCESS(SetLocationMark4)
    RECORD_PROCESS(SetLocationMark5)
    RECORD_PROCESS(SetLocationMark6)
    RECORD_PROCESS(SetLocationMark7)
    RECORD_PROCESS(SetLocationMark8)
    RECORD_PROCESS(SetLocationMark9)
    RECORD_PROCESS(SetSelectedToLowerCase)
    RECORD_PROCESS(SetSelectedToUpperCase)
    RECORD_PROCESS(SetTextAt)
    RECORD_PROCESS(SetupPreferences)
    RECORD_PROCESS(SetupPrinter)
    RECORD_PROCESS(SetupLanguage)
    RECORD_PROCESS(SetWordToLowerCase)
    RECORD_PROCESS(SetWordToUpperCase)
    RECORD_PROCESS(ShowCodeTemplates)
    RECORD_PROCESS(ToggleAutoIndent)
    RECORD_PROCESS(ToggleInsertMode)
    RECORD_PROCESS(Undo)
    RECORD_PROCESS(UnindentTextBlock)
    RECORD_PROCESS(UpdateFoundInstanceList)
    RECORD_PROCESS(UpdateLocationMarks)
    RECORD_PROCESS(UpdateSearchListOnPanel)
    RECORD_PROCESS(WordWrap)
    RECORD_STATE(CopyState)
    RECORD_STATE(PasteState)
    RECORD_STATE(CutState)
    RECORD_STATE(UndoState)
    RECORD_STATE(RedoState)
    RECORD_STATE(WordWrapState)
    RECORD_STATE(ToggleInsertModeState)
    RECORD_STATE(ToggleAutoIndentState)
#undef RECORD_PROCESS
#undef RECORD_STATE
    TTextWindow* GetTextWindow() override { return record("GetTextWindow"); }
    // Logged with empty parameters and capacity 0; the null that record returns is dropped.
    void NoOperation() override { record("NoOperation"); }
    TTextWindow* GetTextWindowObject() override { return record("GetTextWindowObject"); }

    // ITextDocument
    int32_t GetLineCount() override { return 0; }
    // Leaves the caller's buffer as it was, without even a terminator.
    void GetLine(int32_t, char*, int32_t) override {}
    void SetLine(int32_t, const char*) override {}
    void SaveToNamedFile(const char*) override {}
    void SaveToIStream(IStream*) override {}
    void LoadFromIStream(IStream*) override {}
    void RefreshSettings() override { ++refreshes; }
    void BroadcastSettingsChanged() override {}

private:
    // Returns null so that the window getters can log and answer in one expression.
    TTextWindow* record(const char* operation)
    {
        calls.push_back({operation, {}, 0});
        return nullptr;
    }
    // The buffer carries parameters in and the reply out, so the input is logged before the reply
    // replaces it. With reply "Result=True" and capacity 5, the caller gets "Resu" and a
    // terminator.
    void recordProcess(const char* operation, char* parameters, int32_t capacity)
    {
        // A null pointer is logged as an empty string, so the log does not tell the two apart.
        calls.push_back({operation, parameters ? parameters : "", capacity});
        // An empty reply leaves the input in place. A capacity of 0 must be kept out, as the
        // terminator would land at index -1.
        if (!reply.empty() && parameters && capacity > 0) {
            // strncpy adds no terminator when the reply is too long, hence the explicit one in the
            // last byte.
            std::strncpy(parameters, reply.c_str(), capacity - 1);
            parameters[capacity - 1] = '\0';
        }
    }
    // The states of modes are check marks; the others enable their entries.
    static bool answersChecked(const char* operation)
    {
        // A further mode operation needs its name in this list too; otherwise its answer goes to
        // the enabled flag.
        for (const char* mode : {"WordWrapState", "ToggleInsertModeState", "ToggleAutoIndentState"})
            if (std::strcmp(operation, mode) == 0)
                return true;
        return false;
    }
    // Writes through decided without checking it, so callers must pass a real pointer for the flag
    // that the operation decides.
    void recordState(const char* operation, const char* parameters, int32_t* decided)
    {
        calls.push_back({operation, parameters ? parameters : "", 0});
        *decided = stateAnswer;
    }

    IServerModule* module;
    // Gates both text interfaces in QueryInterface; GetKind answers "TEXT" either way.
    bool offersTextCommands;
};

// One pointer serves all four ids, and the reference is counted on the view, not on its document.
// It is inline because several sources may include this header.
inline HRESULT TRecordingView::QueryInterface(const TGUID& iid, void** object)
{
    if (iid == IUnknown::IID || iid == IExternalForm::IID || iid == IServerView::IID || iid == IServerDocumentView::IID) {
        *object = static_cast<IServerDocumentView*>(this);
        ++references;
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

inline IServerDocument* TRecordingView::GetOwnerDocument()
{
    // The caller owns this reference; until it is released, the document's count stays one higher.
    document.AddRef();
    return &document;
}
