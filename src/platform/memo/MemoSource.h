#pragma once

#include "platform/memo/Clipboard.h"
#include "platform/memo/ColouringCache.h"
#include "platform/memo/MemoCodeTemplates.h"
#include "platform/memo/Indentation.h"
#include "platform/memo/MemoOptions.h"
#include "platform/memo/MemoSelection.h"
#include "platform/memo/MemoText.h"
#include "platform/memo/MemoViewport.h"
#include "platform/memo/TabRack.h"
#include "platform/memo/WordBoundaries.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

// The caret moves an editor offers; each also exists as a selection
// extension (stream or column block). FileEnd is also the move to the last
// position; PageUp and PageDown scroll the view with the caret.
enum class TCaretMove {
    Left,
    Right,
    Up,
    Down,
    LeftOneWord,
    RightOneWord,
    LineBegin,
    LineEnd,
    FileBegin,
    FileEnd,
    WindowTop,
    WindowBottom,
    PageUp,
    PageDown,
};

// The editing core of the editor component: a text store with a caret, a
// selection, a view window and every editing command. Platform-free; the
// widget paints it and feeds it keys.
//
// Caret columns are byte indexes into the line's text, always at the start
// of a character (see TCharacters), and may lie beyond its end unless
// soLimitEOL is set; the caret reaches lines beyond
// the last one only with soBeyondFileEnd (and through Enter). The free area
// beyond the text is bounded (about a million lines and columns). Every public
// operation raises the state bits it caused once, and every edit is one
// undo step.
class TMemoSource : private TextChangeListener {
public:
    TMemoSource();
    TMemoSource(const TMemoSource&) = delete;
    TMemoSource& operator=(const TMemoSource&) = delete;
    virtual ~TMemoSource();

    MemoText& Text() { return text_; }
    const MemoText& Text() const { return text_; }
    TMemoViewport& Viewport() { return viewport_; }
    const TMemoViewport& Viewport() const { return viewport_; }

    // --- settings ---
    TStringsOptions Options() const { return options_; }
    void SetOptions(TStringsOptions options);
    bool HasOption(TStringsOption option) const { return options_.Contains(option); }
    TBlockOption BlockOption() const { return blockOption_; }
    void SetBlockOption(TBlockOption option) { blockOption_ = option; }
    const std::string& Delimeters() const { return words_.Delimiters(); }
    void SetDelimeters(const std::string& delimiters) { words_.SetDelimiters(delimiters); }
    // Throws std::invalid_argument("Invalid Tab Rack"); see TTabRack.
    const std::string& TabStops() const { return tabs_.TabStops(); }
    void SetTabStops(const std::string& stops) { tabs_.SetTabStops(stops); }
    const TTabRack& TabRack() const { return tabs_; }
    // Blanks a tab of inserted text turns into without soUseTabCharacter.
    int32_t SpacesInTab() const { return spacesInTab_; }
    void SetSpacesInTab(int32_t spaces) { spacesInTab_ = spaces < 0 ? 0 : spaces; }
    int32_t BlockIndent() const { return blockIndent_; }
    void SetBlockIndent(int32_t columns) { blockIndent_ = columns < 0 ? 0 : columns; }
    // How the text's bytes stand for characters: Latin-1 until set. Columns
    // stay byte indexes; the caret stands only between characters.
    TTextEncoding Encoding() const { return Characters().Encoding(); }
    void SetEncoding(TTextEncoding encoding) { tabs_.SetCharacters(TCharacters(encoding)); }
    const TCharacters& Characters() const { return tabs_.Characters(); }
    int32_t UndoLimit() const { return text_.UndoLimit(); }
    void SetUndoLimit(int32_t limit) { text_.SetUndoLimit(limit); }
    bool ReadOnly() const { return text_.ReadOnly(); }
    void SetReadOnly(bool readOnly) { text_.SetReadOnly(readOnly); }

    // One mode for every editor of the process; a change raises
    // msInsertModeChanged in each of them.
    static bool InsertMode();
    static void SetInsertMode(bool insert);

    // The parser that colours the text, not owned; nullptr: no colouring.
    TSimpleParser* SyntaxParser() const { return colouring_.Parser(); }
    void SetSyntaxParser(TSimpleParser* parser) { colouring_.SetParser(parser); }
    ColouringCache& Colouring() { return colouring_; }

    TMemoCodeTemplates& CodeTemplates() { return codeTemplates_; }
    const TMemoCodeTemplates& CodeTemplates() const { return codeTemplates_; }
    // The name of the template set in use ("Custom": the language's own).
    const std::string& TemplatesType() const { return templatesType_; }
    void SetTemplatesType(std::string type) { templatesType_ = std::move(type); }

    // The clipboard seam; the process-wide memory clipboard until set.
    void SetClipboard(Clipboard& clipboard) { clipboard_ = &clipboard; }
    Clipboard& GetClipboard() const { return *clipboard_; }
    static Clipboard& SharedMemoryClipboard();

    // --- caret and selection ---
    TextPosition CaretPos() const { return caret_; }
    int32_t CaretLine() const { return caret_.line; }
    int32_t CaretColumn() const { return caret_.column; }
    // Moves the caret within the limits the options allow; the selection
    // stays.
    void SetCaretPos(TextPosition position);
    const TMemoSelection& Selection() const { return selection_; }
    bool HasSelection() const;
    // A column block is a rectangle of display cells, from the left to the
    // right one of its corners' own cells; on each line it holds the
    // characters that start within those cells, whatever tabs the line has.
    TColumnRange BlockCells() const;
    TColumnRange BlockColumns(int32_t line) const;
    // Whether the character at position is selected (a block by its cells).
    bool IsSelected(TextPosition position) const;
    // Selects from anchor to head (kept within the text's limits) and puts
    // the caret at head.
    void Select(TextPosition anchor, TextPosition head, TSelectionType type = stStream);
    void ClearSelection();
    // The selected text, block lines joined by CR LF.
    std::string SelectedText() const;
    std::string WordAtCaret() const;

    // --- moves ---
    void MoveCaret(TCaretMove move);
    void ExtendSelection(TCaretMove move, TSelectionType type);
    // Caret one character left; at column 0 with soLimitEOL to the end of
    // the line above.
    virtual void MoveCursorLeft();
    virtual void ExtendSelectionLeftOneCharacter();
    void ScrollUpOneLine();
    void ScrollDownOneLine();
    void CenterLine(int32_t line);
    // To the partner of the bracket beside the caret, on the same side of
    // it as the caret was of its own bracket; nothing without a partner.
    void GotoMatchingBracket();

    // --- selecting ---
    void SelectAll();
    void SelectLine();
    void SelectWord();

    // --- deleting ---
    void Clear();
    void DeleteCharacter();
    void DeleteCharacterToLeft();
    void DeleteLine();
    void DeleteToEndOfLine();
    void DeleteToEndOfWord();
    void DeleteToBeginningOfWord();

    // --- inserting ---
    // A typed character, its bytes in the text's encoding: inserted, or in
    // overwrite mode put over the one at the caret.
    void InsertChar(std::string_view character);
    void InsertChar(char c) { InsertChar(std::string_view(&c, 1)); }
    // Tells (msTextNotEncodable) that text given for the document was left
    // out because its encoding cannot hold it.
    void RefuseText();
    virtual void InsertReturn();
    void InsertLine();
    virtual void InsertTab();
    void InsertShiftTab();
    void InsertText(std::string_view text);
    void DuplicateSelected();
    virtual void QuoteSelected();

    // --- case and indentation ---
    void SetSelectedToUpperCase();
    void SetSelectedToLowerCase();
    void SetWordToUpperCase();
    void SetWordToLowerCase();
    virtual void IndentTextBlock();
    virtual void UnindentTextBlock();

    // --- clipboard ---
    void Copy();
    void Cut();
    void Paste();
    bool CanPaste() const { return clipboard_->HasText(); }

    // --- undo ---
    bool CanUndo() const { return text_.CanUndo(); }
    bool CanRedo() const { return text_.CanRedo(); }
    void Undo();
    void Redo();

    // --- bookmarks 1 to 10 ---
    void SetBookmark(int number);
    void GotoBookmark(int number);
    void RemoveBookmark(int number);

    // Makes every change made while it lives, through Text() as well, one
    // undo step: undoing it puts back the caret and selection it found, and
    // the state bits are raised once when it ends. Steps nest; the
    // outermost makes the step.
    class UndoStep {
    public:
        explicit UndoStep(TMemoSource& source) : UndoStep(source, 0) {}
        ~UndoStep();
        UndoStep(const UndoStep&) = delete;
        UndoStep& operator=(const UndoStep&) = delete;

    private:
        friend class TMemoSource;
        // kind: consecutive steps of one nonzero kind are undone together.
        UndoStep(TMemoSource& source, int kind);

        TMemoSource& source_;
        StateEvents::Operation events_;
    };

private:
    struct CaretState {
        TextPosition caret;
        TMemoSelection selection;
    };
    // How far the caret may go: as the options allow, or past one limit.
    enum class Reach { Options, PastFileEnd, PastLineEnd };

    StateEvents::Operation Operation() { return StateEvents::Operation(text_.Events()); }
    CaretState SavedState() const;
    void Restore(const CaretState& state);
    // The state an undo step carries, when it is one of ours.
    void RestoreSaved(const std::any& state);

    StateEvents::Operation BeginMove();
    TextPosition Limited(TextPosition position, Reach reach = Reach::Options) const;
    void PlaceCaret(TextPosition position, Reach reach = Reach::Options);
    void MoveTo(TCaretMove move);
    TextPosition Target(TCaretMove move);
    TextPosition LeftOf(TextPosition position) const;
    TextPosition RightOf(TextPosition position) const;
    TextPosition WordLeftOf(TextPosition position) const;
    TextPosition WordRightOf(TextPosition position) const;
    TextPosition VerticalTarget(int32_t line) const;
    int32_t PreferredCell() const;
    int32_t LastTopLine() const;
    void Extend(TextPosition anchor, TSelectionType type);
    TSelectionType AllowedType(TSelectionType type) const;

    // Text helpers.
    // Empty for lines beyond the text.
    std::string_view LineText(int32_t line) const;
    int32_t LengthOf(int32_t line) const;
    bool ReplacesSelection() const;
    void DeleteSelection();
    void DropSelectionUnlessPersistent();
    // Before an edit at the caret: deletes a selection the edit replaces
    // (true), or drops a selection that does not persist.
    bool TakeSelection();
    void InsertAtCaret(std::string_view text);
    void InsertBlock(std::string_view text);
    void BreakLine(bool moveCaret);
    void ReturnInOverwriteMode();
    int32_t NextTabStop() const;
    bool SelectionSpansLines() const;
    void ForEachSelectedLine(const auto& edit);
    void ReselectLines(int32_t first, int32_t last);
    void ChangeCase(bool upper, bool wholeSelection);
    void ConvertCase(int32_t line, int32_t from, int32_t to, bool upper);
    void DeleteSpan(TextPosition from, TextPosition to);

    void TextChanged(const TextChange& change) override;

    MemoText text_;
    TMemoViewport viewport_;
    TMemoSelection selection_;
    TextPosition caret_;
    int32_t preferredCell_ = -1;  // display cell kept by vertical moves, -1 none
    TStringsOptions options_;
    TBlockOption blockOption_ = bkBoth;
    TWordBoundaries words_;
    TTabRack tabs_;
    TIndentation indentation_{text_, tabs_, words_};
    int32_t spacesInTab_ = 4;
    int32_t blockIndent_ = 1;
    Clipboard* clipboard_;
    ColouringCache colouring_{text_};
    TMemoCodeTemplates codeTemplates_;
    std::string templatesType_;
};
