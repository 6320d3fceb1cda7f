#pragma once

#include "platform/memo/LineBreaks.h"
#include "platform/memo/TextPosition.h"

#include <any>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// One primitive change: text inserted at a position or deleted from it, or
// the break of line at.line changed. Line breaks in text are '\n' (line text
// never holds CR or LF); breaks holds the kind of each of them, in order
// (for Break: the old kind, then the new one). linesFromAt tells the line
// data which lines came (or went): those from at.line on when true, else
// those from at.line + 1 on; so undo restores the data's placement exactly.
struct UndoAction {
    enum class Kind : uint8_t { Insert, Delete, Break };
    Kind kind = Kind::Insert;
    bool linesFromAt = false;
    TextPosition at;
    std::string text;
    std::vector<TLineBreak> breaks;
};

// One undoable step: the actions of one editor operation, with the caret and
// selection before and after it as opaque values of the editor layer.
struct UndoStep {
    std::vector<UndoAction> actions;
    std::any caretBefore;
    std::any caretAfter;
    int kind = 0;        // the editor's kind of change; 0 is never grouped
    uint64_t group = 0;  // consecutive steps of one nonzero kind share a group
};

// The history of steps, oldest first. It only records and hands out steps;
// the text store applies them.
//
// Invariants: steps_[0, current_) can be undone and steps_[current_, end)
// redone; steps_.size() <= limit_; no stored step is empty; savePoint_ is
// the value current_ had when the text was last saved, or -1 once that
// state can no longer be reached.
class UndoHistory {
public:
    static constexpr int32_t kDefaultLimit = 1000;

    // Steps nest; the outermost pair makes one step. kind and caretBefore
    // come from the outermost Begin, caretAfter from the outermost End.
    void BeginStep(int kind, std::any caretBefore);
    void EndStep(std::any caretAfter);
    bool InStep() const { return depth_ > 0; }

    // Adds an action to the open step, or makes it a step of its own.
    // Drops every step that could be redone.
    void Record(UndoAction action);

    // The next step of the same group will start a new group.
    void BreakGroup() { lastKind_ = 0; }

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ < steps_.size(); }
    // Moves one step back (forward) and returns it; only when CanUndo
    // (CanRedo).
    const UndoStep& StepBack();
    const UndoStep& StepForward();
    // The group of the step StepBack (StepForward) would return; 0 when none.
    uint64_t GroupBehind() const;
    uint64_t GroupAhead() const;

    int32_t Limit() const { return limit_; }
    // Keeps at most limit steps (0: no undo), dropping the oldest.
    void SetLimit(int32_t limit);
    void Clear();

    void MarkSaved() { savePoint_ = static_cast<int64_t>(current_); }
    bool AtSavePoint() const { return savePoint_ == static_cast<int64_t>(current_); }

private:
    void Push(UndoStep step);
    void DropRedo();
    void TrimToLimit();

    std::deque<UndoStep> steps_;
    std::size_t current_ = 0;
    int64_t savePoint_ = 0;
    int32_t limit_ = kDefaultLimit;
    int depth_ = 0;
    UndoStep open_;
    int lastKind_ = 0;
    uint64_t nextGroup_ = 1;
};
