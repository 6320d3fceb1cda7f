/*
 * Resolves the parser's colours and fonts into plain RGB styles before drawing starts. The
 * palette's constructor asks the parser once for each attribute byte and once for -1, the default
 * style, and lookups afterwards read only the stored results. A palette therefore has to be built
 * after the scheme is loaded.
 */
#include "StylePalette.h"

namespace {

constexpr TRgb rgb(uint8_t red, uint8_t green, uint8_t blue) { return {red, green, blue}; }

// Indices 0 to 30 of the system colours.
constexpr std::array<TRgb, 31> systemColors{
    rgb(200, 200, 200), rgb(0, 128, 128),   rgb(0, 0, 128),     rgb(128, 128, 128), rgb(240, 240, 240),
    rgb(255, 255, 255), rgb(100, 100, 100), rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(255, 255, 255),
    rgb(180, 180, 180), rgb(244, 247, 252), rgb(171, 171, 171), rgb(0, 120, 215),   rgb(255, 255, 255),
    rgb(240, 240, 240), rgb(160, 160, 160), rgb(109, 109, 109), rgb(0, 0, 0),       rgb(0, 0, 0),
    rgb(255, 255, 255), rgb(105, 105, 105), rgb(227, 227, 227), rgb(0, 0, 0),       rgb(255, 255, 225),
    rgb(0, 0, 0),       rgb(0, 102, 204),   rgb(185, 209, 234), rgb(215, 228, 242), rgb(51, 153, 255),
    rgb(240, 240, 240),
};

TDrawnStyle drawnStyle(const TSyntaxParser& parser, int attr)
{
    TDrawnStyle drawn;
    // The window colour stands if the parser sets no background for attr.
    TColor back = clWindow;
    parser.GetAttrBackColor(attr, back);
    drawn.Back = ColorToRgb(back, ColorToRgb(clWindow, {}));
    if (const TFont* font = parser.GetAttrFont(attr)) {
        drawn.Text = ColorToRgb(font->Color, ColorToRgb(clWindowText, {}));
        drawn.Style = font->Style;
        drawn.FontName = font->Name;
        drawn.FontSize = font->Size();
    }
    return drawn;
}

}  // namespace

TRgb ColorToRgb(TColor color, TRgb fallback)
{
    const auto value = static_cast<uint32_t>(color);
    if (IsSystemColor(color)) {
        // The low 24 bits are the index: 5 gives 255, 255, 255, while 31 or more gives the
        // fallback.
        const uint32_t index = value & 0xFFFFFFu;
        return index < systemColors.size() ? systemColors[index] : fallback;
    }
    if (value > 0xFFFFFFu) return fallback;  // clNone, clDefault and other specials
    // Red is in the lowest byte: 0xFF8000 becomes red 0, green 128, blue 255.
    return rgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

TStylePalette::TStylePalette(const TSyntaxParser& parser)
{
    // The counter is an int because a uint8_t would wrap before reaching 256.
    for (int attr = 0; attr < 256; ++attr) styles_[static_cast<std::size_t>(attr)] = drawnStyle(parser, attr);
    default_ = drawnStyle(parser, -1);
}
