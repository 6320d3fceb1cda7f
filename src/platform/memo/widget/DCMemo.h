#pragma once

#include "platform/memo/BracketMatcher.h"
#include "platform/memo/CodeTemplateInserter.h"
#include "platform/memo/KeyDispatcher.h"
#include "platform/memo/MemoSource.h"
#include "platform/memo/widget/DisplayColumns.h"
#include "platform/memo/widget/MemoDecorations.h"
#include "platform/memo/widget/MemoGeometry.h"
#include "platform/memo/widget/MemoRowCounts.h"
#include "platform/memo/widget/MemoRows.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TMemoMouse;
class TMemoScrollBar;

// The editor control: shows a TMemoSource and feeds it keys and mouse
// gestures. Only the rows in the window are painted, each coloured by the
// source's parser just before it is drawn.
//
// After each paint the rest of the text is coloured ahead in the event
// loop's idle time, a small slice at a time, so that a jump finds its
// colouring states ready; an edit or a new parser starts it again. With
// word wrap the rows of the lines beyond the window are counted for the
// scroll bar the same way.
//
// The control keeps a source of its own until SetMemoSource gives it
// another; a source given must outlive the control or be replaced first.
class TDCMemo : public QAbstractScrollArea, private TextChangeListener {
public:
    using TStateChangeEvent = std::function<void(TDCMemo& sender, uint32_t state)>;

    explicit TDCMemo(QWidget* parent = nullptr);
    ~TDCMemo() override;

    TMemoSource& MemoSource() const { return *source_; }
    void SetMemoSource(TMemoSource* source);

    // --- display ---
    TMemoOptions Options() const { return options_; }
    void SetOptions(TMemoOptions options);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    const QFont& PaintFont() const { return qfont_; }
    bool UseMonoFont() const { return useMonoFont_; }
    void SetUseMonoFont(bool mono);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor SelColor() const { return selColor_; }
    TColor SelBackColor() const { return selBackColor_; }
    void SetSelColor(TColor color);
    void SetSelBackColor(TColor color);
    int32_t MarginPos() const { return marginPos_; }
    void SetMarginPos(int32_t column);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle bars);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool want) { wantTabs_ = want; }
    TTextStyles& TextStyles() { return textStyles_; }
    const TTextStyles& TextStyles() const { return textStyles_; }
    TGutterImages& GutterImgs() { return gutterImages_; }
    const TGutterImages& GutterImgs() const { return gutterImages_; }

    // --- printing settings, kept for the print operation ---
    TPrintOptions& PrintOptions() { return printOptions_; }
    const TPrintOptions& PrintOptions() const { return printOptions_; }
    void SetPrintOptions(TPrintOptions options) { printOptions_ = options; }
    int32_t PrintIndent() const { return printIndent_; }
    void SetPrintIndent(int32_t pixels) { printIndent_ = pixels; }

    // --- settings of the source, set through the control ---
    void SetStringsOptions(TStringsOptions options) { source_->SetOptions(options); }
    TStringsOptions StringsOptions() const { return source_->Options(); }
    void SetBlockOption(TBlockOption option) { source_->SetBlockOption(option); }
    void SetUndoLimit(int32_t limit) { source_->SetUndoLimit(limit); }
    void SetBlockIndent(int32_t columns) { source_->SetBlockIndent(columns); }
    // Throws std::invalid_argument("Invalid Tab Rack").
    void SetTabStops(const std::string& stops);
    // Rows are counted again: a line's characters and cells follow it.
    void SetEncoding(TTextEncoding encoding);
    void SetTemplatesType(std::string type) { source_->SetTemplatesType(std::move(type)); }
    bool ReadOnly() const { return source_->ReadOnly(); }
    void SetReadOnly(bool readOnly) { source_->SetReadOnly(readOnly); }

    // --- keys ---
    TKeyList& Keys() { return keys_->Keys(); }
    const std::string& KeyMapping() const { return keys_->KeyMapping(); }
    void SetKeyMapping(const std::string& name) { keys_->SetKeyMapping(name); }
    TKeyDispatcher& KeyDispatcher() { return *keys_; }

    // --- code templates ---
    // Replaces the pop-up list (tests choose without showing it).
    void SetTemplateChooser(TTemplateChooser chooser) { chooser_ = std::move(chooser); }
    bool ShowCodeTemplates();

    // The caret follows the insert mode, the font and the options.
    void UpdateCaret();
    // Scrolls so that the caret's line and cell are shown.
    void MakeCaretVisible();
    // Runs a move that may take the caret far: a caret it leaves outside
    // the window comes to the window's middle; one it leaves inside leaves
    // the window where it was.
    void Jump(const std::function<void()>& move);
    // After the view window moved without an editing operation: scroll
    // bars and the picture follow.
    void ViewChanged();

    TStateChangeEvent OnStateChange;

    // --- where things are (for mouse, tests and the template pop-up) ---
    const TMemoGeometry& Geometry() const { return geometry_; }
    const TDisplayColumns& Columns() const { return columns_; }
    // The bracket beside the caret and its partner, when it has one at most
    // kBracketReach lines away; shown highlighted.
    const std::optional<TBracketPair>& MatchedBrackets() const;
    static constexpr int32_t kBracketReach = 10000;
    // The text position a point of the viewport hits.
    TextPosition PositionAt(QPoint point) const;
    // The cell rectangle of a text position, in viewport coordinates.
    QRect CellRect(TextPosition position) const;
    // The first cell shown at the left edge (0 with word wrap).
    int32_t LeftCell() const { return wordWrap_ ? 0 : source_->Viewport().LeftColumn(); }
    // How many cells a row holds: the window's width or, with
    // moBreakWordAtMargin, the margin; TWrappedLine::kNoWrap without wrap.
    int32_t WrapWidth() const;
    // The rows of a line at the wrap width; the last long line asked is
    // kept until the layout changes, and wrapped again in part when edited.
    TWrappedLine WrappedLine(int32_t line) const;
    // The row of the window's top line that is shown first.
    int32_t TopRow() const { return source_->Viewport().TopLine() == topRowLine_ ? topRow_ : 0; }
    void SetTop(TMemoRow row);

protected:
    // A key press: true when the key was taken (then no character follows).
    virtual bool KeyDown(uint16_t key, TShiftState shift);
    // A typed character, its bytes in the text's encoding.
    virtual void KeyPress(std::string_view character);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the picture showed at the last view change, as far as an edit on
    // the caret's line or a move to another line must leave it.
    struct TShown {
        int32_t topLine = -1;
        int32_t topRow = -1;
        int32_t leftColumn = -1;
        int32_t caretLine = -1;
        int32_t caretRows = 1;  // the caret line's rows
        bool elsewhere = true;  // a selection or bracket box beyond the caret's line
    };

    void AttachSource(TMemoSource& source);
    void DetachSource();
    void TextChanged(const TextChange& change) override;
    void StateChanged(uint32_t state);
    // An edit within one line repaints that line's rows alone while nothing
    // else of the picture changes; any other asks for the whole window.
    void TakeEdit(const TextChange& change, bool bracketsElsewhere);
    // Whether all an operation changed lies on the caret's line as shown
    // before and the one it is on now, the window standing where it was.
    bool CaretLinesOnly(const TShown& before);
    // The view change at an operation's end: the caret's lines alone, or all.
    void OperationShown();
    // Repaints a line's rows; when their count is no longer the one shown,
    // the rows below too.
    void UpdateLine(int32_t line, int32_t rowsShown);
    // After the window's left column moved from fromColumn.
    void ScrollSideways(int32_t fromColumn);
    // An edit within the line wrapped last wraps again only the rows it may
    // reach; any other forgets it.
    void KeepWrapped(const TextChange& change);
    // The rows a line takes now: one without word wrap.
    int32_t ShownRowCount(int32_t line) const;
    void NoteShown();
    void Relayout();
    void SyncScrollBars();
    // With word wrap: the first row shown among all rows, and the top at one.
    int32_t TopRowIndex();
    void SetTopRowIndex(int32_t index);
    int32_t RowCountOf(int32_t line) const;
    void TypeText(const QString& text);
    // Up, down and page moves over wrapped rows; false for other keys.
    bool MoveOverRows(uint16_t key, TShiftState shift);
    TTemplateChooser PopupChooser();
    // The widest of the lines painted counts in the scroll range: they are
    // the only ones that may have grown.
    void MeasureLines(int32_t first, int32_t last);
    // Colours one slice ahead; goes on from the next idle moment until done.
    void ColourAheadSlice();
    // With word wrap: counts the rows of a slice of lines, the same way.
    void CountRowsAheadSlice();

    std::unique_ptr<TMemoSource> ownSource_;
    TMemoSource* source_ = nullptr;
    std::unique_ptr<TKeyDispatcher> keys_;
    std::unique_ptr<TMemoMouse> mouse_;
    TDisplayColumns columns_;
    TMemoGeometry geometry_;
    TMemoOptions options_;
    TFont font_;
    QFont qfont_;
    bool useMonoFont_ = true;
    TColor color_ = clWindow;
    TColor selColor_ = clHighlightText;
    TColor selBackColor_ = clHighlight;
    int32_t marginPos_ = 80;
    bool wordWrap_ = false;
    TScrollStyle scrollBars_ = TScrollStyle::Both;
    TBorderStyle borderStyle_ = TBorderStyle::Single;
    bool wantTabs_ = false;
    TTextStyles textStyles_;
    TGutterImages gutterImages_;
    TPrintOptions printOptions_;
    int32_t printIndent_ = 0;
    TTemplateChooser chooser_;
    int32_t widestCells_ = 0;  // the widest line painted so far, for the scroll range
    bool syncing_ = false;     // scroll bars are being set from the viewport
    std::size_t lineDigits_ = 0;  // digits of the line count the gutter was measured for
    int32_t topRowLine_ = 0;  // the line topRow_ belongs to
    int32_t topRow_ = 0;
    TMemoRowCounts rowCounts_;  // kept only with word wrap
    int32_t countedWidth_ = TWrappedLine::kNoWrap;  // the wrap width rowCounts_ counts for
    mutable std::optional<TWrappedLine> wrapped_;  // the line WrappedLine gave last
    mutable int32_t wrappedLine_ = -1;
    TMemoScrollBar* vertical_;    // owned by the scroll area
    TMemoScrollBar* horizontal_;
    int32_t rowCell_ = -1;    // the cell wrapped up and down moves keep, -1 none
    QTimer colourAhead_;      // zero-time, single shot: the next idle moment
    QTimer countAhead_;       // the same for row counts
    TextPosition rowCellAt_;  // where the last of those moves left the caret
    std::optional<TMemoRow> jumpFrom_;  // the top row while a jump runs
    // Found on demand, forgotten when caret, text or colours change.
    mutable std::optional<std::optional<TBracketPair>> brackets_;
    struct TLineEdit {
        int32_t line;
        uint32_t endState;  // the line's colouring end state before the edit
    };
    std::optional<TLineEdit> lineEdit_;  // the one line edited since the last view change
    bool editSpreads_ = false;           // an edit since then needs the whole window
    bool lineRepainted_ = false;         // the last view change repainted the caret's lines alone
    TShown shown_;
};
