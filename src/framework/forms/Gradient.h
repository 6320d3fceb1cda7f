#pragma once

#include <cstdint>

class QPainter;
class QRect;

using TColor = int32_t;  // the Windows colour encoding of platform/vcl/Graphics.h

// Fills `rect` from `top` at its top edge to `bottom` at its bottom edge in
// 256 horizontal bands. Both colours are plain RGB values (no system colour).
void FillVerticalGradient(QPainter& canvas, const QRect& rect, TColor top, TColor bottom);

// The colour of band `index` (0 to 255) between `top` and `bottom`.
TColor GradientBandColor(TColor top, TColor bottom, int index);

struct TGradientColors {
    TColor start;
    TColor end;
    bool operator==(const TGradientColors&) const = default;
};

// The search panel's background, from the button face to the button shadow;
// a grey shadow becomes a warm tint of its brightness.
TGradientColors PanelGradientColors();
// The same rule over given face and shadow colours (plain RGB).
TGradientColors PanelGradientFrom(TColor face, TColor shadow);
