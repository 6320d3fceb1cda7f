#include "platform/memo/widget/WrappedLine.h"

#include <algorithm>

namespace {

const std::shared_ptr<const TWrappedRows>& OneRow()
{
    static const auto rows = std::make_shared<const TWrappedRows>(TWrappedRows{{0}, {0}});
    return rows;
}

}  // namespace

TWrappedLine::TWrappedLine(std::string_view text, const TDisplayColumns& columns, int32_t width)
    : text_(text), columns_(&columns), width_(width), rows_(OneRow())
{
    if (width == kNoWrap)
        return;
    rows_ = std::make_shared<const TWrappedRows>(WrappedRows(text, width, [&](int32_t column, int32_t cell) {
        int32_t cellWidth = 0;
        const int32_t next = columns.Step(text, column, cell, cellWidth);
        return TWrapStep{cellWidth, next};
    }));
}

int32_t TWrappedLine::RowOf(int32_t column) const
{
    const auto after = std::upper_bound(rows_->starts.begin(), rows_->starts.end(), column);
    return static_cast<int32_t>(after - rows_->starts.begin()) - 1;
}

int32_t TWrappedLine::RowEnd(int32_t row) const
{
    return row + 1 < RowCount() ? RowStart(row + 1) : static_cast<int32_t>(text_.size());
}

int32_t TWrappedLine::CellOf(int32_t column) const
{
    const int32_t row = std::max(RowOf(column), 0);
    const int32_t inText = std::min(column, static_cast<int32_t>(text_.size()));
    int32_t cell = RowCell(row);
    for (int32_t at = RowStart(row), width = 0; at < inText; cell += width)
        at = columns_->Step(text_, at, cell, width);
    return cell + std::max(column - inText, 0);
}

int32_t TWrappedLine::CellInRow(int32_t column) const
{
    return CellOf(column) - RowCell(std::max(RowOf(column), 0));
}

int32_t TWrappedLine::WidthAt(int32_t column) const
{
    if (column < 0 || column >= static_cast<int32_t>(text_.size()))
        return 1;
    int32_t width = 1;
    columns_->Step(text_, column, CellOf(column), width);
    return width;
}

int32_t TWrappedLine::ColumnAt(int32_t row, int32_t cell, bool cursorOnTabs) const
{
    const int32_t column = columns_->ColumnAt(text_, RowCell(row) + std::max(cell, 0), cursorOnTabs);
    const int32_t start = RowStart(row);
    if (row + 1 < RowCount())
        return std::clamp(column, start, columns_->Previous(text_, RowEnd(row)));
    return std::max(column, start);
}
