#pragma once

#include <compare>
#include <cstdint>

// A place in the text: zero-based line and zero-based column (a byte index
// into the line's 8-bit text). Columns may lie beyond the line's end.
struct TextPosition {
    int32_t line = 0;
    int32_t column = 0;

    friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};
