#include "platform/memo/widget/WrappedLine.h"

#include "platform/memo/RowWrap.h"

#include <algorithm>

TWrappedLine::TWrappedLine(std::string_view text, const TDisplayColumns& columns, int32_t width)
    : text_(text), columns_(columns), starts_{0}
{
    if (width == kNoWrap)
        return;
    starts_ = WrappedRowStarts(text, width, [&](int32_t column, int32_t cell) {
        int32_t cellWidth = 0;
        const int32_t next = columns.Step(text, column, cell, cellWidth);
        return TWrapStep{cellWidth, next};
    });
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
