#include "model/TextFileFormat.h"

#include "platform/memo/MemoText.h"

#include <algorithm>

namespace {

// Control bytes that text files use: tab, line and page breaks, backspace
// and escape (in terminal output).
bool IsTextControl(unsigned char byte)
{
    return byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f' || byte == '\v' || byte == '\b' ||
           byte == 0x1b;
}

}  // namespace

TTextFileFormat TTextFileFormat::OfFile(std::string_view bytes, TTextEncoding encoding)
{
    TTextFileFormat format;
    format.ByteOrderMark = encoding == TTextEncoding::Utf8 && bytes.starts_with(Utf8Mark);
    format.FinalBreakAfterText = false;
    format.Content = ContentOf(bytes);
    return format;
}

TTextFileFormat::TContent TTextFileFormat::ContentOf(std::string_view bytes)
{
    if (bytes.find('\0') != std::string_view::npos)
        return TContent::HoldsNul;
    // The start tells: a file does not turn into text further on.
    const std::string_view start = bytes.substr(0, 64 * 1024);
    const auto controls = std::count_if(start.begin(), start.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 || byte == 0x7f) && !IsTextControl(byte);
    });
    // One in a hundred: more than stray control codes in a text.
    return static_cast<std::size_t>(controls) * 100 > start.size() ? TContent::NotText : TContent::Text;
}

std::string TTextFileFormat::Join(const MemoText& text) const
{
    std::string bytes = text.FileBytes();
    if (ByteOrderMark)
        bytes.insert(0, Utf8Mark);
    const int32_t last = text.LineCount() - 1;
    const bool empty = last == 0 && text.Line(0).empty();
    if (FinalBreakAfterText && !empty && text.LineBreak(last) == TLineBreak::None)
        bytes += BreakBytes(text.NewLineBreak());
    return bytes;
}
