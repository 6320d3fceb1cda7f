/*
 * Derives the pixel grid from the font and maps pixels back to rows and cells. Measure keeps
 * charWidth and lineHeight at 1 or more, as the other methods divide by them.
 */
#include "platform/memo/widget/MemoGeometry.h"

#include <QFontMetrics>

#include <algorithm>
#include <string>

void TMemoGeometry::Measure(const QFont& font, TMemoOptions options, int32_t lineCount)
{
    const QFontMetrics metrics(font);
    charWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    lineHeight = std::max(1, metrics.height());
    ascent = metrics.ascent();
    const bool gutter = options.Contains(moDrawGutter);
    pictureWidth = gutter ? 2 * kPictureSlot : 0;
    // moLineNumbers says whether numbers show; moLineNumbersOnGutter only
    // where, and they always stand beside the gutter's pictures here.
    const bool numbers = options.Contains(moLineNumbers);
    // Room for three digits at least: the area widens first at 1000 lines.
    const auto digits = static_cast<int>(std::max<std::size_t>(3, std::to_string(lineCount).size()));
    numbersWidth = numbers ? digits * charWidth + 2 * kTextIndent : 0;
}

int32_t TMemoGeometry::RowAt(int y) const
{
    // Rounds down below zero too: with lineHeight 16, y -1 gives row -1 and y -17 row -2.
    return y >= 0 ? y / lineHeight : -((-y + lineHeight - 1) / lineHeight);
}

int32_t TMemoGeometry::BoundaryAt(int x, int32_t leftCell) const
{
    // Half a cell more rounds to the nearer edge: with charWidth 8, 3 pixels into a cell stay, 5
    // go on.
    const int offset = x - TextLeft() + charWidth / 2;
    return std::max(0, leftCell + (offset >= 0 ? offset / charWidth : -((-offset + charWidth - 1) / charWidth)));
}

int32_t TMemoGeometry::RowsIn(int height) const
{
    return std::max(1, height / lineHeight);
}

int32_t TMemoGeometry::CellsIn(int width) const
{
    return std::max(1, (width - TextLeft()) / charWidth);
}
