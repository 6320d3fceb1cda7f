/*
 * Maps each text command to the object that does the work. Most commands are one line that names
 * an operation, and a private helper runs it if the window still exists. The helper shows where a
 * command lands: edit, move and extend reach the memo source, onWindow the text window, and link
 * the debugger link. Commands that read arguments, take several steps or give an answer have
 * bodies of their own in the source file. The object keeps nothing but a reference to its
 * document, so what commands change lives in the window, the model or the global preferences.
 */
#pragma once

#include "platform/memo/MemoSource.h"
#include "server/TextCommands.h"
#include "view/TextWindow.h"

#include <cstdint>

// Only declared, because the document's header includes this one for its command member; including
// it here would make a circle.
class TTextDocument;

// The text document's ITextCommands: the operation of every text process
// and the state operations, each on the document's window and model. Once
// the window has gone every operation does nothing, and a state operation
// answers disabled. The document hands it out for ITextCommands and counts
// its references.
class TTextDocumentCommands final : public ITextCommands {
public:
    // Runs while the document is still being constructed, since the object is one of its members.
    // It may therefore bind the reference but must not call the document.
    explicit TTextDocumentCommands(TTextDocument& document) : document_(document) {}
    // The address of the document's own command object is what callers receive as ITextCommands,
    // so a copy would be a second object that nobody is handed.
    TTextDocumentCommands(const TTextDocumentCommands&) = delete;
    TTextDocumentCommands& operator=(const TTextDocumentCommands&) = delete;

    // These three go to the document. The object is a member and never deletes itself: it ends
    // together with the document that contains it.
    HRESULT QueryInterface(const TGUID& iid, void** object) override;
    int32_t AddRef() override;
    int32_t Release() override;

    // --- edits, moves and selections of the text storage ---
    void Clear(char*, int32_t) override { edit(&TMemoSource::Clear); }
    // The unnamed arguments belong to the signature that all commands share; the commands here
    // have no use for them.
    void Copy(char*, int32_t) override { edit(&TMemoSource::Copy); }
    void Cut(char*, int32_t) override { edit(&TMemoSource::Cut); }
    void Paste(char*, int32_t) override { edit(&TMemoSource::Paste); }
    void DeleteCharacter(char*, int32_t) override { edit(&TMemoSource::DeleteCharacter); }
    void DeleteCharacterToLeft(char*, int32_t) override { edit(&TMemoSource::DeleteCharacterToLeft); }
    void DeleteLine(char*, int32_t) override { edit(&TMemoSource::DeleteLine); }
    void DeleteToBeginningOfWord(char*, int32_t) override { edit(&TMemoSource::DeleteToBeginningOfWord); }
    void DeleteToEndOfLine(char*, int32_t) override { edit(&TMemoSource::DeleteToEndOfLine); }
    void DeleteToEndOfWord(char*, int32_t) override { edit(&TMemoSource::DeleteToEndOfWord); }
    void DuplicateSelected(char*, int32_t) override { edit(&TMemoSource::DuplicateSelected); }
    void IndentTextBlock(char*, int32_t) override { edit(&TMemoSource::IndentTextBlock); }
    void UnindentTextBlock(char*, int32_t) override { edit(&TMemoSource::UnindentTextBlock); }
    void InsertLine(char*, int32_t) override { edit(&TMemoSource::InsertLine); }
    void InsertReturn(char*, int32_t) override { edit(&TMemoSource::InsertReturn); }
    void InsertShiftTab(char*, int32_t) override { edit(&TMemoSource::InsertShiftTab); }
    void InsertTab(char*, int32_t) override { edit(&TMemoSource::InsertTab); }
    void QuoteSelected(char*, int32_t) override { edit(&TMemoSource::QuoteSelected); }
    // Despite the helper's name, selecting and scrolling pass through it as well: what counts is
    // that the operation takes no arguments and returns nothing.
    void SelectAll(char*, int32_t) override { edit(&TMemoSource::SelectAll); }
    void SelectWord(char*, int32_t) override { edit(&TMemoSource::SelectWord); }
    void SetSelectedToLowerCase(char*, int32_t) override { edit(&TMemoSource::SetSelectedToLowerCase); }
    void SetSelectedToUpperCase(char*, int32_t) override { edit(&TMemoSource::SetSelectedToUpperCase); }
    void SetWordToLowerCase(char*, int32_t) override { edit(&TMemoSource::SetWordToLowerCase); }
    void SetWordToUpperCase(char*, int32_t) override { edit(&TMemoSource::SetWordToUpperCase); }
    void ScrollDownOneLine(char*, int32_t) override { edit(&TMemoSource::ScrollDownOneLine); }
    void ScrollUpOneLine(char*, int32_t) override { edit(&TMemoSource::ScrollUpOneLine); }
    // Left is a memo source operation of its own, whereas right, up and down go through MoveCaret
    // with a TCaretMove value.
    void MoveCursorLeft(char*, int32_t) override { edit(&TMemoSource::MoveCursorLeft); }
    // The same split holds for selecting: one character to the left has its own operation, one to
    // the right goes through ExtendSelection.
    void ExtendSelectionLeftOneCharacter(char*, int32_t) override { edit(&TMemoSource::ExtendSelectionLeftOneCharacter); }

    // From here on a command only chooses a target, and MoveCaret works out the position.
    void MoveCursorDown(char*, int32_t) override { move(TCaretMove::Down); }
    void MoveCursorUp(char*, int32_t) override { move(TCaretMove::Up); }
    void MoveCursorRight(char*, int32_t) override { move(TCaretMove::Right); }
    void MoveCursorLeftOneWord(char*, int32_t) override { move(TCaretMove::LeftOneWord); }
    void MoveCursorRightOneWord(char*, int32_t) override { move(TCaretMove::RightOneWord); }
    void MoveCursorToBeginningOfLine(char*, int32_t) override { move(TCaretMove::LineBegin); }
    void MoveCursorToEndOfLine(char*, int32_t) override { move(TCaretMove::LineEnd); }
    void MoveCursorToTopOfDocument(char*, int32_t) override { move(TCaretMove::FileBegin); }
    void MoveCursorToBottomOfDocument(char*, int32_t) override { move(TCaretMove::FileEnd); }
    // Ends at the same place as MoveCursorToBottomOfDocument, since both pass FileEnd.
    void MoveCursorToLastPosition(char*, int32_t) override { move(TCaretMove::FileEnd); }
    void MoveCursorToTopOfWindow(char*, int32_t) override { move(TCaretMove::WindowTop); }
    void MoveCursorToBottomOfWindow(char*, int32_t) override { move(TCaretMove::WindowBottom); }
    void PageUp(char*, int32_t) override { move(TCaretMove::PageUp); }
    void PageDown(char*, int32_t) override { move(TCaretMove::PageDown); }

    // Selecting uses the same targets as moving; the second argument sets the kind of selection,
    // stStream for this group.
    void ExtendSelectionRightOneCharacter(char*, int32_t) override { extend(TCaretMove::Right, stStream); }
    void ExtendSelectionLeftOneWord(char*, int32_t) override { extend(TCaretMove::LeftOneWord, stStream); }
    void ExtendSelectionRightOneWord(char*, int32_t) override { extend(TCaretMove::RightOneWord, stStream); }
    void ExtendSelectionToBeginningOfLine(char*, int32_t) override { extend(TCaretMove::LineBegin, stStream); }
    void ExtendSelectionToEndOfLine(char*, int32_t) override { extend(TCaretMove::LineEnd, stStream); }
    void ExtendSelectionToBeginningOfFile(char*, int32_t) override { extend(TCaretMove::FileBegin, stStream); }
    void ExtendSelectionToEndOfFile(char*, int32_t) override { extend(TCaretMove::FileEnd, stStream); }
    void ExtendSelectionToTopOfWindow(char*, int32_t) override { extend(TCaretMove::WindowTop, stStream); }
    void ExtendSelectionToBottomOfWindow(char*, int32_t) override { extend(TCaretMove::WindowBottom, stStream); }
    void ExtendSelectionToOnePageUp(char*, int32_t) override { extend(TCaretMove::PageUp, stStream); }
    void ExtendSelectionOnePageDown(char*, int32_t) override { extend(TCaretMove::PageDown, stStream); }
    // The previous line in the same column is simply an Up move, and the next line a Down move.
    void ExtendSelectionToSameColumnOnPreviousLine(char*, int32_t) override { extend(TCaretMove::Up, stStream); }
    void ExtendSelectionToSameColumnOnNextLine(char*, int32_t) override { extend(TCaretMove::Down, stStream); }
    // The column group repeats the targets with stColumn. Here left does go through
    // ExtendSelection, unlike its stream counterpart.
    void ExtendSelectionOneColumnLeft(char*, int32_t) override { extend(TCaretMove::Left, stColumn); }
    void ExtendSelectionOneColumnRight(char*, int32_t) override { extend(TCaretMove::Right, stColumn); }
    void ExtendSelectionOneColumnUp(char*, int32_t) override { extend(TCaretMove::Up, stColumn); }
    void ExtendSelectionOneColumnDown(char*, int32_t) override { extend(TCaretMove::Down, stColumn); }
    void ExtendSelectionColumnOneWordLeft(char*, int32_t) override { extend(TCaretMove::LeftOneWord, stColumn); }
    void ExtendSelectionColumnOneWordRight(char*, int32_t) override { extend(TCaretMove::RightOneWord, stColumn); }
    void ExtendSelectionColumnToLineBegin(char*, int32_t) override { extend(TCaretMove::LineBegin, stColumn); }
    void ExtendSelectionColumnToLineEnd(char*, int32_t) override { extend(TCaretMove::LineEnd, stColumn); }
    void ExtendSelectionColumnToFileBegin(char*, int32_t) override { extend(TCaretMove::FileBegin, stColumn); }
    void ExtendSelectionColumnToFileEnd(char*, int32_t) override { extend(TCaretMove::FileEnd, stColumn); }
    void ExtendSelectionColumnToTopOfWindow(char*, int32_t) override { extend(TCaretMove::WindowTop, stColumn); }
    void ExtendSelectionColumnToBottomOfWindow(char*, int32_t) override { extend(TCaretMove::WindowBottom, stColumn); }
    void ExtendSelectionColumnOnePageUp(char*, int32_t) override { extend(TCaretMove::PageUp, stColumn); }
    void ExtendSelectionColumnOnePageDown(char*, int32_t) override { extend(TCaretMove::PageDown, stColumn); }

    // This one works on the model, and Undo and Redo also switch the mouse cursor, so none of the
    // three fits a one-line forward.
    void SelectLine(char*, int32_t) override;
    void Undo(char*, int32_t) override;
    void Redo(char*, int32_t) override;
    void InsertText(char* parameters, int32_t capacity) override;
    // The buffer carries the request in and the answer out, so the caller must give its full
    // capacity and copy the request first if it is needed later.
    void GetTextAt(char* parameters, int32_t capacity) override;
    // Expects "LineNumber" and "Text" and writes nothing back, so the capacity goes unused.
    void SetTextAt(char* parameters, int32_t capacity) override;

    // --- location marks ---
    void SetLocationMark1(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 1); }
    // The commands differ only in the number they pass. Marks count from 1, so the window receives
    // 1 to 10 and never 0.
    void SetLocationMark2(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 2); }
    void SetLocationMark3(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 3); }
    void SetLocationMark4(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 4); }
    void SetLocationMark5(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 5); }
    void SetLocationMark6(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 6); }
    void SetLocationMark7(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 7); }
    void SetLocationMark8(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 8); }
    void SetLocationMark9(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 9); }
    // The tenth mark is passed as 10, not as 0.
    void SetLocationMark10(char*, int32_t) override { onWindow(&TTextWindow::SetLocationMark, 10); }
    // Jumping uses the same numbers as setting: JumpLocationMark3 goes to the mark that
    // SetLocationMark3 placed.
    void JumpLocationMark1(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 1); }
    void JumpLocationMark2(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 2); }
    void JumpLocationMark3(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 3); }
    void JumpLocationMark4(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 4); }
    void JumpLocationMark5(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 5); }
    void JumpLocationMark6(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 6); }
    void JumpLocationMark7(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 7); }
    void JumpLocationMark8(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 8); }
    void JumpLocationMark9(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 9); }
    void JumpLocationMark10(char*, int32_t) override { onWindow(&TTextWindow::JumpToLocationMark, 10); }
    // Clearing follows the same numbering, one mark for each command.
    void ClearLocationMark1(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 1); }
    void ClearLocationMark2(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 2); }
    void ClearLocationMark3(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 3); }
    void ClearLocationMark4(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 4); }
    void ClearLocationMark5(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 5); }
    void ClearLocationMark6(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 6); }
    void ClearLocationMark7(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 7); }
    void ClearLocationMark8(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 8); }
    void ClearLocationMark9(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 9); }
    void ClearLocationMark10(char*, int32_t) override { onWindow(&TTextWindow::ClearLocationMark, 10); }
    // With no mark number given, the compiler picks the onWindow overload whose operation takes no
    // argument.
    void UpdateLocationMarks(char*, int32_t) override { onWindow(&TTextWindow::UpdateLocationMarks); }

    // --- the window: search panel, searches, dialogs, printing ---
    void UpdateFoundInstanceList(char*, int32_t) override { onWindow(&TTextWindow::UpdateFoundInstanceList); }
    void UpdateSearchListOnPanel(char*, int32_t) override { onWindow(&TTextWindow::UpdateSearchListOnPanel); }
    void JumpToLineFromPanel(char*, int32_t) override { onWindow(&TTextWindow::JumpToLineFromPanel); }
    // Find, FindAndReplace and FindNext drop the command's parameters, so what to search for has
    // to come from the window's side.
    void Find(char*, int32_t) override { onWindow(&TTextWindow::Find); }
    void FindAndReplace(char*, int32_t) override { onWindow(&TTextWindow::FindAndReplace); }
    void FindNext(char*, int32_t) override { onWindow(&TTextWindow::FindNext); }
    // Not a one-line forward, because the window needs the parameter buffer, which onWindow does
    // not pass on.
    void GotoLineNumber(char* parameters, int32_t capacity) override;
    void ShowCodeTemplates(char*, int32_t) override { onWindow(&TTextWindow::ShowCodeTemplates); }
    void PrintDocument(char*, int32_t) override { onWindow(&TTextWindow::PrintDocument); }
    // Ends in a process of the client, not in a window operation; only the word comes from the
    // window.
    void JumpToHelpTopicUnderCursor(char*, int32_t) override;

    // --- the debugger and cross-probe link ---
    void ExecuteSystemCommand(char* parameters, int32_t capacity) override { link(&TDebuggerLink::ExecuteSystemCommand, parameters, capacity); }
    // Unlike the window commands, the link messages receive the caller's buffer together with its
    // capacity, so the receiver knows how much room there is.
    void CrossProbeChoose(char* parameters, int32_t capacity) override { link(&TDebuggerLink::CrossProbeChoose, parameters, capacity); }
    void CrossProbeNotify(char* parameters, int32_t capacity) override { link(&TDebuggerLink::CrossProbeNotify, parameters, capacity); }

    // --- settings: each is announced to every document afterwards ---
    void EditSyntax(char*, int32_t) override;
    void SetupLanguage(char*, int32_t) override;
    // Flips the value in the global preferences, and ToggleAutoIndentState reads it back for the
    // check mark.
    void ToggleAutoIndent(char*, int32_t) override;
    void ToggleInsertMode(char*, int32_t) override;
    // "Limit=Margin", "Window" or "None".
    void WordWrap(char* parameters, int32_t) override;
    // This command and SetupPrinter pass on the view's preferences only after the view answers
    // true. The settings commands above broadcast whenever the window exists.
    void SetupPreferences(char*, int32_t) override;
    void SetupPrinter(char*, int32_t) override;

    // --- the document's file ---
    // "Encoding=UTF-8" or "Encoding=Latin-1" reads the file in that encoding.
    void ReloadTextFile(char* parameters, int32_t) override;
    // Shows a message if the name at the cursor leads to no file or the client does not open it;
    // with no name at the cursor it does nothing.
    void OpenDocumentUnderCursor(char*, int32_t) override;

    // The caller borrows this pointer and gets no count with it. It may be null, and it must not
    // be stored, because the host can delete the window.
    TTextWindow* GetTextWindow() override { return window(); }
    // The interface has two names for the same question, and both give the same pointer.
    TTextWindow* GetTextWindowObject() override { return window(); }
    void NoOperation() override {}

    // The state operations share one signature. Arguments left unnamed are not written, so the
    // caller must set them beforehand.
    void CopyState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*) override;
    void CutState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*) override;
    void PasteState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*) override;
    void UndoState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*) override;
    void RedoState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*) override;
    // Takes the same "Limit" parameter as WordWrap, so each of the three choices can show its own
    // check mark.
    void WordWrapState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t*, char*, char*) override;
    void ToggleInsertModeState(const char*, int32_t* enabled, int32_t* checked, int32_t*, char*, char*) override;
    void ToggleAutoIndentState(const char*, int32_t* enabled, int32_t* checked, int32_t*, char*, char*) override;

private:
    // Null once the window has gone.
    TTextWindow* window() const;
    // Accepts only non-const operations without arguments or result; one of another shape needs a
    // helper or body of its own.
    void edit(void (TMemoSource::*operation)());
    void move(TCaretMove move);
    void extend(TCaretMove move, TSelectionType type);
    void onWindow(void (TTextWindow::*operation)());
    // The number goes to the window as given, without a range check, so the commands above are
    // what keep it within 1 to 10.
    void onWindow(void (TTextWindow::*operation)(int), int mark);
    void link(void (TDebuggerLink::*message)(char*, int32_t), char* parameters, int32_t capacity);
    // Enabled while the window is there and its text storage answers yes.
    void answerEnabled(int32_t* enabled, bool (TMemoSource::*answer)() const);
    // Without the window: disabled, and true.
    bool answeredDisabled(int32_t* enabled);

    // A plain reference on purpose: the document contains this object, so a counted pointer back
    // to it would keep the document alive for good.
    TTextDocument& document_;
};
