#pragma once

#include "syntax/SyntaxParser.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Colours a text line by line as the editor does from its first line: each
// line starts in the end state of the one before. Lines end at CR LF, a lone
// CR or a lone LF; a line break at the very end opens no further line.
//
// The visitor offers BeginLine(index, text), called before the line is
// coloured (so token events can be placed), and EndLine(index, text, attrs).
class TLineColourer {
public:
    explicit TLineColourer(TSyntaxParser& parser) : parser_(parser) {}

    template <class Visitor>
    void ColourText(std::string_view text, Visitor& visitor)
    {
        uint32_t state = 0;
        int32_t index = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = lineEnd(text, start);
            line_.assign(text.data() + start, end - start);
            attrs_.assign(line_.size(), '\0');
            visitor.BeginLine(index, line_);
            state = parser_.ParseLine(line_, state, attrs_);
            visitor.EndLine(index, line_, attrs_);
            ++index;
            start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        }
    }

private:
    // Two vectorised searches beat one search for either character.
    static std::size_t lineEnd(std::string_view text, std::size_t start)
    {
        const char* first = text.data() + start;
        const char* last = text.data() + text.size();
        const auto* lf = static_cast<const char*>(std::memchr(first, '\n', static_cast<std::size_t>(last - first)));
        const char* limit = lf ? lf : last;
        const auto* cr = static_cast<const char*>(std::memchr(first, '\r', static_cast<std::size_t>(limit - first)));
        return static_cast<std::size_t>((cr ? cr : limit) - text.data());
    }

    TSyntaxParser& parser_;
    std::string line_;
    std::string attrs_;
};
