/*
 * Writes attributed lines as one HTML page. The constructor sends the head, with a style sheet
 * class for each look but the default, and opens the text block; EndLine adds one line to it and
 * the destructor closes the page. The buffer must therefore outlive this object. Spans are opened
 * and closed within a line, so no look carries over to the next.
 */
#include "HtmlOutput.h"

#include "AttrRuns.h"
#include "VisibleText.h"

#include <cstdio>
#include <cstring>

namespace {

std::string hex(const TRgb& rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.Red, rgb.Green, rgb.Blue);
    return text;
}

// Font names come from the scheme file: only harmless characters reach the
// style sheet.
std::string cssFontName(const std::string& name)
{
    // The name goes between single quotes in fontCss, where a quote of its own would end the
    // string early: A'B;C becomes ABC. Letters outside ASCII are dropped too.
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
    // Both decorations share one declaration, because a second text-decoration would replace the
    // first.
    if (style.Style & (fsUnderline | fsStrikeOut)) {
        css += ";text-decoration:";
        if (style.Style & fsUnderline) css += "underline";
        if ((style.Style & fsUnderline) && (style.Style & fsStrikeOut)) css += ' ';
        if (style.Style & fsStrikeOut) css += "line-through";
    }
    return css;
}

std::string colourCss(const TDrawnStyle& style) { return "color:" + hex(style.Text) + ";background-color:" + hex(style.Back); }

std::string css(const TDrawnStyle& style) { return colourCss(style) + ";" + fontCss(style); }

// Comparing the finished CSS gives one look to styles whose font names differ only in characters
// that cssFontName drops.
bool drawnAlike(const TDrawnStyle& a, const TDrawnStyle& b) { return css(a) == css(b); }

// Short class names: a to z, then two letters.
std::string className(std::size_t look)
{
    const auto letter = [](std::size_t index) { return static_cast<char>('a' + index % 26); };
    // Look 1 is a, 26 is z, 27 is ab and 52 is ba. Look 0 must not be passed: look - 1 would wrap
    // around.
    return look <= 26 ? std::string(1, letter(look - 1)) : std::string{letter(look / 26 - 1), letter(look)};
}

}  // namespace

THtmlOutput::THtmlOutput(const TStylePalette& palette, const std::string& title, TOutputBuffer& out)
    : looks_(palette, drawnAlike), out_(out)
{
    std::string text = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    AppendHtml(text, title);
    text += "</title>\n<style>\nbody{margin:0;background-color:" + hex(palette.Default().Back) + "}\npre{margin:0;" +
            css(palette.Default()) + "}\n";
    // Look 0 is the default: its text needs no span.
    openings_.emplace_back("");
    for (std::size_t look = 1; look < looks_.Count(); ++look) {
        text += "." + className(look) + "{" + css(looks_.Style(look)) + "}\n";
        openings_.emplace_back("<span class=\"" + className(look) + "\">");
    }
    out_ << text << "</style>\n</head>\n<body>\n<pre>";
}

THtmlOutput::~THtmlOutput() { out_ << "</pre>\n</body>\n</html>\n"; }

void THtmlOutput::EndLine(int32_t, std::string_view text, std::string_view attrs)
{
    static constexpr std::string_view closing = "</span>";
    // At most one span a character, its opening taking a whole slot of room.
    char* out = out_.Room(text.size() * (MaxHtmlBytes + sizeof(TOpening) + closing.size()) + 1);
    ForEachLookRun(text, attrs, looks_.LookOf(), [&](uint16_t look, std::string_view piece) {
        if (look == 0) {
            out = WriteHtml(out, piece);
            return;
        }
        // WriteTo copies the whole slot but returns the end of the piece proper, so the text has
        // to be written after it to cover the surplus.
        out = WriteHtml(openings_[look].WriteTo(out), piece);
        std::memcpy(out, closing.data(), closing.size());
        out += closing.size();
    });
    *out++ = '\n';
    out_.Commit(out);
    out_.Written();
}
