#pragma once

#include "platform/memo/TabRack.h"

#include <cstdint>
#include <string_view>

// Where the characters of a line stand on screen. The editing core counts
// columns in characters; the screen counts cells: a tab reaches to the next
// stop of the tab rack, every other character and every position beyond the
// text takes one cell. Painting, the caret, column blocks and mouse hits all
// convert here, so that they agree.
class TDisplayColumns {
public:
    explicit TDisplayColumns(const TTabRack& tabs) : tabs_(&tabs) {}

    // The first cell of the character at column.
    int32_t CellOf(std::string_view text, int32_t column) const { return tabs_->VisualColumn(text, column); }
    // How many cells the character at column takes.
    int32_t WidthAt(std::string_view text, int32_t column) const;
    // The same for character c at a cell already known: loops that walk a
    // line keep their cell and need not count it from the start again.
    int32_t WidthOf(char c, int32_t cell) const { return c == '\t' ? tabs_->NextStop(cell) - cell : 1; }

    // The caret column for a hit at boundary cell (the left edge of that
    // cell). Inside a tab the caret goes before it, or with cursorOnTabs to
    // the nearer side of it.
    int32_t ColumnAt(std::string_view text, int32_t cell, bool cursorOnTabs) const;

private:
    const TTabRack* tabs_;
};
