#pragma once

#include "OutputBuffer.h"
#include "StylePalette.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A whole HTML page: one preformatted block, each run of characters with
// the same attribute in a span with the style's inline colours and font.
class THtmlOutput {
public:
    THtmlOutput(const TStylePalette& palette, const std::string& title, TOutputBuffer& out);
    ~THtmlOutput();

    void BeginLine(int32_t, std::string_view) {}
    void EndLine(int32_t line, std::string_view text, std::string_view attrs);

private:
    std::array<std::string, 256> openings_;
    TOutputBuffer& out_;
};
