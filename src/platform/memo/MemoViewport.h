#pragma once

#include <cstdint>

// The part of the text a window shows: its first line and column and how
// many of each fit. The widget sets the size; the editing core scrolls.
class TMemoViewport {
public:
    int32_t TopLine() const { return topLine_; }
    int32_t LeftColumn() const { return leftColumn_; }
    int32_t LinesShown() const { return linesShown_; }
    int32_t ColumnsShown() const { return columnsShown_; }
    int32_t BottomLine() const { return topLine_ + linesShown_ - 1; }

    void SetTopLine(int32_t line) { topLine_ = line < 0 ? 0 : line; }
    void SetLeftColumn(int32_t column) { leftColumn_ = column < 0 ? 0 : column; }
    // At least one line and one column are always shown.
    void SetSize(int32_t lines, int32_t columns);

    bool ShowsLine(int32_t line) const { return line >= topLine_ && line <= BottomLine(); }
    // Scrolls the least distance that shows the line and the column.
    void ScrollTo(int32_t line, int32_t column);
    // Puts the line in the middle of the window, the text's start at the top.
    void CenterLine(int32_t line);

private:
    int32_t topLine_ = 0;
    int32_t leftColumn_ = 0;
    int32_t linesShown_ = 1;
    int32_t columnsShown_ = 1;
};
