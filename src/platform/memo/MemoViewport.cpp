/*
 * Moves a window over the text and keeps its size at one line and column or more, with setters
 * that stop at zero but not at the text's end.
 */
#include "platform/memo/MemoViewport.h"

#include <algorithm>

void TMemoViewport::SetSize(int32_t lines, int32_t columns)
{
    linesShown_ = std::max(lines, 1);
    columnsShown_ = std::max(columns, 1);
}

void TMemoViewport::ScrollTo(int32_t line, int32_t column)
{
    if (line < topLine_)
        SetTopLine(line);
    else if (line > BottomLine())
        SetTopLine(line - linesShown_ + 1);
    if (column < leftColumn_)
        SetLeftColumn(column);
    else if (column >= leftColumn_ + columnsShown_)
        SetLeftColumn(column - columnsShown_ + 1);
}

void TMemoViewport::CenterLine(int32_t line)
{
    SetTopLine(line - linesShown_ / 2);
}
