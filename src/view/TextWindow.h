#pragma once

#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"
#include "platform/memo/MemoFindReplace.h"
#include "model/TextModel.h"
#include "view/DebuggerLink.h"
#include "view/dialogs/ServerSearchDialogs.h"
#include "view/TextSearchFeedback.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TStream;
class TTextPanel;
class TTextView;

// The editing area of one text document: it shows the document's model
// (text, parser, file, marks) in its editor control, links it with a
// debugger, fills the found-instance list of its search panel, writes the
// host's status bar texts, and has one operation for every text process.
class TTextWindow : public QWidget {
public:
    static constexpr int LocationMarkCount = TTextModel::LocationMarkCount;

    // Without a model the window makes its own.
    TTextWindow(QWidget* owner, TTextPanel* searchPanel,
                std::shared_ptr<TTextModel> model = std::make_shared<TTextModel>());
    ~TTextWindow() override;

    // The host may delete the panel with its own window before this window.
    QPointer<TTextPanel> SearchPanel;
    // A child widget; it goes before the storage it shows.
    std::unique_ptr<TTextView> TextView;

    TTextModel& Model() { return *model_; }
    const TTextModel& Model() const { return *model_; }
    TTextSource& Source() { return model_->Source(); }
    const TTextSource& Source() const { return model_->Source(); }
    TDebuggerLink& Link() { return link_; }

    // The model's load, then the window prepared for the name. Throws
    // ETextFileError when an existing file cannot be read; the text is then
    // as it was.
    virtual bool LoadDocument(const std::string& fileName, std::optional<TTextEncoding> encoding = std::nullopt);
    // The model's save. Throws ETextFileError; the old file and the
    // modified flag stay then.
    virtual bool SaveDocument(const std::string& format, const std::string& fileName);
    // Both throw EStreamError when the stream fails.
    virtual void SaveToStream(TStream& stream);
    virtual void LoadFromStream(TStream& stream);
    virtual void SetupTextView();
    virtual void EditorStateChanged(uint32_t state);
    virtual void SetLocationMark(int mark);
    virtual void JumpToLocationMark(int mark);
    virtual void ClearLocationMark(int mark);

    bool OpenDocument(const std::string& fileName);
    void ApplyPreferences();
    int32_t LineCount() const { return model_->LineCount(); }
    std::string GetLine(int32_t index) const { return model_->GetLine(index); }
    void SetLine(int32_t index, std::string_view text) { model_->SetLine(index, text); }
    void SelectLineAt(int32_t line, int32_t column) { model_->SelectLineAt(line, column); }
    // The go-to-line dialog; without one, "GotoLineNumber" without a line
    // number does nothing.
    TTextSource::TGotoLineDialog GotoLineDialog;
    // The text windows of the server's open documents, in the order they
    // were opened, and how one of them comes to the front; the document
    // sets them. Without them a search covers only this window.
    struct TPeers {
        std::function<std::vector<TTextWindow*>()> List;
        std::function<void(TTextWindow&)> Show;
    };
    TPeers Peers;

    // When the file's bytes changed on disk since it was read or saved:
    // reloads an unmodified text, asks before reloading a modified one; the
    // reload is one undoable edit of the lines that differ. Runs when the
    // focus comes back into the window.
    void CheckFileChangedOnDisk();

    // --- the processes (parameter buffer of `capacity` bytes) ---
#define TEXT_SOURCE_OPERATION(process, operation) \
    void process(char*, int32_t) { Source().operation(); }
#define TEXT_MOVE(process, move) \
    void process(char*, int32_t) { Source().MoveCaret(TCaretMove::move); }
#define TEXT_EXTEND(process, move, type) \
    void process(char*, int32_t) { Source().ExtendSelection(TCaretMove::move, type); }
#define TEXT_MARK(number)                                                     \
    void SetLocationMark##number(char*, int32_t) { SetLocationMark(number); } \
    void JumpLocationMark##number(char*, int32_t) { JumpToLocationMark(number); } \
    void ClearLocationMark##number(char*, int32_t) { ClearLocationMark(number); }

    TEXT_SOURCE_OPERATION(Clear, Clear)
    TEXT_SOURCE_OPERATION(Copy, Copy)
    TEXT_SOURCE_OPERATION(Cut, Cut)
    TEXT_SOURCE_OPERATION(Paste, Paste)
    TEXT_SOURCE_OPERATION(DeleteCharacter, DeleteCharacter)
    TEXT_SOURCE_OPERATION(DeleteCharacterToLeft, DeleteCharacterToLeft)
    TEXT_SOURCE_OPERATION(DeleteLine, DeleteLine)
    TEXT_SOURCE_OPERATION(DeleteToBeginningOfWord, DeleteToBeginningOfWord)
    TEXT_SOURCE_OPERATION(DeleteToEndOfLine, DeleteToEndOfLine)
    TEXT_SOURCE_OPERATION(DeleteToEndOfWord, DeleteToEndOfWord)
    TEXT_SOURCE_OPERATION(DuplicateSelected, DuplicateSelected)
    TEXT_SOURCE_OPERATION(IndentTextBlock, IndentTextBlock)
    TEXT_SOURCE_OPERATION(UnindentTextBlock, UnindentTextBlock)
    TEXT_SOURCE_OPERATION(InsertLine, InsertLine)
    TEXT_SOURCE_OPERATION(InsertReturn, InsertReturn)
    TEXT_SOURCE_OPERATION(InsertShiftTab, InsertShiftTab)
    TEXT_SOURCE_OPERATION(InsertTab, InsertTab)
    TEXT_SOURCE_OPERATION(QuoteSelected, QuoteSelected)
    TEXT_SOURCE_OPERATION(SelectAll, SelectAll)
    TEXT_SOURCE_OPERATION(SelectWord, SelectWord)
    TEXT_SOURCE_OPERATION(SetSelectedToLowerCase, SetSelectedToLowerCase)
    TEXT_SOURCE_OPERATION(SetSelectedToUpperCase, SetSelectedToUpperCase)
    TEXT_SOURCE_OPERATION(SetWordToLowerCase, SetWordToLowerCase)
    TEXT_SOURCE_OPERATION(SetWordToUpperCase, SetWordToUpperCase)
    TEXT_SOURCE_OPERATION(ScrollDownOneLine, ScrollDownOneLine)
    TEXT_SOURCE_OPERATION(ScrollUpOneLine, ScrollUpOneLine)
    TEXT_SOURCE_OPERATION(MoveCursorLeft, MoveCursorLeft)
    TEXT_SOURCE_OPERATION(ExtendSelectionLeftOneCharacter, ExtendSelectionLeftOneCharacter)

    TEXT_MOVE(MoveCursorDown, Down)
    TEXT_MOVE(MoveCursorUp, Up)
    TEXT_MOVE(MoveCursorRight, Right)
    TEXT_MOVE(MoveCursorLeftOneWord, LeftOneWord)
    TEXT_MOVE(MoveCursorRightOneWord, RightOneWord)
    TEXT_MOVE(MoveCursorToBeginningOfLine, LineBegin)
    TEXT_MOVE(MoveCursorToEndOfLine, LineEnd)
    TEXT_MOVE(MoveCursorToTopOfDocument, FileBegin)
    TEXT_MOVE(MoveCursorToBottomOfDocument, FileEnd)
    TEXT_MOVE(MoveCursorToLastPosition, FileEnd)
    TEXT_MOVE(MoveCursorToTopOfWindow, WindowTop)
    TEXT_MOVE(MoveCursorToBottomOfWindow, WindowBottom)
    TEXT_MOVE(PageUp, PageUp)
    TEXT_MOVE(PageDown, PageDown)

    TEXT_EXTEND(ExtendSelectionRightOneCharacter, Right, stStream)
    TEXT_EXTEND(ExtendSelectionLeftOneWord, LeftOneWord, stStream)
    TEXT_EXTEND(ExtendSelectionRightOneWord, RightOneWord, stStream)
    TEXT_EXTEND(ExtendSelectionToBeginningOfLine, LineBegin, stStream)
    TEXT_EXTEND(ExtendSelectionToEndOfLine, LineEnd, stStream)
    TEXT_EXTEND(ExtendSelectionToBeginningOfFile, FileBegin, stStream)
    TEXT_EXTEND(ExtendSelectionToEndOfFile, FileEnd, stStream)
    TEXT_EXTEND(ExtendSelectionToTopOfWindow, WindowTop, stStream)
    TEXT_EXTEND(ExtendSelectionToBottomOfWindow, WindowBottom, stStream)
    TEXT_EXTEND(ExtendSelectionToOnePageUp, PageUp, stStream)
    TEXT_EXTEND(ExtendSelectionOnePageDown, PageDown, stStream)
    TEXT_EXTEND(ExtendSelectionToSameColumnOnPreviousLine, Up, stStream)
    TEXT_EXTEND(ExtendSelectionToSameColumnOnNextLine, Down, stStream)
    TEXT_EXTEND(ExtendSelectionOneColumnLeft, Left, stColumn)
    TEXT_EXTEND(ExtendSelectionOneColumnRight, Right, stColumn)
    TEXT_EXTEND(ExtendSelectionOneColumnUp, Up, stColumn)
    TEXT_EXTEND(ExtendSelectionOneColumnDown, Down, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnOneWordLeft, LeftOneWord, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnOneWordRight, RightOneWord, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnToLineBegin, LineBegin, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnToLineEnd, LineEnd, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnToFileBegin, FileBegin, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnToFileEnd, FileEnd, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnToTopOfWindow, WindowTop, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnToBottomOfWindow, WindowBottom, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnOnePageUp, PageUp, stColumn)
    TEXT_EXTEND(ExtendSelectionColumnOnePageDown, PageDown, stColumn)

    TEXT_MARK(1)
    TEXT_MARK(2)
    TEXT_MARK(3)
    TEXT_MARK(4)
    TEXT_MARK(5)
    TEXT_MARK(6)
    TEXT_MARK(7)
    TEXT_MARK(8)
    TEXT_MARK(9)
    TEXT_MARK(10)

#undef TEXT_SOURCE_OPERATION
#undef TEXT_MOVE
#undef TEXT_EXTEND
#undef TEXT_MARK

    void SelectLine(char*, int32_t);
    void UpdateLocationMarks(char*, int32_t);
    void UpdateFoundInstanceList(char*, int32_t);
    void UpdateSearchListOnPanel(char*, int32_t);
    void ShowCodeTemplates(char*, int32_t);
    void EditSyntax(char*, int32_t);
    void PrintDocument(char*, int32_t);
    void SetupLanguage(char*, int32_t);
    void JumpToLineFromPanel(char*, int32_t);
    void JumpToHelpTopicUnderCursor(char*, int32_t);
    void WordWrap(char* parameters, int32_t);
    void ToggleInsertMode(char*, int32_t);
    void ToggleAutoIndent(char*, int32_t);
    void Undo(char*, int32_t);
    void Redo(char*, int32_t);
    void Find(char*, int32_t);
    void FindAndReplace(char*, int32_t);
    void FindNext(char*, int32_t);
    void GetTextAt(char* parameters, int32_t capacity);
    void SetTextAt(char* parameters, int32_t capacity);
    void InsertText(char* parameters, int32_t capacity);
    void GotoLineNumber(char* parameters, int32_t capacity);
    void ExecuteSystemCommand(char* parameters, int32_t capacity) { link_.ExecuteSystemCommand(parameters, capacity); }
    void CrossProbeChoose(char* parameters, int32_t capacity) { link_.CrossProbeChoose(parameters, capacity); }
    void CrossProbeNotify(char* parameters, int32_t capacity) { link_.CrossProbeNotify(parameters, capacity); }

    void CopyState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*);
    void CutState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*);
    void PasteState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*);
    void UndoState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*);
    void RedoState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*);
    void WordWrapState(const char* parameters, int32_t*, int32_t* checked, int32_t*, char*, char*);
    void ToggleInsertModeState(const char*, int32_t*, int32_t* checked, int32_t*, char*, char*);
    void ToggleAutoIndentState(const char*, int32_t*, int32_t* checked, int32_t*, char*, char*);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The panel's marks, the view's settings and the status texts for the
    // model as just opened.
    void showOpened();
    void applyViewPreferences();
    // The windows a search from the panel covers.
    std::vector<TTextWindow*> searchedWindows();
    // Adds this text's matches to the panel's found instances.
    void listInstancesOn(TTextPanel& panel, const TInstanceQuery& query);
    TTextWindow* windowOf(const std::string& fileName);
    bool holdsFocus(const QWidget* widget) const;
    // The status bar's panel of the encoding and the line-break kind.
    static constexpr int32_t FileFormatPanel = 5;
    void updateStatusBar(uint32_t state);
    // Sends a panel's text unless the host got that text from this window
    // last. Panel 0's messages go out each time, straight to the host.
    void setStatusText(int32_t panel, const std::string& text);
    // The caret's column in characters, as a person counts them.
    int32_t CaretCharacterColumn() const;
    void showStatus();
    void giveFocus();
    void reloadKeepingPlace(std::string bytes);
    std::vector<int32_t> breakPointLines() const;
    void showContentNotice(const std::string& fileName);

    // Shared with the document, which may outlive this window.
    std::shared_ptr<TTextModel> model_;
    TServerSearchDialogs searchDialogs_;
    TMemoFindReplace findReplace_;
    TTextSearchFeedback searchFeedback_;
    TDebuggerLink link_;
    bool checkingDisk_ = false;
    QMetaObject::Connection focusWatch_;
    // Panel -> the text this window last sent it.
    std::map<int32_t, std::string> shownStatus_;
};
