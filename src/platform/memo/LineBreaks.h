#pragma once

#include <cstring>
#include <string_view>

// A line ends at CR LF, at a lone CR or at a lone LF; every other byte, NUL
// included, is text. Calls onLine(std::string_view) for each of the n + 1
// pieces of a text with n line breaks (so "" gives one empty piece and
// "a\n" gives "a" and "").
template <typename OnLine>
void SplitLines(std::string_view text, OnLine&& onLine)
{
    const char* cursor = text.data();
    const char* const end = cursor + text.size();
    const auto find = [end](const char* from, const char* to, char byte) -> const char* {
        if (from == to)
            return nullptr;
        return static_cast<const char*>(std::memchr(from, byte, static_cast<std::size_t>(to - from)));
    };
    // The next LF is looked up only once the cursor has passed it, so that
    // a text of lone CRs is still split in one pass.
    const char* lf = find(cursor, end, '\n');
    for (;;) {
        if (lf && lf < cursor)
            lf = find(cursor, end, '\n');
        const char* lineEnd = lf ? lf : end;
        const char* cr = find(cursor, lineEnd, '\r');
        if (cr && cr + 1 != lf) {
            onLine(std::string_view(cursor, static_cast<std::size_t>(cr - cursor)));
            cursor = cr + 1;
        } else if (lf) {
            onLine(std::string_view(cursor, static_cast<std::size_t>((cr ? cr : lf) - cursor)));
            cursor = lf + 1;
        } else {
            onLine(std::string_view(cursor, static_cast<std::size_t>(end - cursor)));
            return;
        }
    }
}

// The number of line breaks in text, by the same rule.
inline std::size_t CountLineBreaks(std::string_view text)
{
    std::size_t pieces = 0;
    SplitLines(text, [&](std::string_view) { ++pieces; });
    return pieces - 1;
}
