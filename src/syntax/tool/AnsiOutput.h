#pragma once

#include "OutputBuffer.h"
#include "StylePalette.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Text in 24-bit terminal colours. An escape sequence is written only where
// the attribute changes, across line ends too; the colours are reset once at
// the end.
class TAnsiOutput {
public:
    TAnsiOutput(const TStylePalette& palette, TOutputBuffer& out);
    ~TAnsiOutput();

    void BeginLine(int32_t, std::string_view) {}
    void EndLine(int32_t line, std::string_view text, std::string_view attrs);

private:
    std::array<std::string, 256> escapes_;
    TOutputBuffer& out_;
    int current_ = -1;
};
