/*
 * Walks display rows one step at a time from the window's top row or from a given row, wrapping a
 * line whenever its number of rows is needed. Steps upwards stop at the text's first row, while
 * steps downwards have no check for the text's end.
 */
#include "platform/memo/widget/MemoRows.h"

#include "platform/memo/widget/DCMemo.h"

#include <algorithm>

TWrappedLine TMemoRows::Wrapped(int32_t line) const
{
    return memo_.WrappedLine(line);
}

TMemoRow TMemoRows::Top() const
{
    const int32_t line = memo_.MemoSource().Viewport().TopLine();
    // The stored top row can exceed what the line now wraps into: row 5 of a line with 3 rows
    // becomes row 2.
    return {line, std::min(memo_.TopRow(), Wrapped(line).RowCount() - 1)};
}

TMemoRow TMemoRows::Next(TMemoRow row, const TWrappedLine& wrapped)
{
    if (row.row + 1 < wrapped.RowCount())
        return {row.line, row.row + 1};
    return {row.line + 1, 0};
}

TMemoRow TMemoRows::Previous(TMemoRow row) const
{
    if (row.row > 0)
        return {row.line, row.row - 1};
    if (row.line == 0)
        return row;
    return {row.line - 1, Wrapped(row.line - 1).RowCount() - 1};
}

TMemoRow TMemoRows::RowOf(TextPosition position) const
{
    return {position.line, Wrapped(position.line).RowOf(position.column)};
}

int32_t TMemoRows::ScreenRowOf(TMemoRow row) const
{
    const TMemoRow top = Top();
    const int32_t shown = memo_.MemoSource().Viewport().LinesShown();
    if (row < top)
        return row.line < top.line ? row.line - top.line - row.row : row.row - top.row;
    int32_t screenRow = 0;
    // The walk ends one row past the window, so a row far below costs no more: with 20 lines shown
    // the result is at most 21.
    for (TMemoRow at = top; at < row && screenRow <= shown; at = Next(at))
        ++screenRow;
    return screenRow;
}

TMemoRow TMemoRows::AtScreenRow(int32_t screenRow) const
{
    TMemoRow row = Top();
    for (int32_t step = 0; step < screenRow; ++step)
        row = Next(row);
    return row;
}

TMemoRow TMemoRows::TopShowingLast(TMemoRow row) const
{
    return RowsAbove(row, memo_.MemoSource().Viewport().LinesShown() - 1);
}

TMemoRow TMemoRows::TopCentring(TMemoRow row) const
{
    const TMemoRow centred = RowsAbove(row, memo_.MemoSource().Viewport().LinesShown() / 2);
    const int32_t lastLine = std::max(memo_.MemoSource().Text().LineCount() - 1, 0);
    if (row.line > lastLine)
        return centred;
    // The smaller row is the higher one, so near the text's end the last row stays at the window's
    // bottom.
    return std::min(centred, TopShowingLast({lastLine, Wrapped(lastLine).RowCount() - 1}));
}

TMemoRow TMemoRows::RowsAbove(TMemoRow row, int32_t count) const
{
    for (int32_t step = 0; step < count; ++step)
        row = Previous(row);
    return row;
}
