/*
 * Blends two RGB colours channel by channel, red in the low byte, then green and blue, to paint a
 * vertical fade. The panel colours are resolved from system colours first, because the channel
 * arithmetic needs plain RGB.
 */
#include "framework/forms/Gradient.h"

#include "framework/TextUtilities.h"
#include "platform/vcl/qt/QtColors.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int BandCount = 256;

int32_t channel(TColor color, int shift)
{
    return (color >> shift) & 0xFF;
}

int32_t blend(TColor top, TColor bottom, int shift, int index)
{
    const int32_t from = channel(top, shift);
    // Dividing by 255 makes both ends exact: from 200 to 100, index 0 gives 200, index 51 gives
    // 180 and index 255 gives 100.
    return from + MulDiv(channel(bottom, shift) - from, index, BandCount - 1);
}

bool isGrey(TColor color)
{
    const int red = channel(color, 0);
    return std::abs(red - channel(color, 8)) < 4 && std::abs(red - channel(color, 16)) < 4;
}

int32_t clampedByte(int value)
{
    return std::clamp(value, 0, 255);
}

}  // namespace

TColor GradientBandColor(TColor top, TColor bottom, int index)
{
    return blend(top, bottom, 0, index) | (blend(top, bottom, 8, index) << 8) | (blend(top, bottom, 16, index) << 16);
}

void FillVerticalGradient(QPainter& canvas, const QRect& rect, TColor top, TColor bottom)
{
    int bandTop = rect.top();
    for (int index = 0; index < BandCount; ++index) {
        // Each edge comes from the full height, so rounding errors do not add up and the last band
        // ends at the bottom edge. In a rectangle 100 high some bands are empty.
        const int bandBottom = rect.top() + MulDiv(rect.height(), index + 1, BandCount);
        const TColor color = GradientBandColor(top, bottom, index);
        canvas.fillRect(QRect(rect.left(), bandTop, rect.width(), bandBottom - bandTop),
                        QColor(channel(color, 0), channel(color, 8), channel(color, 16)));
        bandTop = bandBottom;
    }
}

TGradientColors PanelGradientFrom(TColor face, TColor shadow)
{
    if (!isGrey(shadow))
        return {face, shadow};
    // Grey 128 is raised to 150 and becomes red 154, green 150, blue 143. At level 255 red would
    // reach 259, hence the clamp.
    const int level = std::max((channel(shadow, 0) + channel(shadow, 8) + channel(shadow, 16)) / 3, 150);
    return {face, clampedByte(level + 4) | (clampedByte(level) << 8) | (clampedByte(level - 7) << 16)};
}

TGradientColors PanelGradientColors()
{
    return PanelGradientFrom(ColorToRGB(clBtnFace), ColorToRGB(clBtnShadow));
}
