#pragma once

#include "StylePalette.h"

#include <array>
#include <cstdint>
#include <vector>

// The distinct looks of the 256 attribute bytes: bytes drawn alike (by the
// given comparison) share one look, so output changes only where what is
// drawn changes. Look 0 is the look of the default style.
class TLookTable {
public:
    template <class Alike>
    TLookTable(const TStylePalette& palette, Alike alike)
    {
        styles_.push_back(palette.Default());
        for (int attr = 0; attr < 256; ++attr) {
            const TDrawnStyle& style = palette[static_cast<uint8_t>(attr)];
            std::size_t look = 0;
            while (look < styles_.size() && !alike(styles_[look], style)) ++look;
            if (look == styles_.size()) styles_.push_back(style);
            lookOf_[static_cast<std::size_t>(attr)] = static_cast<uint16_t>(look);
        }
    }

    const std::array<uint16_t, 256>& LookOf() const { return lookOf_; }
    std::size_t Count() const { return styles_.size(); }
    // The style that stands for a look.
    const TDrawnStyle& Style(std::size_t look) const { return styles_[look]; }

private:
    std::array<uint16_t, 256> lookOf_{};
    std::vector<TDrawnStyle> styles_;  // at most 257: the default and every byte
};
