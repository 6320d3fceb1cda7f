#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace linebreaks_detail {

// The first CR or LF in [from, end), or end. Sixteen bytes at a time where
// the processor allows, since loading a large file is one long scan.
inline const char* FindBreakByte(const char* from, const char* end)
{
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    while (end - from >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (mask != 0)
            return from + __builtin_ctz(static_cast<unsigned>(mask));
        from += 16;
    }
#endif
    return std::find_if(from, end, [](char c) { return c == '\n' || c == '\r'; });
}

}  // namespace linebreaks_detail

// The break that ends a line: none for the last line of a text without a
// final break.
enum class TLineBreak : uint8_t { None, Lf, CrLf, Cr };

constexpr std::string_view BreakBytes(TLineBreak lineBreak)
{
    switch (lineBreak) {
    case TLineBreak::Lf: return "\n";
    case TLineBreak::CrLf: return "\r\n";
    case TLineBreak::Cr: return "\r";
    case TLineBreak::None: break;
    }
    return {};
}

// A line ends at CR LF, at a lone CR or at a lone LF; every other byte, NUL
// included, is text. Calls onLine(std::string_view) for each of the n + 1
// pieces of a text with n line breaks (so "" gives one empty piece and
// "a\n" gives "a" and "").
template <typename OnLine>
void SplitLines(std::string_view text, OnLine&& onLine)
{
    const char* cursor = text.data();
    const char* const end = cursor + text.size();
    for (;;) {
        const char* lineEnd = linebreaks_detail::FindBreakByte(cursor, end);
        onLine(std::string_view(cursor, static_cast<std::size_t>(lineEnd - cursor)));
        if (lineEnd == end)
            return;
        cursor = lineEnd + (*lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n' ? 2 : 1);
    }
}

// The number of line breaks in text, by the same rule.
inline std::size_t CountLineBreaks(std::string_view text)
{
    std::size_t pieces = 0;
    SplitLines(text, [&](std::string_view) { ++pieces; });
    return pieces - 1;
}

// The lines of a file with the break each ends with, by the same rule; a
// break at the very end adds no line, it is the last line's. Calls
// onLine(std::string_view, TLineBreak) at least once.
template <typename OnLine>
void SplitFileLines(std::string_view text, OnLine&& onLine)
{
    const char* const end = text.data() + text.size();
    const char* cursor = text.data();
    for (;;) {
        const char* lineEnd = linebreaks_detail::FindBreakByte(cursor, end);
        const std::string_view line(cursor, static_cast<std::size_t>(lineEnd - cursor));
        if (lineEnd == end) {
            onLine(line, TLineBreak::None);
            return;
        }
        const bool crlf = *lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n';
        const TLineBreak lineBreak = crlf ? TLineBreak::CrLf : *lineEnd == '\r' ? TLineBreak::Cr : TLineBreak::Lf;
        cursor = lineEnd + (crlf ? 2 : 1);
        onLine(line, lineBreak);
        if (cursor == end)
            return;
    }
}
