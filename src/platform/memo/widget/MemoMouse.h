#pragma once

#include "platform/memo/MemoSelection.h"
#include "platform/memo/TextPosition.h"

#include <QPoint>
#include <QTimer>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QMouseEvent;
class TDCMemo;

// The mouse gestures of an editor: a click places the caret, a drag selects
// (a column block with Alt held), Shift extends the selection, a double
// click selects the word or, with moDblClickLine, the line, and a drag that
// starts inside the selection moves it (a copy with Ctrl held) unless
// moDisableDrag is set.
class TMemoMouse {
public:
    explicit TMemoMouse(TDCMemo& memo);

    void Press(QMouseEvent& event);
    void Move(QMouseEvent& event);
    void Release(QMouseEvent& event);
    void DoubleClick(QMouseEvent& event);

    void DragEnter(QDragEnterEvent& event);
    void DragMove(QDragMoveEvent& event);
    void Drop(QDropEvent& event);

    // While a selecting drag is held outside the window, a timer runs this:
    // the selection follows the pointer, so the window scrolls on towards it.
    void AutoScroll();
    bool AutoScrolls() const { return autoScroll_.isActive(); }

    // The data a drag of the selection carries.
    static QMimeData* SelectionData(const TDCMemo& memo);

private:
    enum class Gesture { None, Selecting, MayDrag };

    void StartDrag();
    // Inserts the dropped text at position; moving, the selection goes.
    void DropAt(TextPosition position, const QMimeData& data, bool move);

    TDCMemo& memo_;
    Gesture gesture_ = Gesture::None;
    TextPosition anchor_;
    TSelectionType type_ = stStream;
    QPoint pressPoint_;
    QPoint dragPoint_;  // where a selecting drag was last
    QTimer autoScroll_;
    bool dragging_ = false;  // our own drag is running
    bool droppedHere_ = false;
};
