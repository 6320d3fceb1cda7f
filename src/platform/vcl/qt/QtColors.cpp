#include "platform/vcl/qt/QtColors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <utility>

namespace {

struct TPaletteColor {
    int systemIndex;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colours a palette can answer; the others read as the
// window text colour.
constexpr std::array paletteColors = {
    TPaletteColor{5, QPalette::Active, QPalette::Base},            // window
    TPaletteColor{8, QPalette::Active, QPalette::WindowText},      // window text
    TPaletteColor{13, QPalette::Active, QPalette::Highlight},
    TPaletteColor{14, QPalette::Active, QPalette::HighlightedText},
    TPaletteColor{15, QPalette::Active, QPalette::Button},          // button face
    TPaletteColor{16, QPalette::Active, QPalette::Dark},            // button shadow
    TPaletteColor{17, QPalette::Disabled, QPalette::WindowText},    // grey text
    TPaletteColor{18, QPalette::Active, QPalette::ButtonText},
    TPaletteColor{20, QPalette::Active, QPalette::Light},           // button highlight
    TPaletteColor{21, QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    TPaletteColor{22, QPalette::Active, QPalette::Midlight},        // 3D light
    TPaletteColor{23, QPalette::Active, QPalette::ToolTipText},     // info text
    TPaletteColor{24, QPalette::Active, QPalette::ToolTipBase},     // info background
    TPaletteColor{26, QPalette::Active, QPalette::Link},            // hot light
};

QColor paletteColor(int systemIndex)
{
    const QPalette palette = QGuiApplication::palette();
    for (const TPaletteColor& entry : paletteColors)
        if (entry.systemIndex == systemIndex)
            return palette.color(entry.group, entry.role);
    return palette.color(QPalette::Active, QPalette::WindowText);
}

}  // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color))
        return paletteColor(color & 0xFF);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor ColorToRGB(TColor color)
{
    const QColor resolved = ToQColor(color);
    return RGBColor(resolved.red(), resolved.green(), resolved.blue());
}
