/*
 * Turns mouse and drag events into selections, caret moves and text moves on the memo's source.
 * Press picks the gesture, Move carries it on and Release ends it: Selecting stretches from
 * anchor_ to the pointer, while MayDrag waits for enough travel to start a drag and otherwise ends
 * as a plain click. StartDrag stays in exec until the drag is over, and Drop can run on the same
 * object meanwhile; dragging_ and droppedHere_ carry the news between the two.
 */
#include "platform/memo/widget/MemoMouse.h"

#include "platform/memo/MemoryClipboard.h"
#include "platform/memo/widget/DCMemo.h"
#include "platform/vcl/qt/QtMime.h"
#include "platform/vcl/qt/QtText.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {

ClipboardContent ContentOf(const QMimeData& data)
{
    const TMimeText mime = TextOf(data);
    return {FromQString(mime.text, TTextEncoding::Utf8), mime.columnBlock, TTextEncoding::Utf8};
}

// Where a position behind a selection stands once the selection is gone;
// cut is what a column block took from the position's line.
TextPosition AfterRemoving(const TMemoSelection& removed, TColumnRange cut, TextPosition position)
{
    const TextPosition start = removed.Start();
    const TextPosition end = removed.End();
    // A block's removal leaves its lines in place, so only the column shifts: with a cut from 4 to
    // 7, column 9 becomes 6.
    if (removed.Type() == stColumn) {
        if (position.line >= start.line && position.line <= end.line && position.column >= cut.to)
            position.column -= cut.to - cut.from;
        return position;
    }
    // The rest of the last line joins the first: after removing (2, 5) to (4, 3), position (4, 10)
    // becomes (2, 12). Lines further down just move up by two.
    if (position.line == end.line)
        return {start.line, start.column + (position.column - end.column)};
    return {position.line - (end.line - start.line), position.column};
}

}  // namespace

TMemoMouse::TMemoMouse(TDCMemo& memo) : memo_(memo)
{
    autoScroll_.setInterval(50);
    QObject::connect(&autoScroll_, &QTimer::timeout, &memo_, [this] { AutoScroll(); });
}

QMimeData* TMemoMouse::SelectionData(const TDCMemo& memo)
{
    const TMemoSource& source = memo.MemoSource();
    return NewTextMimeData(source.SelectedText(), source.Selection().Type() == stColumn, source.Encoding());
}

void TMemoMouse::Press(QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    TMemoSource& source = memo_.MemoSource();
    const TextPosition at = memo_.PositionAt(event.position().toPoint());
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    pressPoint_ = event.position().toPoint();
    // The selection is left alone here, since a drag would need it; Release clears it if none
    // came. Alt skips this, so that a block can be started inside a selection.
    if (!alt && !memo_.Options().Contains(moDisableDrag) && memo_.MemoSource().IsSelected(at)) {
        gesture_ = Gesture::MayDrag;
        return;
    }
    gesture_ = Gesture::Selecting;
    type_ = alt ? stColumn : stStream;
    if (event.modifiers().testFlag(Qt::ShiftModifier) && source.HasSelection()) {
        anchor_ = source.Selection().AnchorForExtending(source.CaretPos());
        source.Select(anchor_, at, type_);
        return;
    }
    if (event.modifiers().testFlag(Qt::ShiftModifier)) {
        anchor_ = source.CaretPos();
        source.Select(anchor_, at, type_);
        return;
    }
    // The anchor is read back after the caret is set, so it takes whatever position the source
    // settled on. A column block is anchored at the hit itself.
    source.ClearSelection();
    source.SetCaretPos(at);
    anchor_ = source.CaretPos();
    if (alt)
        anchor_ = at;
}

void TMemoMouse::Move(QMouseEvent& event)
{
    if (!event.buttons().testFlag(Qt::LeftButton))
        return;
    if (gesture_ == Gesture::MayDrag) {
        if ((event.position().toPoint() - pressPoint_).manhattanLength() >= QApplication::startDragDistance())
            StartDrag();
        return;
    }
    if (gesture_ != Gesture::Selecting)
        return;
    dragPoint_ = event.position().toPoint();
    memo_.MemoSource().Select(anchor_, memo_.PositionAt(dragPoint_), type_);
    // A pointer resting outside sends no moves, so the timer repeats the selection from dragPoint_
    // until the pointer returns or the button goes up.
    if (memo_.viewport()->rect().contains(dragPoint_))
        autoScroll_.stop();
    else
        autoScroll_.start();
}

void TMemoMouse::AutoScroll()
{
    if (gesture_ != Gesture::Selecting)
        return autoScroll_.stop();
    // The point stays where it was, the window moved: it hits further on,
    // up to the text's last line (even where the caret may go beyond it).
    TMemoSource& source = memo_.MemoSource();
    TextPosition at = memo_.PositionAt(dragPoint_);
    const int32_t lastLine = std::max(source.Text().LineCount() - 1, 0);
    if (at.line > lastLine)
        at = {lastLine, source.Text().LineLength(lastLine)};
    source.Select(anchor_, at, type_);
}

void TMemoMouse::Release(QMouseEvent& event)
{
    autoScroll_.stop();
    // No drag began, so the press inside the selection was a click after all and places the caret.
    if (gesture_ == Gesture::MayDrag) {
        TMemoSource& source = memo_.MemoSource();
        source.ClearSelection();
        source.SetCaretPos(memo_.PositionAt(event.position().toPoint()));
    }
    gesture_ = Gesture::None;
}

void TMemoMouse::DoubleClick(QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    TMemoSource& source = memo_.MemoSource();
    source.ClearSelection();
    source.SetCaretPos(memo_.PositionAt(event.position().toPoint()));
    if (memo_.Options().Contains(moDblClickLine))
        source.SelectLine();
    else
        source.SelectWord();
    // The button is still down here; without a gesture, small moves before the release can't
    // replace the selected word or line.
    gesture_ = Gesture::None;
}

void TMemoMouse::StartDrag()
{
    // Reset before exec takes over the mouse, so that no stale gesture is left for the next move
    // or release.
    gesture_ = Gesture::None;
    auto* drag = new QDrag(&memo_);
    // The drag takes ownership of the data, and Qt deletes the drag object itself.
    drag->setMimeData(SelectionData(memo_));
    dragging_ = true;
    droppedHere_ = false;
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    dragging_ = false;
    // A move into another window takes the text away from here.
    if (action == Qt::MoveAction && !droppedHere_ && !memo_.ReadOnly())
        memo_.MemoSource().Clear();
}

void TMemoMouse::DragEnter(QDragEnterEvent& event)
{
    if (!memo_.ReadOnly() && HoldsText(*event.mimeData()))
        event.acceptProposedAction();
}

void TMemoMouse::DragMove(QDragMoveEvent& event)
{
    if (memo_.ReadOnly())
        return event.ignore();
    const bool copy = event.modifiers().testFlag(Qt::ControlModifier);
    // Text from elsewhere is taken as a copy, so its source isn't told to remove it.
    event.setDropAction(copy || !dragging_ ? Qt::CopyAction : Qt::MoveAction);
    event.accept();
}

void TMemoMouse::Drop(QDropEvent& event)
{
    const TextPosition at = memo_.PositionAt(event.position().toPoint());
    const bool move = dragging_ && !event.modifiers().testFlag(Qt::ControlModifier);
    // The selection can't be dropped into itself, not even as a copy.
    if (dragging_ && memo_.MemoSource().IsSelected(at))
        return event.ignore();
    DropAt(at, *event.mimeData(), move);
    droppedHere_ = dragging_;
    event.setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
    event.accept();
}

void TMemoMouse::DropAt(TextPosition position, const QMimeData& data, bool move)
{
    TMemoSource& source = memo_.MemoSource();
    // The dropped text goes in as a paste of it, so that a column block
    // goes in as a block.
    MemoryClipboard dropped;
    dropped.SetContent(ContentOf(data));
    Clipboard& clipboard = source.GetClipboard();
    // A copy, because the clearing and pasting below change the source's selection.
    const TMemoSelection moved = source.Selection();
    const bool before = position < moved.Start();
    TMemoSource::UndoStep step(source);
    // Removes the moved text; gives what a block took from line.
    const auto removeMoved = [&](int32_t line) {
        source.Select(moved.Anchor(), moved.Head(), moved.Type());
        // Asked before Clear, while the block is still selected.
        const TColumnRange cut = source.BlockColumns(line);
        source.Clear();
        return cut;
    };
    // For a stream, a position before the selection isn't shifted by its removal, so the text goes
    // first. Behind the selection the paste goes first, as it leaves the selection's coordinates
    // valid.
    if (move && before)
        removeMoved(position.line);
    source.ClearSelection();
    source.SetCaretPos(position);
    source.SetClipboard(dropped);
    source.Paste();
    // The former clipboard returns at once, since dropped lasts only for this call.
    source.SetClipboard(clipboard);
    if (move && !before) {
        const TextPosition caret = source.CaretPos();
        const TColumnRange cut = removeMoved(caret.line);
        // Moving (0, 0) to (0, 3) to column 8 pastes three bytes; a caret then at column 11 goes
        // back to 8.
        source.SetCaretPos(AfterRemoving(moved, cut, caret));
    }
}
