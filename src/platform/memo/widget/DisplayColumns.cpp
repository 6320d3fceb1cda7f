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
    return tabs_->CaretColumnAt(text, cell, cursorOnTabs);
}
