#pragma once

#include "platform/vcl/Graphics.h"
#include "syntax/SyntaxParser.h"

#include <array>
#include <cstdint>
#include <string>

struct TRgb {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;

    bool operator==(const TRgb&) const = default;
};

// A colour as drawn outside the editor: system colours take the values of a
// light desktop theme; clNone and clDefault give the fallback.
TRgb ColorToRgb(TColor color, TRgb fallback);

// What every attribute byte looks like, resolved once from the parser.
struct TDrawnStyle {
    TRgb Text;
    TRgb Back;
    TFontStyles Style = 0;
    std::string FontName;
    int32_t FontSize = 10;  // points
};

class TStylePalette {
public:
    explicit TStylePalette(const TSyntaxParser& parser);

    const TDrawnStyle& operator[](uint8_t attr) const { return styles_[attr]; }
    const TDrawnStyle& Default() const { return default_; }

private:
    std::array<TDrawnStyle, 256> styles_;
    TDrawnStyle default_;
};
