#pragma once

#include "platform/vcl/TextEncoding.h"

#include <string>
#include <string_view>

class MemoText;

// How a text file breaks its lines, so that saving gives back the bytes that
// were read. The first break of a file decides its kind (a file of mixed
// breaks is written with that kind); a file without any break keeps LF for
// lines added later. A break at the very end of a file adds no line, so the
// format remembers it apart from the lines.
struct TTextFileFormat {
    enum class TFinalBreak {
        None,
        Always,
        // A new document: a final break after any text, none for an empty one.
        UnlessEmpty,
    };

    // The UTF-8 byte-order mark, kept apart from the lines as the break at
    // the end is.
    static constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

    std::string LineBreak = "\n";
    TFinalBreak FinalBreak = TFinalBreak::UnlessEmpty;
    bool ByteOrderMark = false;

    // The format of a file's bytes as read in encoding.
    static TTextFileFormat OfFile(std::string_view bytes, TTextEncoding encoding);
    // The lines joined by LineBreak, after the byte-order mark when the file
    // had one, with the final break the format asks for.
    std::string Join(const MemoText& text) const;
};
