#pragma once

#include "platform/memo/TabRack.h"

#include <cstdint>
#include <string_view>

// Where the characters of a line stand on screen. The editing core counts
// columns in bytes; the screen counts cells: a tab reaches to the next stop
// of the tab rack, a character takes the cells its encoding gives it (two
// for an East Asian wide one, one for any other), every position beyond the
// text one. Painting, the caret, column blocks and mouse hits all convert
// here, so that they agree.
class TDisplayColumns {
public:
    explicit TDisplayColumns(const TTabRack& tabs) : tabs_(&tabs) {}

    // The first cell of the character at column.
    int32_t CellOf(std::string_view text, int32_t column) const { return tabs_->VisualColumn(text, column); }
    // How many cells the character at column takes.
    int32_t WidthAt(std::string_view text, int32_t column) const;
    // The same for a character at a cell already known: loops that walk a
    // line keep their cell and need not count it from the start again.
    int32_t WidthAt(std::string_view text, int32_t column, int32_t cell) const
    {
        return text[static_cast<std::size_t>(column)] == '\t' ? tabs_->NextStop(cell) - cell
                                                               : tabs_->Characters().CellsAt(text, column);
    }
    // The column of the character after the one at column.
    int32_t Next(std::string_view text, int32_t column) const { return tabs_->Characters().Next(text, column); }
    int32_t Previous(std::string_view text, int32_t column) const { return tabs_->Characters().Previous(text, column); }

    // The caret column for a hit at boundary cell (the left edge of that
    // cell). Inside a tab the caret goes before it, or with cursorOnTabs to
    // the nearer side of it.
    int32_t ColumnAt(std::string_view text, int32_t cell, bool cursorOnTabs) const;

private:
    const TTabRack* tabs_;
};
