#pragma once

#include "platform/memo/widget/DisplayColumns.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

// The display rows of one line. A row holds at most width cells; it ends
// after the last blank that fits, or inside a word longer than a row. A
// line has at least one row; columns beyond the text belong to its last.
// With kNoWrap the line is one row, found without looking at the text.
class TWrappedLine {
public:
    static constexpr int32_t kNoWrap = std::numeric_limits<int32_t>::max();

    TWrappedLine(std::string_view text, const TDisplayColumns& columns, int32_t width);

    int32_t RowCount() const { return static_cast<int32_t>(starts_.size()); }
    int32_t RowOf(int32_t column) const;
    int32_t RowStart(int32_t row) const { return starts_[static_cast<std::size_t>(row)]; }
    // The first column of the next row (the text's length for the last).
    int32_t RowEnd(int32_t row) const;
    // The first cell of a row, counted from the line's start.
    int32_t RowCell(int32_t row) const { return columns_.CellOf(text_, RowStart(row)); }
    // The cell of a column within its row.
    int32_t CellInRow(int32_t column) const { return columns_.CellOf(text_, column) - RowCell(RowOf(column)); }
    // The caret column for a hit at a cell boundary of a row; only the last
    // row reaches beyond its end.
    int32_t ColumnAt(int32_t row, int32_t cell, bool cursorOnTabs) const;

private:
    std::string_view text_;
    const TDisplayColumns& columns_;
    std::vector<int32_t> starts_;
};
