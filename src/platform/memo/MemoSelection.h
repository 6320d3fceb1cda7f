#pragma once

#include "platform/memo/TextPosition.h"

#include <cstdint>

enum TSelectionType { stNone, stStream, stColumn };

// Columns or display cells from one up to (not including) another.
struct TColumnRange {
    int32_t from = 0;
    int32_t to = 0;

    bool Holds(int32_t column) const { return column >= from && column < to; }
    friend bool operator==(const TColumnRange&, const TColumnRange&) = default;
};

// The selection of an editor: a stream from one position to another across
// lines, or a column block (the rectangle spanned by two corners). anchor
// is where it was started, head the end the caret made.
class TMemoSelection {
public:
    TSelectionType Type() const { return type_; }
    TextPosition Anchor() const { return anchor_; }
    TextPosition Head() const { return head_; }
    // No type, or nothing between the ends (a block of zero width).
    bool Empty() const;

    void Set(TextPosition anchor, TextPosition head, TSelectionType type);
    void Clear() { type_ = stNone; }

    // Before the caret moves from caret while extending: the selection's
    // other end becomes the anchor when caret is at one of its ends,
    // otherwise caret itself.
    TextPosition AnchorForExtending(TextPosition caret) const;

    // Stream: the earlier and later end. Column block: the top-left and
    // bottom-right corners.
    TextPosition Start() const;
    TextPosition End() const;

    // Whether the character at position is selected: a stream from its
    // start up to its end, a block within its corners' columns. Over tabs a
    // block's columns differ from line to line: see TMemoSource::IsSelected.
    bool Contains(TextPosition position) const;

    // The lines the selection touches, leaving out a last line that a
    // stream only reaches at column 0 (as after selecting whole lines).
    int32_t FirstLine() const { return Start().line; }
    int32_t LastLine() const;

private:
    TextPosition anchor_;
    TextPosition head_;
    TSelectionType type_ = stNone;
};
