#pragma once

#include "framework/ServerDocument.h"
#include "model/TextModel.h"
#include "platform/vcl/TextEncoding.h"
#include "server/TextCommands.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TTextPanel;
class TTextWindow;

// The processes the document hands to its window unchanged.
#define TEXT_WINDOW_PROCESSES(X)                                                                                   \
    X(Clear) X(ClearLocationMark1) X(ClearLocationMark10) X(ClearLocationMark2) X(ClearLocationMark3)              \
    X(ClearLocationMark4) X(ClearLocationMark5) X(ClearLocationMark6) X(ClearLocationMark7) X(ClearLocationMark8)  \
    X(ClearLocationMark9) X(Copy) X(CrossProbeChoose) X(CrossProbeNotify) X(Cut) X(DeleteCharacter)                \
    X(DeleteCharacterToLeft) X(DeleteLine) X(ExecuteSystemCommand)                                                 \
    X(DeleteToBeginningOfWord) X(DeleteToEndOfLine) X(DeleteToEndOfWord) X(DuplicateSelected)                      \
    X(ExtendSelectionColumnOnePageDown) X(ExtendSelectionColumnOnePageUp) X(ExtendSelectionColumnOneWordLeft)      \
    X(ExtendSelectionColumnOneWordRight) X(ExtendSelectionColumnToBottomOfWindow)                                  \
    X(ExtendSelectionColumnToFileBegin) X(ExtendSelectionColumnToFileEnd) X(ExtendSelectionColumnToLineBegin)      \
    X(ExtendSelectionColumnToLineEnd) X(ExtendSelectionColumnToTopOfWindow) X(ExtendSelectionLeftOneCharacter)     \
    X(ExtendSelectionLeftOneWord) X(ExtendSelectionOneColumnDown) X(ExtendSelectionOneColumnLeft)                  \
    X(ExtendSelectionOneColumnRight) X(ExtendSelectionOneColumnUp) X(ExtendSelectionOnePageDown)                   \
    X(ExtendSelectionRightOneCharacter) X(ExtendSelectionRightOneWord) X(ExtendSelectionToBeginningOfFile)         \
    X(ExtendSelectionToBeginningOfLine) X(ExtendSelectionToBottomOfWindow) X(ExtendSelectionToEndOfFile)           \
    X(ExtendSelectionToEndOfLine) X(ExtendSelectionToOnePageUp) X(ExtendSelectionToSameColumnOnNextLine)           \
    X(ExtendSelectionToSameColumnOnPreviousLine) X(ExtendSelectionToTopOfWindow) X(Find) X(FindAndReplace)         \
    X(FindNext) X(GetTextAt) X(GotoLineNumber) X(IndentTextBlock) X(InsertLine) X(InsertReturn)                    \
    X(InsertShiftTab) X(InsertTab) X(InsertText) X(JumpLocationMark1) X(JumpLocationMark10) X(JumpLocationMark2)   \
    X(JumpLocationMark3) X(JumpLocationMark4) X(JumpLocationMark5) X(JumpLocationMark6) X(JumpLocationMark7)       \
    X(JumpLocationMark8) X(JumpLocationMark9) X(JumpToHelpTopicUnderCursor) X(JumpToLineFromPanel)                 \
    X(MoveCursorDown) X(MoveCursorLeft) X(MoveCursorLeftOneWord) X(MoveCursorRight) X(MoveCursorRightOneWord)      \
    X(MoveCursorToBeginningOfLine) X(MoveCursorToBottomOfDocument) X(MoveCursorToBottomOfWindow)                   \
    X(MoveCursorToEndOfLine) X(MoveCursorToLastPosition) X(MoveCursorToTopOfDocument) X(MoveCursorToTopOfWindow)   \
    X(MoveCursorUp) X(PageDown) X(PageUp) X(Paste) X(QuoteSelected) X(Redo) X(ScrollDownOneLine)                   \
    X(ScrollUpOneLine) X(SelectAll) X(SelectLine) X(SelectWord) X(SetLocationMark1) X(SetLocationMark10)           \
    X(SetLocationMark2) X(SetLocationMark3) X(SetLocationMark4) X(SetLocationMark5) X(SetLocationMark6)            \
    X(SetLocationMark7) X(SetLocationMark8) X(SetLocationMark9) X(SetSelectedToLowerCase)                          \
    X(SetSelectedToUpperCase) X(SetTextAt) X(SetWordToLowerCase) X(SetWordToUpperCase) X(Undo)                     \
    X(UnindentTextBlock) X(UpdateFoundInstanceList) X(UpdateLocationMarks) X(UpdateSearchListOnPanel) X(ShowCodeTemplates)    \
    X(PrintDocument)

// The processes after which the document announces a settings change.
#define TEXT_SETTINGS_PROCESSES(X) X(EditSyntax) X(SetupLanguage) X(ToggleAutoIndent) X(ToggleInsertMode) X(WordWrap)

#define TEXT_STATES(X) X(CopyState) X(PasteState) X(CutState) X(UndoState) X(RedoState) X(WordWrapState) \
    X(ToggleInsertModeState) X(ToggleAutoIndentState)

// The server document of one text file: its model (the text, its file,
// marks and found instances), and its search panel and text window, wrapped
// in the views "PanelViewName" (view 0) and "EditorViewName" (view 1). Every
// text process ends at one of its ITextCommands operations.
//
// The views own the forms, and a host that embeds them may delete them
// with its own window: once the window has gone, every operation does
// nothing and answers as for an empty, unmodified text.
class TTextDocument : public TImplements<TServerDocument, ITextDocument, ITextCommands, ITextPrintToFile> {
public:
    TTextDocument(IServerModule* module, const std::string& kind, const std::string& fileName);
    // A panel the host keeps runs nothing once its document has gone.
    ~TTextDocument() override;

    // Reading a file that exists but cannot be read, or saving that fails,
    // shows why and answers false; the text (the file) stays as it was.
    int32_t LoadFromFile() override;
    int32_t SaveToFile(const char* format) override;
    int32_t IsUnmodified() override { return ToHostBool(!FromHostBool(GetModified())); }
    int32_t GetModified() override;
    void SetModified(int32_t modified) override;

    // ITextDocument
    int32_t GetLineCount() override;
    void GetLine(int32_t index, char* buffer, int32_t capacity) override;
    void SetLine(int32_t index, const char* text) override;
    void SaveToNamedFile(const char* fileName) override;
    void SaveToIStream(IStream* stream) override;
    void LoadFromIStream(IStream* stream) override;
    void RefreshSettings() override;
    void BroadcastSettingsChanged() override;

    // ITextPrintToFile
    int32_t PrintToPdfFile(const char* fileName, ITextPrintProgress* progress) override;

    // ITextCommands
#define TEXT_DOCUMENT_DECLARE(name) void name(char* parameters, int32_t capacity) override;
    TEXT_WINDOW_PROCESSES(TEXT_DOCUMENT_DECLARE)
    TEXT_SETTINGS_PROCESSES(TEXT_DOCUMENT_DECLARE)
    TEXT_DOCUMENT_DECLARE(OpenDocumentUnderCursor)
    TEXT_DOCUMENT_DECLARE(ReloadTextFile)
    TEXT_DOCUMENT_DECLARE(SetupPreferences)
    TEXT_DOCUMENT_DECLARE(SetupPrinter)
#undef TEXT_DOCUMENT_DECLARE
#define TEXT_DOCUMENT_DECLARE_STATE(name) \
    void name(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible, char* text1, char* text2) override;
    TEXT_STATES(TEXT_DOCUMENT_DECLARE_STATE)
#undef TEXT_DOCUMENT_DECLARE_STATE
    TTextWindow* GetTextWindow() override;          // null once the window has gone
    TTextWindow* GetTextWindowObject() override { return GetTextWindow(); }
    void NoOperation() override {}

protected:
    void CreateViews() override;
    virtual void CreateWindow();
    virtual std::string EditorViewName() const = 0;
    virtual std::string PanelViewName() const = 0;

private:
    void takeViewPreferences();
    int32_t loadFile(std::optional<TTextEncoding> encoding);
    void buildForms();
    std::vector<TTextWindow*> moduleWindows();
    void bringToFront(TTextWindow& shown);

    // Shared with the window, which a host may keep past the document.
    std::shared_ptr<TTextModel> model_ = std::make_shared<TTextModel>();
    QPointer<TTextPanel> panel;
    QPointer<TTextWindow> window;
};
