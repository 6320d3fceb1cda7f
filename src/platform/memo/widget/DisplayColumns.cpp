/*
 * Answers by way of the tab rack and the line layout; a column outside the text counts as one cell
 * wide.
 */
#include "platform/memo/widget/DisplayColumns.h"

int32_t TDisplayColumns::WidthAt(std::string_view text, int32_t column) const
{
    if (column < 0 || column >= static_cast<int32_t>(text.size()))
        return 1;
    return Step(text, column, CellOf(text, column)).width;
}

int32_t TDisplayColumns::ColumnAt(std::string_view text, int32_t cell, bool cursorOnTabs) const
{
    return tabs_->CaretColumnAt(text, cell, cursorOnTabs);
}
