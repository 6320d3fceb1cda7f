#include "HtmlOutput.h"

#include "AttrRuns.h"
#include "VisibleText.h"

#include <cstdio>

namespace {

std::string hex(const TRgb& rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.Red, rgb.Green, rgb.Blue);
    return text;
}

// Font names come from the scheme file: only harmless characters reach the
// style attribute.
std::string cssFontName(const std::string& name)
{
    std::string clean;
    for (const char c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_')
            clean += c;
    return clean;
}

std::string fontCss(const TDrawnStyle& style)
{
    std::string css = "font-family:'" + cssFontName(style.FontName) + "',monospace;font-size:" + std::to_string(style.FontSize) + "pt";
    if (style.Style & fsBold) css += ";font-weight:bold";
    if (style.Style & fsItalic) css += ";font-style:italic";
    if (style.Style & (fsUnderline | fsStrikeOut)) {
        css += ";text-decoration:";
        if (style.Style & fsUnderline) css += "underline";
        if ((style.Style & fsUnderline) && (style.Style & fsStrikeOut)) css += ' ';
        if (style.Style & fsStrikeOut) css += "line-through";
    }
    return css;
}

std::string colourCss(const TDrawnStyle& style) { return "color:" + hex(style.Text) + ";background-color:" + hex(style.Back); }

}  // namespace

THtmlOutput::THtmlOutput(const TStylePalette& palette, const std::string& title, TOutputBuffer& out) : out_(out)
{
    for (int attr = 0; attr < 256; ++attr) {
        const TDrawnStyle& style = palette[static_cast<uint8_t>(attr)];
        openings_[static_cast<std::size_t>(attr)] = "<span style=\"" + colourCss(style) + ";" + fontCss(style) + "\">";
    }
    std::string& text = out_.Text();
    text += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    AppendHtml(text, title);
    text += "</title>\n</head>\n<body style=\"margin:0;background-color:" + hex(palette.Default().Back) + "\">\n<pre style=\"margin:0;" +
            colourCss(palette.Default()) + ";" + fontCss(palette.Default()) + "\">";
}

THtmlOutput::~THtmlOutput() { out_ << "</pre>\n</body>\n</html>\n"; }

void THtmlOutput::EndLine(int32_t, std::string_view text, std::string_view attrs)
{
    std::string& out = out_.Text();
    ForEachAttrRun(text, attrs, [&](unsigned char attr, std::string_view piece) {
        out += openings_[attr];
        AppendHtml(out, piece);
        out += "</span>";
    });
    out += '\n';
    out_.Written();
}
