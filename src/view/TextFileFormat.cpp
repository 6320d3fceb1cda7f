/*
 * Reads a file's break style from its bytes and writes lines back in that style, so "a\r\nb\r\n"
 * becomes two lines and returns as the same bytes.
 */
#include "view/TextFileFormat.h"

#include "platform/memo/MemoText.h"

TTextFileFormat TTextFileFormat::OfFile(std::string_view bytes, TTextEncoding encoding)
{
    TTextFileFormat format;
    format.ByteOrderMark = encoding == TTextEncoding::Utf8 && bytes.starts_with(Utf8Mark);
    const std::size_t first = bytes.find_first_of("\r\n");
    if (first != std::string_view::npos) {
        // The size check keeps a CR that is the last byte from being paired with a byte past the
        // end; it counts as a lone CR.
        const bool crlf = bytes[first] == '\r' && first + 1 < bytes.size() && bytes[first + 1] == '\n';
        format.LineBreak = crlf ? "\r\n" : std::string(1, bytes[first]);
    }
    const bool endsWithBreak = !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
    format.FinalBreak = endsWithBreak ? TFinalBreak::Always : TFinalBreak::None;
    return format;
}

std::string TTextFileFormat::Join(const MemoText& text) const
{
    const int32_t count = text.LineCount();
    std::string bytes(ByteOrderMark ? Utf8Mark : std::string_view());
    // Room for count breaks is enough: count - 1 between the lines and one at the end.
    bytes.reserve(text.ByteSize() + static_cast<std::size_t>(count) * LineBreak.size() + bytes.size());
    for (int32_t line = 0; line < count; ++line) {
        if (line > 0)
            bytes += LineBreak;
        bytes += text.Line(line);
    }
    const bool empty = count == 1 && text.Line(0).empty();
    if (FinalBreak == TFinalBreak::Always || (FinalBreak == TFinalBreak::UnlessEmpty && !empty))
        bytes += LineBreak;
    return bytes;
}
