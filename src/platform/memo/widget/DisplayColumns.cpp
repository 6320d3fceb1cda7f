#include "platform/memo/widget/DisplayColumns.h"

int32_t TDisplayColumns::WidthAt(std::string_view text, int32_t column) const
{
    if (column < 0 || column >= static_cast<int32_t>(text.size()) || text[static_cast<std::size_t>(column)] != '\t')
        return 1;
    const int32_t cell = CellOf(text, column);
    return tabs_->NextStop(cell) - cell;
}

int32_t TDisplayColumns::ColumnAt(std::string_view text, int32_t cell, bool cursorOnTabs) const
{
    if (cell <= 0)
        return 0;
    const int32_t column = tabs_->ColumnAt(text, cell);
    // column is the first character at or after cell; when it starts later
    // than cell, cell lies inside the tab before it.
    const int32_t start = CellOf(text, column);
    if (start == cell || column == 0)
        return column;
    const int32_t tabStart = CellOf(text, column - 1);
    const bool nearerEnd = cell - tabStart > start - cell;
    return cursorOnTabs && nearerEnd ? column : column - 1;
}
