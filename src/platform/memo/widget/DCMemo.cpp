/*
 * Drives a scrollable text editor widget over a TMemoSource, which holds the text, caret,
 * selection and view window. Keys and typed text go through the key dispatcher to the source,
 * which answers through TextChanged and StateChanged. Edits gather in lineEdit_ and editSpreads_
 * until OperationShown compares the view with shown_ and repaints either the caret's lines or,
 * through ViewChanged, the whole window. Changes of font, size, wrap width or source go through
 * Relayout, which measures first and then refreshes the view. Zero-time timers colour text and
 * count wrapped rows in slices between events.
 */
#include "platform/memo/widget/DCMemo.h"

#include "platform/memo/widget/MemoMouse.h"
#include "platform/memo/widget/MemoPainter.h"
#include "platform/memo/widget/MemoScrollBar.h"
#include "platform/memo/widget/QtClipboard.h"
#include "platform/vcl/qt/QtColors.h"
#include "platform/vcl/qt/QtText.h"
#include "platform/vcl/qt/QtFonts.h"
#include "platform/memo/widget/TemplatePopup.h"
#include "platform/memo/widget/VirtualKeyMap.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

// columns_ can read the tab rack here because ownSource_ is declared before it in the class, and
// members are initialised in that order. The row count callback only captures this, so it needs no
// finished object until it is called.
TDCMemo::TDCMemo(QWidget* parent)
    : QAbstractScrollArea(parent),
      ownSource_(std::make_unique<TMemoSource>()),
      mouse_(std::make_unique<TMemoMouse>(*this)),
      columns_(ownSource_->TabRack()),
      options_{moColorSyntax, moThumbTracking},
      textStyles_(DefaultTextStyles()),
      gutterImages_(DefaultGutterImages()),
      rowCounts_([this](int32_t line) { return RowCountOf(line); }),
      vertical_(new TMemoScrollBar(Qt::Vertical, this)),
      horizontal_(new TMemoScrollBar(Qt::Horizontal, this))
{
    // Both bars go in before SetOptions below, which sets their tracking through
    // verticalScrollBar() and horizontalScrollBar().
    setVerticalScrollBar(vertical_);
    setHorizontalScrollBar(horizontal_);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    // Qt no longer clears the background before a paint, which saves work and flicker, but the
    // painting must then fill every pixel of the area it is asked for.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // This must come before the setters below: it creates the dispatcher SetKeyMapping uses and
    // sets source_, which Relayout reads. The setters are then given their own fields so that the
    // default values take effect in Qt as well.
    AttachSource(*ownSource_);
    SetKeyMapping("Default");
    SetFont(font_);
    SetOptions(options_);
    SetBorderStyle(borderStyle_);
    // A zero-interval single shot fires once the event loop has dealt with its waiting events.
    // Each slice starts its timer again while work is left, so input is handled between slices.
    colourAhead_.setSingleShot(true);
    colourAhead_.setInterval(0);
    connect(&colourAhead_, &QTimer::timeout, this, [this] { ColourAheadSlice(); });
    countAhead_.setSingleShot(true);
    countAhead_.setInterval(0);
    connect(&countAhead_, &QTimer::timeout, this, [this] { CountRowsAheadSlice(); });
}

TDCMemo::~TDCMemo()
{
    // A source given from outside lives on after the control, and its handlers capture this; they
    // must be gone before the members are.
    DetachSource();
}

// --- the source ---

void TDCMemo::SetMemoSource(TMemoSource* source)
{
    // Null means going back to the control's own source. Asking for the source already attached
    // changes nothing.
    TMemoSource& next = source ? *source : *ownSource_;
    if (&next == source_)
        return;
    DetachSource();
    AttachSource(next);
    // The new text may wrap at the same width as the old one, and Relayout drops the counts only
    // when the width changes, so they are dropped here.
    rowCounts_.Invalidate();
    Relayout();
}

void TDCMemo::AttachSource(TMemoSource& source)
{
    // The key list belongs to the control: it goes over to the new source.
    const std::string mapping = keys_ ? keys_->KeyMapping() : std::string();
    // Copied, not referenced: the old dispatcher and its list are destroyed when keys_ is replaced
    // below. On the first call there is no dispatcher yet, and both copies are empty.
    const TKeyList keys = keys_ ? keys_->Keys() : TKeyList();
    source_ = &source;
    brackets_.reset();
    keys_ = std::make_unique<TKeyDispatcher>(source);
    keys_->SetKeyMapping(mapping);
    // The list goes in after the mapping, so the bindings carried over stand whatever naming the
    // mapping did to the list.
    keys_->Keys() = keys;
    columns_ = TDisplayColumns(source.TabRack());
    source.Text().AddListener(*this);
    source.Text().Events().SetHandler([this](uint32_t state) { StateChanged(state); });
    // The bracket search reads the colouring, so a pair found under the old colours may no longer
    // hold.
    source.Colouring().SetInvalidatedHandler([this] {
        brackets_.reset();
        viewport()->update();
    });
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        source.SetClipboard(QtClipboard::Instance());
}

void TDCMemo::DetachSource()
{
    // After a detach source_ is null, and nearly every other method dereferences it. A caller
    // therefore attaches another source at once or is destroying the control.
    if (!source_)
        return;
    source_->Text().RemoveListener(*this);
    source_->Text().Events().SetHandler({});
    source_->Colouring().SetInvalidatedHandler({});
    source_ = nullptr;
}

// The place of the old brackets is read before they are forgotten, since their boxes are still on
// the screen. The kept wrapping is brought up to date before the row counts, because the counting
// callback reads it for long lines.
void TDCMemo::TextChanged(const TextChange& change)
{
    // Boxes drawn on another line, or not known, go with a whole repaint.
    const bool bracketsElsewhere =
        !brackets_ || (*brackets_ && ((*brackets_)->bracket.line != change.start.line ||
                                      (*brackets_)->partner.line != change.start.line));
    brackets_.reset();
    KeepWrapped(change);
    rowCounts_.TextChanged(change);
    // The gutter is measured for the line count's digits: going from 99 lines to 100 needs a third
    // digit and a new layout. Relayout ends in ViewChanged, which clears the pending edit, so
    // TakeEdit comes after it and records this change anew.
    const auto digits = std::to_string(source_->Text().LineCount()).size();
    if (digits != lineDigits_)
        Relayout();
    TakeEdit(change, bracketsElsewhere);
}

void TDCMemo::TakeEdit(const TextChange& change, bool bracketsElsewhere)
{
    const int32_t line = change.start.line;
    // With word wrap only the caret line's rows are known as shown.
    const bool oneLine = change.kind != TextChange::Kind::Reset && change.end.line == line &&
                         (!wordWrap_ || line == shown_.caretLine) && !bracketsElsewhere && !editSpreads_ &&
                         (!lineEdit_ || lineEdit_->line == line);
    // Once an edit has spread, later ones take this branch too, even those on a single line, until
    // ViewChanged clears the flag.
    if (!oneLine) {
        lineEdit_.reset();
        editSpreads_ = true;
        viewport()->update();
        return;
    }
    // Only the first edit of the line stores the end state. With several edits in one operation
    // the comparison in CaretLinesOnly is still made against the state before them all.
    if (!lineEdit_)
        lineEdit_ = TLineEdit{line, source_->Colouring().EndState(line)};
    // The count of 1 for a line other than the caret's is exact: such a line gets this far only
    // without word wrap, where each line is one row.
    UpdateLine(line, line == shown_.caretLine ? shown_.caretRows : 1);
}

// Answers the question but also moves shown_ on: once the window is known to stand still,
// NoteShown overwrites it. That is why the earlier picture is passed in as a copy. When the answer
// is false, ViewChanged notes the picture again.
bool TDCMemo::CaretLinesOnly(const TShown& before)
{
    if (editSpreads_ || before.elsewhere || (lineEdit_ && lineEdit_->line != before.caretLine))
        return false;
    const TMemoViewport& view = source_->Viewport();
    // A window moved sideways moves its picture along.
    if (view.TopLine() != before.topLine || TopRow() != before.topRow)
        return false;
    NoteShown();
    if (shown_.elsewhere)
        return false;
    // A new end state colours the lines below it anew.
    if (!lineEdit_ || !options_.Contains(moColorSyntax) || !source_->SyntaxParser())
        return true;
    // The window's lines are coloured first so that the end state is the one after the edit.
    // Typing that opens a block comment, for example, changes that state and with it the colours
    // of the lines below, so the whole window must be painted.
    source_->Colouring().Update(view.TopLine(), view.BottomLine());
    return source_->Colouring().EndState(lineEdit_->line) == lineEdit_->endState;
}

void TDCMemo::UpdateLine(int32_t line, int32_t rowsShown)
{
    const TMemoViewport& view = source_->Viewport();
    if (!view.ShowsLine(line))
        return;
    const TMemoGeometry& geometry = Geometry();
    if (!wordWrap_) {
        viewport()->update(0, geometry.RowTop(line - view.TopLine()), viewport()->width(), geometry.lineHeight);
        return;
    }
    const TMemoRows rows(*this);
    const int32_t count = WrappedLine(line).RowCount();
    // With word wrap the line may begin above the window, which gives a negative screen row;
    // painting then starts at the window's top.
    const int32_t first = std::max(rows.ScreenRowOf({line, 0}), 0);
    // With the same number of rows only the line itself is painted: a two-row line at screen row 3
    // covers rows 3 and 4. If it grew to three rows, everything below moved down, so the area
    // reaches to the window's bottom.
    const int32_t last = count == rowsShown ? rows.ScreenRowOf({line, count - 1}) : view.LinesShown();
    viewport()->update(0, geometry.RowTop(first), viewport()->width(), geometry.RowTop(last + 1) - geometry.RowTop(first));
}

void TDCMemo::ScrollSideways(int32_t fromColumn)
{
    // The sign is that of the picture's movement: a left column going from 10 to 12 gives -2, and
    // the picture moves two cells to the left.
    const int32_t cells = fromColumn - source_->Viewport().LeftColumn();
    if (cells == 0)
        return;
    // The gutter does not move sideways, so it stays out of both the scroll and the repaint.
    const QRect text(geometry_.GutterWidth(), 0, viewport()->width() - geometry_.GutterWidth(), viewport()->height());
    if (std::abs(cells) >= source_->Viewport().ColumnsShown()) {
        viewport()->update(text);
        return;
    }
    // The picture moves; only the cells that come in are painted, and the
    // indent beside the gutter, where a character cut by the edge shows.
    const QRect cellsArea = text.adjusted(TMemoGeometry::kTextIndent, 0, 0, 0);
    viewport()->scroll(cells * geometry_.charWidth, 0, cellsArea);
    viewport()->update(QRect(text.left(), 0, TMemoGeometry::kTextIndent + geometry_.charWidth, text.height()));
}

void TDCMemo::KeepWrapped(const TextChange& change)
{
    const int32_t line = change.start.line;
    const MemoText& text = source_->Text();
    // The kept wrapping survives only an edit that lies wholly within its own line. A reset, an
    // edit across lines or one on another line, which may shift line numbers, drops it.
    if (!wrapped_ || change.kind == TextChange::Kind::Reset || line != wrappedLine_ || change.end.line != line ||
        !text.IsValidLine(line)) {
        wrapped_.reset();
        return;
    }
    wrapped_ = TWrappedLine(text.Line(line), *wrapped_, change.start.column);
}

int32_t TDCMemo::ShownRowCount(int32_t line) const
{
    return wordWrap_ ? WrappedLine(line).RowCount() : 1;
}

void TDCMemo::NoteShown()
{
    const TMemoViewport& view = source_->Viewport();
    const int32_t caretLine = source_->CaretLine();
    const TMemoSelection& selection = source_->Selection();
    const std::optional<TBracketPair>& pair = MatchedBrackets();
    // A selection that starts and ends on the caret's line does not count as elsewhere, since
    // repainting that line covers it. The values follow the order of the fields in TShown.
    shown_ = {view.TopLine(), TopRow(), view.LeftColumn(), caretLine, ShownRowCount(caretLine),
              (!selection.Empty() && (selection.Start().line != caretLine || selection.End().line != caretLine)) ||
                  (pair && (pair->bracket.line != caretLine || pair->partner.line != caretLine))};
}

void TDCMemo::StateChanged(uint32_t state)
{
    brackets_.reset();
    // The caret is brought into view before OperationShown, which compares the window's position
    // with the one last shown. The outside handler comes last and finds the view up to date.
    if (state & msCaretMoved)
        MakeCaretVisible();
    OperationShown();
    if (OnStateChange)
        OnStateChange(*this, state);
}

// --- display settings ---

void TDCMemo::SetOptions(TMemoOptions options)
{
    options_ = options;
    const bool tracking = options.Contains(moThumbTracking);
    verticalScrollBar()->setTracking(tracking);
    horizontalScrollBar()->setTracking(tracking);
    // The options take part in measuring the geometry and may switch the wrap width between window
    // and margin, so a repaint alone is not enough.
    Relayout();
}

void TDCMemo::SetFont(const TFont& font)
{
    font_ = font;
    // Only styles marked mcFont or mcBoth take on the font's colour; the others keep the one they
    // have. SetColor does the same for backgrounds with mcColor and mcBoth.
    for (TTextStyle& style : textStyles_.Items())
        if (style.UpdateMemoColors == mcFont || style.UpdateMemoColors == mcBoth)
            style.FontColor = font.Color;
    qfont_ = ToQFont(font);
    if (useMonoFont_) {
        qfont_.setFixedPitch(true);
        qfont_.setStyleHint(QFont::TypeWriter);
    }
    Relayout();
}

void TDCMemo::SetUseMonoFont(bool mono)
{
    useMonoFont_ = mono;
    // Setting the same font again builds qfont_ afresh, so turning the flag off also removes the
    // fixed-pitch hints.
    SetFont(font_);
}

void TDCMemo::SetColor(TColor color)
{
    color_ = color;
    for (TTextStyle& style : textStyles_.Items())
        if (style.UpdateMemoColors == mcColor || style.UpdateMemoColors == mcBoth)
            style.BackColor = color;
    viewport()->update();
}

void TDCMemo::SetSelColor(TColor color)
{
    selColor_ = color;
    viewport()->update();
}

void TDCMemo::SetSelBackColor(TColor color)
{
    selBackColor_ = color;
    viewport()->update();
}

void TDCMemo::SetMarginPos(int32_t column)
{
    marginPos_ = std::max(0, column);
    // The margin sets the wrap width only under this option; otherwise no row changes and a
    // repaint will do.
    if (options_.Contains(moBreakWordAtMargin))
        Relayout();
    viewport()->update();
}

void TDCMemo::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    Relayout();
}

int32_t TDCMemo::WrapWidth() const
{
    if (!wordWrap_)
        return TWrappedLine::kNoWrap;
    // The margin may be 0, but a row must hold at least one cell for wrapping to advance, so 0
    // wraps at 1.
    return options_.Contains(moBreakWordAtMargin) ? std::max(marginPos_, 1) : source_->Viewport().ColumnsShown();
}

TWrappedLine TDCMemo::WrappedLine(int32_t line) const
{
    const MemoText& text = source_->Text();
    const std::string_view shown = text.IsValidLine(line) ? text.Line(line) : std::string_view();
    const int32_t width = WrapWidth();
    // Only a long line is kept: a short one wraps again at once, and the
    // rows below a long one would push it out.
    static constexpr std::size_t kKeptFrom = 4096;
    if (width == TWrappedLine::kNoWrap || shown.size() < kKeptFrom)
        return TWrappedLine(shown, columns_, width);
    // Comparing address and length notices when the line's bytes have moved or changed in size. An
    // edit that leaves both alone would pass these checks, so KeepWrapped has to see each text
    // change.
    if (!wrapped_ || wrappedLine_ != line || wrapped_->Width() != width || wrapped_->Text().data() != shown.data() ||
        wrapped_->Text().size() != shown.size()) {
        wrapped_.emplace(shown, columns_, width);
        wrappedLine_ = line;
    }
    return *wrapped_;
}

void TDCMemo::SetTop(TMemoRow row)
{
    source_->Viewport().SetTopLine(row.line);
    // The line is stored beside the row because the source can scroll its viewport by itself.
    // TopRow() then sees a different top line and answers 0 instead of a row that belongs to
    // another line.
    topRowLine_ = row.line;
    topRow_ = row.row;
}

void TDCMemo::SetScrollBars(TScrollStyle bars)
{
    scrollBars_ = bars;
    const bool vertical = bars == TScrollStyle::Vertical || bars == TScrollStyle::Both;
    const bool horizontal = bars == TScrollStyle::Horizontal || bars == TScrollStyle::Both;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TDCMemo::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    setFrameShape(style == TBorderStyle::None ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TDCMemo::SetTabStops(const std::string& stops)
{
    source_->SetTabStops(stops);
    // Tabs now take other cell counts while the wrap width stays the same, so Relayout alone would
    // keep the old row counts.
    rowCounts_.Invalidate();
    Relayout();
}

void TDCMemo::SetEncoding(TTextEncoding encoding)
{
    source_->SetEncoding(encoding);
    rowCounts_.Invalidate();
    Relayout();
}

void TDCMemo::UpdateCaret()
{
    viewport()->update();
}

// --- layout and scrolling ---

void TDCMemo::Relayout()
{
    // The steps build on each other: the geometry gives the cells that fit, these give the
    // viewport its size, and the wrap width may come from that size. Only then can it be compared
    // with the width the counts were made for.
    lineDigits_ = std::to_string(source_->Text().LineCount()).size();
    geometry_.Measure(qfont_, options_, source_->Text().LineCount());
    source_->Viewport().SetSize(geometry_.RowsIn(viewport()->height()), geometry_.CellsIn(viewport()->width()));
    // WrappedLine checks text and width but not tab stops or encoding, so a layout change has to
    // drop the kept line itself.
    wrapped_.reset();
    // Rows depend on the width alone: a change of height or font keeps
    // the counts while the cells across stay.
    if (WrapWidth() != countedWidth_) {
        rowCounts_.Invalidate();
        countedWidth_ = WrapWidth();
    }
    ViewChanged();
}

void TDCMemo::SyncScrollBars()
{
    const TMemoViewport& view = source_->Viewport();
    // Setting a bar makes Qt call scrollContentsBy. Without this flag, setting the vertical bar
    // would write the horizontal bar's old value back into the viewport before that bar was set.
    syncing_ = true;
    // The top's rows are counted first: the total includes them.
    const int32_t top = wordWrap_ ? TopRowIndex() : view.TopLine();
    const int32_t rows = wordWrap_ ? rowCounts_.Total(source_->Text().LineCount()) : source_->Text().LineCount();
    // The range reaches at least to the present top: 100 rows with 30 shown end at 70, but a
    // window already standing at 75 keeps 75 and is not pulled back.
    vertical_->Set(std::max(rows - view.LinesShown(), top), view.LinesShown(), top);
    // The extra cell leaves room for the caret behind the longest line. With 120 cells and 80
    // shown the range ends at 41, which shows cells 41 to 120. Wrapped rows have no sideways
    // range.
    horizontal_->Set(wordWrap_ ? 0 : std::max(widestCells_ + 1 - view.ColumnsShown(), view.LeftColumn()),
                     view.ColumnsShown(), view.LeftColumn());
    syncing_ = false;
    if (wordWrap_ && !rowCounts_.AllCounted())
        countAhead_.start();
}

int32_t TDCMemo::TopRowIndex()
{
    const TMemoRow top = TMemoRows(*this).Top();
    // If the top line's first row is number 14 among all rows and the window starts at that line's
    // row 2, the index is 16.
    return rowCounts_.FirstRowOf(top.line, source_->Text().LineCount()) + top.row;
}

// Serves as the counting callback of rowCounts_. A character takes no more cells than bytes, so 80
// bytes without a tab fit a width of 80; a tab can take more cells than its one byte, so such a
// line is wrapped to find out.
int32_t TDCMemo::RowCountOf(int32_t line) const
{
    const MemoText& text = source_->Text();
    const std::string_view shown = text.IsValidLine(line) ? text.Line(line) : std::string_view();
    // Most lines fit: one row, found without wrapping them.
    if (static_cast<int32_t>(shown.size()) <= WrapWidth() && shown.find('\t') == std::string_view::npos)
        return 1;
    return WrappedLine(line).RowCount();
}

void TDCMemo::SetTopRowIndex(int32_t index)
{
    SetTop(rowCounts_.RowAt(std::max(index, 0), source_->Text().LineCount()));
}

void TDCMemo::ViewChanged()
{
    SyncScrollBars();
    viewport()->update();
    // From here on the picture just requested is what the next operation is compared with, so the
    // edit notes gathered against the earlier one are cleared.
    NoteShown();
    lineEdit_.reset();
    editSpreads_ = false;
}

void TDCMemo::OperationShown()
{
    // A copy, because CaretLinesOnly overwrites shown_ while the old caret line and left column
    // are still needed below.
    const TShown before = shown_;
    lineRepainted_ = CaretLinesOnly(before);
    if (!lineRepainted_) {
        ViewChanged();
        return;
    }
    SyncScrollBars();
    ScrollSideways(before.leftColumn);
    UpdateLine(before.caretLine, before.caretRows);
    // When the caret changed lines, the line it left is painted as well as the one it reached, so
    // that no old caret stays behind.
    if (shown_.caretLine != before.caretLine)
        UpdateLine(shown_.caretLine, shown_.caretRows);
    lineEdit_.reset();
}

void TDCMemo::Jump(const std::function<void()>& move)
{
    // The top row is noted before the move because MakeCaretVisible runs inside it, through
    // StateChanged, when the source reports that the caret moved.
    jumpFrom_ = TMemoRows(*this).Top();
    move();
    jumpFrom_.reset();
}

void TDCMemo::MakeCaretVisible()
{
    TMemoViewport& view = source_->Viewport();
    if (jumpFrom_) {
        // The source scrolled the least distance already: the window is
        // judged where the jump found it.
        SetTop(*jumpFrom_);
        const TMemoRows rows(*this);
        const TMemoRow caret = rows.RowOf(source_->CaretPos());
        const int32_t screenRow = rows.ScreenRowOf(caret);
        if (screenRow < 0 || screenRow >= view.LinesShown())
            SetTop(rows.TopCentring(caret));
    }
    if (wordWrap_) {
        // Rows, not lines, decide: from the window's own top row.
        view.SetTopLine(topRowLine_);
        view.SetLeftColumn(0);
        const TMemoRows rows(*this);
        const TMemoRow caret = rows.RowOf(source_->CaretPos());
        if (caret < rows.Top())
            SetTop(caret);
        else if (rows.ScreenRowOf(caret) >= view.LinesShown())
            SetTop(rows.TopShowingLast(caret));
        return;
    }
    const TextPosition caret = source_->CaretPos();
    const MemoText& text = source_->Text();
    const std::string_view line = text.IsValidLine(caret.line) ? text.Line(caret.line) : std::string_view();
    // The left column is passed unchanged, so this settles only the line. The sideways part
    // follows in cells, which differ from columns once tabs are in the line.
    view.ScrollTo(caret.line, view.LeftColumn());
    const int32_t cell = columns_.CellOf(line, caret.column);
    if (cell < view.LeftColumn())
        view.SetLeftColumn(cell);
    else if (cell >= view.LeftColumn() + view.ColumnsShown())
        view.SetLeftColumn(cell - view.ColumnsShown() + 1);
    // The caret's line grows as it is typed: its width counts now, not
    // only when it is painted, so that the scroll bar is set once.
    widestCells_ = std::max({widestCells_, cell + 1, columns_.CellOf(line, static_cast<int32_t>(line.size()))});
}

void TDCMemo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

void TDCMemo::scrollContentsBy(int, int)
{
    // Bars set from the viewport already agree with it. For a move by the user the bars' absolute
    // values are read and the deltas ignored; the vertical one counts rows with word wrap and
    // lines without.
    if (syncing_)
        return;
    if (wordWrap_)
        SetTopRowIndex(verticalScrollBar()->value());
    else
        SetTop({verticalScrollBar()->value(), 0});
    source_->Viewport().SetLeftColumn(horizontalScrollBar()->value());
    viewport()->update();
}

void TDCMemo::wheelEvent(QWheelEvent* event)
{
    TMemoViewport& view = source_->Viewport();
    const QPoint steps = event->angleDelta() / 120;
    const int lines = QApplication::wheelScrollLines();
    const int32_t top = wordWrap_ ? TopRowIndex() : view.TopLine();
    const int32_t count = wordWrap_ ? rowCounts_.Total(source_->Text().LineCount()) : source_->Text().LineCount();
    // A wheel notch away from the user is positive and moves up: from top 10 with three lines a
    // notch the next top is 7. The upper limit includes the present top, so a window standing past
    // the usual end does not jump.
    const int32_t next = std::clamp(top - steps.y() * lines, 0, std::max(count - view.LinesShown(), top));
    if (wordWrap_)
        SetTopRowIndex(next);
    else
        SetTop({next, 0});
    view.SetLeftColumn(view.LeftColumn() - steps.x() * lines);
    ViewChanged();
    event->accept();
}

// --- painting ---

void TDCMemo::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Strips a sideways scroll brings in are painted each for itself: their
    // bounding rectangle would be the whole window.
    static constexpr int kPiecesPaintedApart = 8;
    const QRegion& region = event->region();
    TMemoPainter memoPainter(*this, painter);
    if (region.rectCount() > kPiecesPaintedApart) {
        memoPainter.Paint(event->rect());
    } else {
        for (const QRect& piece : region)
            memoPainter.Paint(piece);
    }
    // Rows never reach beyond the window with word wrap.
    if (!wordWrap_) {
        // Painted rows equal lines here, so the painted rectangle gives the lines to measure. Rows
        // below the last line are cut off in MeasureLines.
        const int32_t top = source_->Viewport().TopLine();
        MeasureLines(top + geometry_.RowAt(event->rect().top()), top + geometry_.RowAt(event->rect().bottom()));
    }
    if (options_.Contains(moColorSyntax) && !source_->Colouring().ColouredToEnd())
        colourAhead_.start();
}

void TDCMemo::MeasureLines(int32_t first, int32_t last)
{
    const MemoText& text = source_->Text();
    int32_t widest = widestCells_;
    for (int32_t line = std::max(first, 0); line <= std::min(last, text.LineCount() - 1); ++line) {
        const std::string_view shown = text.Line(line);
        // A character takes no more cells than it has bytes; a tab may.
        if (static_cast<int32_t>(shown.size()) <= widest && shown.find('\t') == std::string_view::npos)
            continue;
        widest = std::max(widest, columns_.CellOf(shown, static_cast<int32_t>(shown.size())));
    }
    // The widest value only grows. The bars are set again just when it did, so an ordinary paint
    // leaves them alone.
    if (widest != widestCells_) {
        widestCells_ = widest;
        SyncScrollBars();
    }
}

void TDCMemo::ColourAheadSlice()
{
    // About a millisecond of colouring: typing never waits behind it.
    static constexpr std::size_t kSliceCharacters = 64 * 1024;
    // ColourAhead answers true once the end is reached, so the timer starts again on false.
    if (options_.Contains(moColorSyntax) && !source_->Colouring().ColourAhead(kSliceCharacters))
        colourAhead_.start();
}

void TDCMemo::CountRowsAheadSlice()
{
    // About a millisecond of counting, as for colouring.
    static constexpr int32_t kSliceLines = 64 * 1024;
    // Word wrap may have been turned off while the timer was waiting.
    if (!wordWrap_)
        return;
    // Here true means that lines are left, the opposite sense of ColourAhead. The bars are set
    // after each slice, so their range follows the counts as they come in.
    if (rowCounts_.CountAhead(kSliceLines, source_->Text().LineCount()))
        countAhead_.start();
    SyncScrollBars();
}

TextPosition TDCMemo::PositionAt(QPoint point) const
{
    const TMemoRows rows(*this);
    const int32_t screenRow = geometry_.RowAt(point.y());
    TMemoRow row = rows.Top();
    // A point above the viewport gives a negative screen row, as when a drag leaves the window; -2
    // steps back two rows from the top.
    for (int32_t step = screenRow; step < 0; ++step)
        row = rows.Previous(row);
    if (screenRow > 0)
        row = rows.AtScreenRow(screenRow);
    const int32_t cell = geometry_.BoundaryAt(point.x(), LeftCell());
    return {row.line, rows.Wrapped(row.line).ColumnAt(row.row, cell, source_->HasOption(soCursorOnTabs))};
}

QRect TDCMemo::CellRect(TextPosition position) const
{
    const TMemoRows rows(*this);
    const TWrappedLine wrapped = rows.Wrapped(position.line);
    const TMemoRow row{position.line, wrapped.RowOf(position.column)};
    // A tab or a wide character covers several cells, so the rectangle's width comes from the
    // character and is not always one cell.
    return QRect(geometry_.XOfCell(wrapped.CellInRow(position.column), LeftCell()),
                 geometry_.RowTop(rows.ScreenRowOf(row)), wrapped.WidthAt(position.column) * geometry_.charWidth,
                 geometry_.lineHeight);
}

// --- keys ---

bool TDCMemo::KeyDown(uint16_t key, TShiftState shift)
{
    // Wrapped moves are tried first, since a line may take several rows. Of the remaining keys
    // only the bracket jump runs inside Jump, because it can take the caret far from the window.
    if (wordWrap_ && MoveOverRows(key, shift))
        return true;
    const TKeyBinding* binding = keys_->BindingOf(key, shift);
    if (!binding || binding->Command != TEditorCommand::MatchBracket)
        return keys_->KeyDown(key, shift);
    Jump([&] { keys_->KeyDown(key, shift); });
    return true;
}

const std::optional<TBracketPair>& TDCMemo::MatchedBrackets() const
{
    // The outer optional tells whether a search was made, the inner one whether it found a pair.
    // Finding none is remembered too, so repeated calls do not search up to kBracketReach lines
    // again.
    if (!brackets_)
        brackets_ = TBracketMatcher(source_->Text(), &source_->Colouring()).At(source_->CaretPos(), kBracketReach);
    return *brackets_;
}

bool TDCMemo::MoveOverRows(uint16_t key, TShiftState shift)
{
    // The second key of a two-key command belongs to the dispatcher, even if it is an arrow key.
    if (keys_->WaitsForSecondKey())
        return false;
    const TKeyBinding* binding = keys_->Keys().Find({{key, shift}});
    if (!binding)
        return false;
    using C = TEditorCommand;
    const C command = binding->Command;
    const bool page = command == C::PageUp || command == C::PageDown || command == C::SelPageUp || command == C::SelPageDown;
    const bool up = command == C::Up || command == C::SelUp || command == C::PageUp || command == C::SelPageUp;
    const bool extend = command == C::SelUp || command == C::SelDown || command == C::SelPageUp || command == C::SelPageDown;
    if (!page && !up && !extend && command != C::Down)
        return false;
    const TMemoRows rows(*this);
    const TextPosition caret = source_->CaretPos();
    const TWrappedLine wrapped = rows.Wrapped(caret.line);
    // The wanted cell outlives shorter rows: moving down from cell 40 through a row of 10 cells
    // comes back to 40 on the next long row. If the caret is not where the last such move left it,
    // its present cell is taken instead.
    if (rowCell_ < 0 || caret != rowCellAt_)
        rowCell_ = wrapped.CellInRow(caret.column);
    const int32_t cell = rowCell_;
    const int32_t count = page ? source_->Viewport().LinesShown() : 1;
    const int32_t lastLine = source_->Text().LineCount() - 1;
    TMemoRow row = rows.RowOf(caret);
    TMemoRow top = rows.Top();
    // On a page move the top goes along row by row, so the caret keeps its height in the window.
    // At the last row of the text both stop together.
    for (int32_t step = 0; step < count; ++step) {
        const TMemoRow next = up ? rows.Previous(row) : rows.Next(row);
        if (next.line > lastLine)
            break;
        row = next;
        if (page)
            top = up ? rows.Previous(top) : rows.Next(top);
    }
    // The window moves before the caret does, so MakeCaretVisible finds the caret already inside
    // and has no reason to scroll.
    if (page)
        SetTop(top);
    const TextPosition target{row.line, rows.Wrapped(row.line).ColumnAt(row.row, cell, source_->HasOption(soCursorOnTabs))};
    // The anchor is asked for while the caret is still at its old place, where an extended
    // selection has to begin.
    const TextPosition anchor = source_->Selection().AnchorForExtending(caret);
    if (extend) {
        source_->Select(anchor, target);
    } else {
        if (!source_->HasOption(soPersistentBlocks))
            source_->ClearSelection();
        source_->SetCaretPos(target);
    }
    // The wanted cell is kept rather than the one reached, together with the place where the
    // source really put the caret.
    rowCell_ = cell;
    rowCellAt_ = source_->CaretPos();
    return true;
}

void TDCMemo::KeyPress(std::string_view character)
{
    keys_->KeyPress(character);
}

bool TDCMemo::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // QWidget::event would use Tab and Backtab to move the focus before keyPressEvent saw
        // them, so they are taken out here when the control wants them.
        if (wantTabs_ && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TDCMemo::keyPressEvent(QKeyEvent* event)
{
    // Cleared first, so that a true value at the end can only come from an operation this key
    // caused. A key that reports no state change leaves it false and gets the full view change.
    lineRepainted_ = false;
    const uint16_t key = VirtualKeyOf(event->key(), event->modifiers());
    const QPointer<TDCMemo> alive(this);
    // A key without a virtual key code gives 0 and skips the bindings; its text is still typed
    // below.
    const bool taken = key != 0 && KeyDown(key, ShiftStateOf(event->modifiers()));
    if (!alive)
        return;  // a process the key ran closed the window
    // Alt with a key makes no character (but AltGr, Ctrl+Alt, does).
    const bool alt = event->modifiers().testFlag(Qt::AltModifier) && !event->modifiers().testFlag(Qt::ControlModifier);
    if (!taken && !alt)
        TypeText(event->text());
    // A key that changed its line alone repainted that line already.
    if (!lineRepainted_)
        ViewChanged();
    event->accept();
}

void TDCMemo::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is typed; the text of a composition still in progress is not used.
    TypeText(event->commitString());
    event->accept();
}

void TDCMemo::TypeText(const QString& text)
{
    const TTextEncoding encoding = source_->Encoding();
    for (qsizetype at = 0; at < text.size();) {
        // A character beyond U+FFFF takes two QChars: U+1F600 is D83D DE00. The pair must be
        // encoded together, since neither half is a character by itself.
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const std::optional<std::string> character = EncodedText(text.mid(at, length), encoding);
        at += length;
        // A character the text's encoding cannot hold is refused with a beep, and the rest of the
        // input is still typed.
        if (!character) {
            QApplication::beep();
            source_->RefuseText();
            continue;
        }
        KeyPress(*character);
    }
}

void TDCMemo::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TDCMemo::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// --- mouse ---

void TDCMemo::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called in the mouse press, move, release, double-click and drag
    // handlers here: TMemoMouse alone decides what a gesture does.
    mouse_->Press(*event);
}

void TDCMemo::mouseMoveEvent(QMouseEvent* event)
{
    mouse_->Move(*event);
}

void TDCMemo::mouseReleaseEvent(QMouseEvent* event)
{
    mouse_->Release(*event);
}

void TDCMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    mouse_->DoubleClick(*event);
}

void TDCMemo::dragEnterEvent(QDragEnterEvent* event)
{
    mouse_->DragEnter(*event);
}

void TDCMemo::dragMoveEvent(QDragMoveEvent* event)
{
    mouse_->DragMove(*event);
}

void TDCMemo::dropEvent(QDropEvent* event)
{
    mouse_->Drop(*event);
}

// --- code templates ---

bool TDCMemo::ShowCodeTemplates()
{
    TCodeTemplateInserter inserter(*source_, source_->CodeTemplates());
    // A chooser set through SetTemplateChooser takes the place of the pop-up list, which is the
    // fallback when none was given.
    inserter.SetChooser(chooser_ ? chooser_ : PopupChooser());
    return inserter.ShowCodeTemplates();
}

TTemplateChooser TDCMemo::PopupChooser()
{
    // The function captures this. ShowCodeTemplates gives it to an inserter that lives only for
    // that call.
    return [this](const std::vector<const TMemoCodeTemplate*>& offered) { return ChooseTemplateAtCaret(*this, offered); };
}
