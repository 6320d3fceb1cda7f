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
// coloured (so token events can be placed), and EndLine(index, text, attrs);
// text is the line in place, attrs holds one byte for each of its characters.
// A visitor that reads only the token events says UsesAttrs = false: its
// lines are not coloured into bytes, and attrs is empty.
class TLineColourer {
public:
    explicit TLineColourer(TSyntaxParser& parser) : parser_(parser) {}

    template <class Visitor>
    void ColourText(std::string_view text, Visitor& visitor)
    {
        uint32_t state = 0;
        int32_t index = 0;
        std::size_t start = 0;
        const bool crs = text.find('\r') != std::string_view::npos;
        constexpr bool usesAttrs = UsesAttrs<Visitor>();
        while (start < text.size()) {
            const std::size_t end = lineEnd(text, start, crs);
            const std::string_view line = text.substr(start, end - start);
            if (usesAttrs && attrs_.size() < line.size())
                attrs_.resize(line.size());
            visitor.BeginLine(index, line);
            state = parser_.ColourLine(line, state, usesAttrs ? attrs_.data() : nullptr);
            visitor.EndLine(index, line, std::string_view(attrs_.data(), usesAttrs ? line.size() : 0));
            ++index;
            start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        }
    }

private:
    template <class Visitor>
    static constexpr bool UsesAttrs()
    {
        if constexpr (requires { Visitor::UsesAttrs; })
            return Visitor::UsesAttrs;
        return true;
    }
    // Two vectorised searches beat one search for either character; a text
    // without CR needs only the first.
    static std::size_t lineEnd(std::string_view text, std::size_t start, bool crs)
    {
        const char* first = text.data() + start;
        const char* last = text.data() + text.size();
        const auto* lf = static_cast<const char*>(std::memchr(first, '\n', static_cast<std::size_t>(last - first)));
        const char* limit = lf ? lf : last;
        if (!crs)
            return static_cast<std::size_t>(limit - text.data());
        const auto* cr = static_cast<const char*>(std::memchr(first, '\r', static_cast<std::size_t>(limit - first)));
        return static_cast<std::size_t>((cr ? cr : limit) - text.data());
    }

    TSyntaxParser& parser_;
    std::string attrs_;  // as long as the longest line so far
};
