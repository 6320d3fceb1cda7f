#pragma once

#include "platform/memo/RowWrap.h"
#include "platform/memo/widget/DisplayColumns.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

// The display rows of one line. A row holds at most width cells; it ends
// after the last blank that fits, or inside a word longer than a row. A
// line has at least one row; columns beyond the text belong to its last.
// With kNoWrap the line is one row, found without looking at the text.
//
// Copies share their rows, and every question about a row walks that row
// alone, so that a line of millions of characters stays quick to ask.
class TWrappedLine {
public:
    static constexpr int32_t kNoWrap = std::numeric_limits<int32_t>::max();

    TWrappedLine(std::string_view text, const TDisplayColumns& columns, int32_t width);
    // The rows of a line after an edit at editColumn (bytes put in or taken
    // out there), from the rows before it: those the edit cannot reach are
    // kept, and so are those after it from where a row starts again as one
    // did before; the rows between are wrapped again.
    TWrappedLine(std::string_view text, const TWrappedLine& before, int32_t editColumn);

    std::string_view Text() const { return text_; }
    int32_t Width() const { return width_; }
    int32_t RowCount() const { return static_cast<int32_t>(rows_->starts.size()); }
    int32_t RowOf(int32_t column) const;
    int32_t RowStart(int32_t row) const { return rows_->starts[static_cast<std::size_t>(row)]; }
    // The first column of the next row (the text's length for the last).
    int32_t RowEnd(int32_t row) const;
    // The first cell of a row, counted from the line's start.
    int32_t RowCell(int32_t row) const { return rows_->positions[static_cast<std::size_t>(row)]; }
    // The cell where a column starts, from the line's start, walking the
    // column's row alone.
    int32_t CellOf(int32_t column) const;
    // The cell of a column within its row.
    int32_t CellInRow(int32_t column) const;
    // How many cells the character at column takes (1 beyond the text).
    int32_t WidthAt(int32_t column) const;
    // The caret column for a hit at a cell boundary of a row; only the last
    // row reaches beyond its end.
    int32_t ColumnAt(int32_t row, int32_t cell, bool cursorOnTabs) const;

private:
    void Wrap(TWrappedRows rows);

    std::string_view text_;
    const TDisplayColumns* columns_;
    int32_t width_;
    std::shared_ptr<const TWrappedRows> rows_;
};
