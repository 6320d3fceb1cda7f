#pragma once

#include "LookTable.h"
#include "OutputBuffer.h"
#include "StylePalette.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A whole HTML page: one preformatted block in the default style, each run
// of characters drawn otherwise in a span whose class names its look; the
// page's style sheet gives each look its colours and font.
class THtmlOutput {
public:
    THtmlOutput(const TStylePalette& palette, const std::string& title, TOutputBuffer& out);
    ~THtmlOutput();

    void BeginLine(int32_t, std::string_view) {}
    void EndLine(int32_t line, std::string_view text, std::string_view attrs);

private:
    const TLookTable looks_;
    // "<span class=" and a name of at most two letters in quotes.
    using TOpening = TFixedPiece<32>;
    std::vector<TOpening> openings_;  // by look; empty for the default look
    TOutputBuffer& out_;
};
