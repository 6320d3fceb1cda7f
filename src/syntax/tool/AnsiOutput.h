#pragma once

#include "LookTable.h"
#include "OutputBuffer.h"
#include "StylePalette.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text in 24-bit terminal colours. An escape sequence is written only where
// the look (colours and font style) changes, across line ends too, and it
// names only what changes; the colours are reset once at the end.
class TAnsiOutput {
public:
    TAnsiOutput(const TStylePalette& palette, TOutputBuffer& out);
    ~TAnsiOutput();

    void BeginLine(int32_t, std::string_view) {}
    void EndLine(int32_t line, std::string_view text, std::string_view attrs);

private:
    // The longest escape, all codes changing, is 46 bytes.
    using TEscape = TFixedPiece<64>;
    const TEscape& Change(std::size_t to) const;

    const TLookTable looks_;
    // The escape from look a to look b at a * count + b, with a == count
    // for the terminal's own colours.
    std::vector<TEscape> changes_;
    TOutputBuffer& out_;
    std::size_t current_;
};
