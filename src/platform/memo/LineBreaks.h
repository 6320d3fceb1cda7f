#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace linebreaks_detail {

// The first CR or LF in [from, end), or end. Sixteen bytes at a time where
// the processor allows, since loading a large file is one long scan. Adds
// to highBits a set bit when a byte before it is 0x80 or above, which costs
// the scan next to nothing and spares a second pass to find the encoding.
inline const char* FindBreakByte(const char* from, const char* end, int& highBits)
{
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    __m128i high = _mm_setzero_si128();
    while (end - from >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (mask != 0) {
            const int at = __builtin_ctz(static_cast<unsigned>(mask));
            highBits |= _mm_movemask_epi8(high) | (_mm_movemask_epi8(bytes) & ((1 << at) - 1));
            return from + at;
        }
        high = _mm_or_si128(high, bytes);
        from += 16;
    }
    highBits |= _mm_movemask_epi8(high);
#endif
    const char* const found = std::find_if(from, end, [](char c) { return c == '\n' || c == '\r'; });
    highBits |= std::any_of(from, found, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return found;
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

// The number of CR and LF bytes in text (a CR LF counts twice), which
// bounds its line breaks; sixteen bytes at a time where the processor
// allows, since it is one more pass over a file being loaded.
inline std::size_t CountBreakBytes(std::string_view text)
{
    const char* from = text.data();
    const char* const end = from + text.size();
    std::size_t count = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    // Each byte lane counts its own breaks, at most 255 steps before the
    // lanes are summed.
    while (end - from >= 16) {
        __m128i lanes = _mm_setzero_si128();
        for (int step = 0; step < 255 && end - from >= 16; ++step, from += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            lanes = _mm_sub_epi8(lanes, _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
#endif
    return count + static_cast<std::size_t>(std::count_if(from, end, [](char c) { return c == '\n' || c == '\r'; }));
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
        int highBits = 0;
        const char* lineEnd = linebreaks_detail::FindBreakByte(cursor, end, highBits);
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
// onLine(std::string_view, TLineBreak) at least once, or
// onLine(std::string_view, TLineBreak, bool) where the last tells whether
// the line holds a byte of 0x80 or above.
template <typename OnLine>
void SplitFileLines(std::string_view text, OnLine&& onLine)
{
    const auto report = [&](std::string_view line, TLineBreak lineBreak, bool highByte) {
        if constexpr (std::is_invocable_v<OnLine, std::string_view, TLineBreak, bool>)
            onLine(line, lineBreak, highByte);
        else
            onLine(line, lineBreak);
    };
    const char* const end = text.data() + text.size();
    const char* cursor = text.data();
    for (;;) {
        int highBits = 0;
        const char* lineEnd = linebreaks_detail::FindBreakByte(cursor, end, highBits);
        const bool highByte = highBits != 0;
        const std::string_view line(cursor, static_cast<std::size_t>(lineEnd - cursor));
        if (lineEnd == end) {
            report(line, TLineBreak::None, highByte);
            return;
        }
        const bool crlf = *lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n';
        const TLineBreak lineBreak = crlf ? TLineBreak::CrLf : *lineEnd == '\r' ? TLineBreak::Cr : TLineBreak::Lf;
        cursor = lineEnd + (crlf ? 2 : 1);
        report(line, lineBreak, highByte);
        if (cursor == end)
            return;
    }
}
