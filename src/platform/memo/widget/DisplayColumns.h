#pragma once

#include "platform/memo/LineLayout.h"
#include "platform/memo/TabRack.h"

#include <cstdint>
#include <string_view>

// Where the characters of a line stand on screen. The editing core counts
// columns in bytes; the screen counts cells, as TLineLayout lays them out
// for the screen and the printer alike. Painting, the caret, column blocks
// and mouse hits all convert here, so that they agree.
class TDisplayColumns {
public:
    explicit TDisplayColumns(const TTabRack& tabs) : tabs_(&tabs) {}

    // The first cell of the character at column.
    int32_t CellOf(std::string_view text, int32_t column) const { return tabs_->VisualColumn(text, column); }
    // How many cells the character at column takes.
    int32_t WidthAt(std::string_view text, int32_t column) const;
    // For loops that walk a line and keep their cell: the cells the
    // character at column takes at cell, and the column after it.
    TWrapStep Step(std::string_view text, int32_t column, int32_t cell) const
    {
        return TLineLayout(*tabs_, text).Step(column, cell);
    }
    // The start of the character before column.
    int32_t Previous(std::string_view text, int32_t column) const { return tabs_->Characters().Previous(text, column); }

    // The caret column for a hit at boundary cell (the left edge of that
    // cell). Inside a tab the caret goes before it, or with cursorOnTabs to
    // the nearer side of it.
    int32_t ColumnAt(std::string_view text, int32_t cell, bool cursorOnTabs) const;

private:
    const TTabRack* tabs_;
};
