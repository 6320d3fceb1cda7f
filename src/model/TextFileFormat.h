#pragma once

#include "platform/vcl/TextEncoding.h"

#include <string>
#include <string_view>

class MemoText;

// What a text file holds beyond its lines, so that saving gives back the
// bytes that were read. Each line keeps its own break in the text store; a
// text that was not read from a file (a new document) is written with a
// final break after any text.
struct TTextFileFormat {
    // Whether the bytes look like text: a NUL byte, or many control bytes
    // that text does not use, say otherwise.
    enum class TContent { Text, HoldsNul, NotText };

    // The UTF-8 byte-order mark, kept apart from the lines as the final
    // break is.
    static constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

    bool FinalBreakAfterText = true;
    bool ByteOrderMark = false;
    TContent Content = TContent::Text;

    // The format of a file's bytes as read in encoding.
    static TTextFileFormat OfFile(std::string_view bytes, TTextEncoding encoding);
    static TContent ContentOf(std::string_view bytes);
    // The byte-order mark when the file had one, the lines with their
    // breaks, and the final break the format asks for.
    std::string Join(const MemoText& text) const;
};
