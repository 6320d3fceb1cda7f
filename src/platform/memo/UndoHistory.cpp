/*
 * Keeps the undo steps in one deque that current_ splits into undoable and redoable ones. Recorded
 * actions gather in open_ until the outermost EndStep, or become a step at once; either way Push
 * appends, groups and trims. Stepping only moves current_ and returns a reference into the deque,
 * so use it before changing the history again.
 */
#include "platform/memo/UndoHistory.h"

#include <algorithm>
#include <cassert>

void UndoHistory::BeginStep(int kind, std::any caretBefore)
{
    if (depth_++ > 0)
        return;
    open_ = UndoStep{};
    open_.kind = kind;
    open_.caretBefore = std::move(caretBefore);
}

void UndoHistory::EndStep(std::any caretAfter)
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    // A step without actions vanishes here and leaves the redoable steps alone, since only Record
    // drops them.
    if (open_.actions.empty())
        return;
    open_.caretAfter = std::move(caretAfter);
    Push(std::move(open_));
    open_ = UndoStep{};
}

void UndoHistory::Record(UndoAction action)
{
    DropRedo();
    if (depth_ > 0) {
        open_.actions.push_back(std::move(action));
        return;
    }
    UndoStep step;
    step.actions.push_back(std::move(action));
    Push(std::move(step));
}

void UndoHistory::Push(UndoStep step)
{
    // Kinds 1, 1, 2 pushed onto a new history get groups 1, 1, 2. The empty check matters with
    // limit 0, where trimming removes the previous step but lastKind_ remains.
    const bool joinsGroup = step.kind != 0 && step.kind == lastKind_ && !steps_.empty();
    step.group = joinsGroup ? steps_.back().group : nextGroup_++;
    lastKind_ = step.kind;
    steps_.push_back(std::move(step));
    current_ = steps_.size();
    TrimToLimit();
}

const UndoStep& UndoHistory::StepBack()
{
    assert(CanUndo());
    // A change made after undoing must not join the group of an earlier step.
    lastKind_ = 0;
    return steps_[--current_];
}

const UndoStep& UndoHistory::StepForward()
{
    assert(CanRedo());
    lastKind_ = 0;
    return steps_[current_++];
}

uint64_t UndoHistory::GroupBehind() const
{
    return CanUndo() ? steps_[current_ - 1].group : 0;
}

uint64_t UndoHistory::GroupAhead() const
{
    return CanRedo() ? steps_[current_].group : 0;
}

void UndoHistory::SetLimit(int32_t limit)
{
    limit_ = std::max(limit, 0);
    TrimToLimit();
}

void UndoHistory::Clear()
{
    steps_.clear();
    current_ = 0;
    savePoint_ = -1;
    lastKind_ = 0;
}

void UndoHistory::DropRedo()
{
    if (!CanRedo())
        return;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_), steps_.end());
    // A save point equal to current_ survives, because that state is the present one.
    if (savePoint_ > static_cast<int64_t>(current_))
        savePoint_ = -1;
}

// The oldest undoable steps go first; redoable steps only when no undoable
// one is left, newest first, so that what remains still chains up.
void UndoHistory::TrimToLimit()
{
    const auto limit = static_cast<std::size_t>(limit_);
    while (steps_.size() > limit && current_ > 0) {
        steps_.pop_front();
        --current_;
        // Positions shift with the front: a save point of 0 becomes -1, as the state before the
        // removed step is out of reach.
        if (savePoint_ >= 0)
            --savePoint_;
    }
    while (steps_.size() > limit) {
        steps_.pop_back();
        if (savePoint_ > static_cast<int64_t>(steps_.size()))
            savePoint_ = -1;
    }
}
