#pragma once

#include "platform/memo/MemoSelection.h"
#include "platform/memo/RowWrap.h"
#include "platform/memo/TabRack.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

// Characters of a line drawn together: the columns [from, to), in the cells
// [cell, cell + cells) from the line's start, all of one attribute.
struct TCellRun {
    int32_t from;
    int32_t to;
    int32_t cell;
    int32_t cells;
    uint8_t attr;
    // One character of several bytes: drawn by itself at its cells, as its
    // glyph may come from another font, with an advance of its own.
    bool alone;
};

// Where the characters of a line stand, in cells from the line's start: a
// tab reaches to the next stop of the tab rack, a character takes the cells
// its encoding gives it (two for an East Asian wide one, one for any other),
// every position beyond the text one. The screen (painting, caret, word
// wrap, mouse hits) and the printer lay lines out here, so that paper shows
// a line as the screen does.
class TLineLayout {
public:
    TLineLayout(const TTabRack& tabs, std::string_view text) : tabs_(tabs), text_(text) {}

    // The character at column when it starts at cell: the cells it takes and
    // the column after it.
    TWrapStep Step(int32_t column, int32_t cell) const
    {
        const auto at = static_cast<std::size_t>(column);
        const auto byte = static_cast<unsigned char>(text_[at]);
        if (byte == '\t')
            return {tabs_.NextStop(cell) - cell, column + 1};
        const TCharacters& characters = tabs_.Characters();
        const bool single = byte < 0x80 && (at + 1 == text_.size() || static_cast<unsigned char>(text_[at + 1]) < 0x80);
        if (!characters.IsUtf8() || single)
            return {1, column + 1};
        return {characters.CellsAt(text_, column), characters.Next(text_, column)};
    }

    // The first cell of the character at column.
    int32_t CellOf(int32_t column) const { return tabs_.VisualColumn(text_, column); }
    // The columns of the characters that start within the cells.
    TColumnRange ColumnsIn(TColumnRange cells) const
    {
        return {tabs_.ColumnAt(text_, cells.from), tabs_.ColumnAt(text_, cells.to)};
    }

    // The columns [from, to) as runs, the character at from starting at
    // cell: neighbours of one attribute run together (attrs holds one per
    // byte; bytes beyond it count as 0).
    std::vector<TCellRun> Runs(int32_t from, int32_t to, int32_t cell, std::string_view attrs) const;

private:
    const TTabRack& tabs_;
    std::string_view text_;
};

// A column block is a rectangle of display cells, from the left to the right
// one of its corners' own cells; on each line it holds the characters that
// start within those cells (TLineLayout::ColumnsIn), whatever tabs the line
// has. lineOf(line) gives the text of a line.
template <class LineOf>
TColumnRange BlockCellsOf(const TMemoSelection& block, const TTabRack& tabs, LineOf lineOf)
{
    const auto cellOf = [&](TextPosition corner) { return TLineLayout(tabs, lineOf(corner.line)).CellOf(corner.column); };
    const int32_t anchor = cellOf(block.Anchor());
    const int32_t head = cellOf(block.Head());
    return {std::min(anchor, head), std::max(anchor, head)};
}
