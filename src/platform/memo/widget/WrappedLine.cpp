#include "platform/memo/widget/WrappedLine.h"

#include <algorithm>

TWrappedLine::TWrappedLine(std::string_view text, const TDisplayColumns& columns, int32_t width)
    : text_(text), columns_(columns), starts_{0}
{
    if (width == kNoWrap)
        return;
    width = std::max(width, 1);
    int32_t rowCell = 0;
    int32_t breakAfterBlank = -1;  // the column after the row's last blank
    int32_t breakCell = 0;         // and its cell
    int32_t cell = 0;
    for (int32_t column = 0; column < static_cast<int32_t>(text.size()); column = columns.Next(text, column)) {
        const char c = text[static_cast<std::size_t>(column)];
        const int32_t cellWidth = columns.WidthAt(text, column, cell);
        if (cell + cellWidth - rowCell > width && column > starts_.back()) {
            const bool atBlank = breakAfterBlank > starts_.back();
            starts_.push_back(atBlank ? breakAfterBlank : column);
            rowCell = atBlank ? breakCell : cell;
            breakAfterBlank = -1;
        }
        cell += cellWidth;
        if (c == ' ' || c == '\t') {
            breakAfterBlank = column + 1;
            breakCell = cell;
        }
    }
}

int32_t TWrappedLine::RowOf(int32_t column) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), column);
    return static_cast<int32_t>(after - starts_.begin()) - 1;
}

int32_t TWrappedLine::RowEnd(int32_t row) const
{
    return row + 1 < RowCount() ? RowStart(row + 1) : static_cast<int32_t>(text_.size());
}

int32_t TWrappedLine::ColumnAt(int32_t row, int32_t cell, bool cursorOnTabs) const
{
    const int32_t column = columns_.ColumnAt(text_, RowCell(row) + std::max(cell, 0), cursorOnTabs);
    const int32_t start = RowStart(row);
    if (row + 1 < RowCount())
        return std::clamp(column, start, columns_.Previous(text_, RowEnd(row)));
    return std::max(column, start);
}
