/*
 * Works out what a selection covers from its two stored ends and its type, on demand, so the ends
 * may be set in either order.
 */
#include "platform/memo/MemoSelection.h"

#include <algorithm>

bool TMemoSelection::Empty() const
{
    switch (type_) {
    case stStream:
        return anchor_ == head_;
    case stColumn:
        return anchor_.column == head_.column;
    case stNone:
        break;
    }
    return true;
}

void TMemoSelection::Set(TextPosition anchor, TextPosition head, TSelectionType type)
{
    anchor_ = anchor;
    head_ = head;
    type_ = type;
}

TextPosition TMemoSelection::AnchorForExtending(TextPosition caret) const
{
    // Clear resets only the type and leaves the old ends in place, so without this test a caret on
    // a stale end would revive the old selection.
    if (type_ == stNone)
        return caret;
    if (caret == head_)
        return anchor_;
    if (caret == anchor_)
        return head_;
    return caret;
}

TextPosition TMemoSelection::Start() const
{
    // The corners mix both ends: anchor 2:8 and head 5:3 start at 2:3 and end at 5:8.
    if (type_ == stColumn)
        return {std::min(anchor_.line, head_.line), std::min(anchor_.column, head_.column)};
    return std::min(anchor_, head_);
}

TextPosition TMemoSelection::End() const
{
    if (type_ == stColumn)
        return {std::max(anchor_.line, head_.line), std::max(anchor_.column, head_.column)};
    return std::max(anchor_, head_);
}

int32_t TMemoSelection::LastLine() const
{
    const TextPosition end = End();
    if (type_ == stStream && end.column == 0 && end.line > Start().line)
        return end.line - 1;
    return end.line;
}

bool TMemoSelection::Contains(TextPosition position) const
{
    if (Empty())
        return false;
    const TextPosition start = Start();
    const TextPosition end = End();
    if (type_ == stColumn)
        return position.line >= start.line && position.line <= end.line && position.column >= start.column &&
               position.column < end.column;
    return position >= start && position < end;
}
