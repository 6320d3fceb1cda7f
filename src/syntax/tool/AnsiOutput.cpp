#include "AnsiOutput.h"

#include "AttrRuns.h"
#include "VisibleText.h"

namespace {

std::string escapeFor(const TDrawnStyle& style)
{
    const auto channels = [](const TRgb& rgb) {
        return std::to_string(rgb.Red) + ";" + std::to_string(rgb.Green) + ";" + std::to_string(rgb.Blue);
    };
    std::string escape = "\x1b[0;38;2;" + channels(style.Text) + ";48;2;" + channels(style.Back);
    if (style.Style & fsBold) escape += ";1";
    if (style.Style & fsItalic) escape += ";3";
    if (style.Style & fsUnderline) escape += ";4";
    if (style.Style & fsStrikeOut) escape += ";9";
    return escape + "m";
}

}  // namespace

TAnsiOutput::TAnsiOutput(const TStylePalette& palette, TOutputBuffer& out) : out_(out)
{
    for (int attr = 0; attr < 256; ++attr) escapes_[static_cast<std::size_t>(attr)] = escapeFor(palette[static_cast<uint8_t>(attr)]);
}

TAnsiOutput::~TAnsiOutput()
{
    if (current_ >= 0) out_ << "\x1b[0m";
}

void TAnsiOutput::EndLine(int32_t, std::string_view text, std::string_view attrs)
{
    std::string& out = out_.Text();
    ForEachAttrRun(text, attrs, [&](unsigned char attr, std::string_view piece) {
        if (attr != current_) {
            out += escapes_[attr];
            current_ = attr;
        }
        AppendVisible(out, piece);
    });
    out += '\n';
    out_.Written();
}
