#pragma once

#include "OutputBuffer.h"
#include "StylePalette.h"

#include <array>
#include <cstdint>
#include <string>

// Text in 24-bit terminal colours. An escape sequence is written only where
// the attribute changes, across line ends too; the colours are reset once at
// the end.
class TAnsiOutput {
public:
    TAnsiOutput(const TStylePalette& palette, TOutputBuffer& out);
    ~TAnsiOutput();

    void BeginLine(int32_t, const std::string&) {}
    void EndLine(int32_t line, const std::string& text, const std::string& attrs);

private:
    std::array<std::string, 256> escapes_;
    TOutputBuffer& out_;
    int current_ = -1;
};
