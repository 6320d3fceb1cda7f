#pragma once

#include "platform/memo/MemoOptions.h"

#include <QFont>

#include <cstdint>

// The pixel grid of an editor: rows of one line height, cells of one
// character width, the gutter at the left and the text area after it.
struct TMemoGeometry {
    // The gutter's pictures stand side by side in two slots: a bookmark's,
    // then the line states'.
    static constexpr int kPictureSlot = 18;
    static constexpr int kTextIndent = 2;  // blank pixels before the first cell

    int charWidth = 8;
    int lineHeight = 16;
    int ascent = 12;
    int pictureWidth = 0;  // the gutter's picture area, 0 without gutter
    int numbersWidth = 0;  // the line numbers' area, 0 without numbers

    void Measure(const QFont& font, TMemoOptions options, int32_t lineCount);

    int GutterWidth() const { return pictureWidth + numbersWidth; }
    int TextLeft() const { return GutterWidth() + kTextIndent; }
    int RowTop(int32_t row) const { return row * lineHeight; }
    // Rows may be negative above the window.
    int32_t RowAt(int y) const;
    int XOfCell(int32_t cell, int32_t leftCell) const { return TextLeft() + (cell - leftCell) * charWidth; }
    // The cell boundary nearest to x (never left of the first cell).
    int32_t BoundaryAt(int x, int32_t leftCell) const;
    // Whole rows and cells that fit into a size.
    int32_t RowsIn(int height) const;
    int32_t CellsIn(int width) const;
};
