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
    if (width != kNoWrap)
        Wrap({{0}, {0}});
}

TWrappedLine::TWrappedLine(std::string_view text, const TWrappedLine& before, int32_t editColumn)
    : text_(text), columns_(before.columns_), width_(before.width_), rows_(OneRow())
{
    if (width_ == kNoWrap)
        return;
    // A row's end depends on the characters up to the one that did not fit
    // and the byte after it, which lie no further than three rows on: an
    // edit reaches back three rows at most.
    const auto kept = static_cast<std::size_t>(std::max(before.RowOf(editColumn) - 3, 0)) + 1;
    const TWrappedRows& rows = *before.rows_;
    Wrap({{rows.starts.begin(), rows.starts.begin() + static_cast<std::ptrdiff_t>(kept)},
          {rows.positions.begin(), rows.positions.begin() + static_cast<std::ptrdiff_t>(kept)}});
}

void TWrappedLine::Wrap(TWrappedRows rows)
{
    rows_ = std::make_shared<const TWrappedRows>(WrappedRows(
        text_, width_,
        [this](int32_t column, int32_t cell) {
            int32_t cellWidth = 0;
            const int32_t next = columns_->Step(text_, column, cell, cellWidth);
            return TWrapStep{cellWidth, next};
        },
        std::move(rows)));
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
