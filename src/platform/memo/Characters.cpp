/*
 * Divides the UTF-8 bytes of a line into drawn characters, for moving by character, counting cells
 * and changing case. DecodeUtf8 answers length 0 where no well-formed code point starts, and such
 * a byte is then passed as a single character, which keeps the walks moving. JoinsPrevious decides
 * which code points belong to the one before; steps forward and back both rest on it.
 */
#include "platform/memo/Characters.h"

#include "platform/memo/Latin1Case.h"

#include <utf8proc.h>

#include <algorithm>

namespace {

bool IsContinuation(char c)
{
    // Continuation bytes have the form 10xxxxxx, 0x80 to 0xBF.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A code point drawn with the character before it.
bool JoinsPrevious(char32_t value)
{
    const auto point = static_cast<utf8proc_int32_t>(value);
    if (utf8proc_charwidth(point) != 0)
        return false;
    // Zero width alone does not make a mark, as control characters have none either. The
    // zero-width joiner is no mark by category and is therefore named by value.
    const utf8proc_category_t category = utf8proc_category(point);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME ||
           category == UTF8PROC_CATEGORY_MC || value == 0x200D || (value >= 0xFE00 && value <= 0xFE0F);
}

// The start of the code point (or stray byte) that ends at end.
int32_t CodePointBefore(std::string_view text, int32_t end)
{
    // Needs end of at least 1. A code point has at most three continuation bytes, and the lead
    // found must reach exactly to end. For the bytes 41 80 and end 2 the walk stops at 0, but 41
    // is only one byte long, so the stray 80 at 1 is the answer.
    int32_t lead = end - 1;
    for (int back = 0; back < 3 && lead > 0 && IsContinuation(text[static_cast<std::size_t>(lead)]); ++back)
        --lead;
    const TCodePoint point = DecodeUtf8(text, static_cast<std::size_t>(lead));
    return point.length > 0 && lead + point.length == end ? lead : end - 1;
}

// The bytes one code point (or one stray byte) at at takes.
std::size_t CodePointLength(std::string_view text, std::size_t at)
{
    const TCodePoint point = DecodeUtf8(text, at);
    return point.length > 0 ? static_cast<std::size_t>(point.length) : 1;
}

}  // namespace

int32_t TCharacters::NextUtf8(std::string_view text, int32_t column) const
{
    // The first code point is taken whatever it is, then the marks behind it. For 65 CC 81 at
    // column 0 that is one byte and a mark of two, so 3.
    auto at = static_cast<std::size_t>(column) + CodePointLength(text, static_cast<std::size_t>(column));
    while (at < text.size()) {
        const TCodePoint point = DecodeUtf8(text, at);
        if (point.length == 0 || !JoinsPrevious(point.value))
            break;
        at += static_cast<std::size_t>(point.length);
    }
    return static_cast<int32_t>(at);
}

int32_t TCharacters::StartOf(std::string_view text, int32_t column) const
{
    if (!IsUtf8() || column <= 0 || column >= static_cast<int32_t>(text.size()))
        return column;
    int32_t start = column;
    if (IsContinuation(text[static_cast<std::size_t>(start)])) {
        start = CodePointBefore(text, column + 1);
        if (start + static_cast<int32_t>(CodePointLength(text, static_cast<std::size_t>(start))) <= column)
            return column;  // a stray byte stands alone
    }
    // Goes back over a run of marks to their base; a mark at column 0 has none and is its own
    // start.
    while (start > 0 && JoinsPrevious(DecodeUtf8(text, static_cast<std::size_t>(start)).value))
        start = CodePointBefore(text, start);
    return start;
}

int32_t TCharacters::Previous(std::string_view text, int32_t column) const
{
    if (column <= 0)
        return 0;
    if (!IsUtf8() || column > static_cast<int32_t>(text.size()))
        return column - 1;
    // For 65 CC 81 and column 3 the inner call finds the mark at 1, and StartOf goes on to its
    // base at 0.
    return StartOf(text, CodePointBefore(text, column));
}

int32_t TCharacters::StepUtf8(std::string_view text, int32_t& column) const
{
    const TCodePoint point = DecodeUtf8(text, static_cast<std::size_t>(column));
    if (point.length == 0) {
        ++column;
        return 1;
    }
    // Moved before the test for marks, so that a result of 0 cells still takes the caller's loop
    // forward.
    column += point.length;
    if (JoinsPrevious(point.value))
        return 0;
    return utf8proc_charwidth(static_cast<utf8proc_int32_t>(point.value)) == 2 ? 2 : 1;
}

bool TCharacters::JoinsAtUtf8(std::string_view text, int32_t column) const
{
    const TCodePoint point = DecodeUtf8(text, static_cast<std::size_t>(column));
    return point.length > 0 && column > 0 && JoinsPrevious(point.value);
}

int32_t TCharacters::CellsOfUtf8(std::string_view text, int32_t column) const
{
    const TCodePoint point = DecodeUtf8(text, static_cast<std::size_t>(column));
    if (point.length == 0)
        return 1;
    return utf8proc_charwidth(static_cast<utf8proc_int32_t>(point.value)) == 2 ? 2 : 1;
}

int32_t TCharacters::CountBefore(std::string_view text, int32_t column) const
{
    // Columns past the text count one each: three bytes holding two characters give 4 for column
    // 5.
    const auto inText = std::min<int32_t>(column, static_cast<int32_t>(text.size()));
    if (!IsUtf8())
        return column;
    int32_t count = 0;
    for (int32_t at = 0; at < inText; at = Next(text, at))
        ++count;
    return count + (column - inText);
}

std::string TCharacters::CaseChanged(std::string_view text, bool upper) const
{
    std::string changed;
    changed.reserve(text.size());
    if (!IsUtf8())
        return upper ? latin1::Upper(std::string(text)) : latin1::Lower(std::string(text));
    for (std::size_t at = 0; at < text.size();) {
        const TCodePoint point = DecodeUtf8(text, at);
        if (point.length == 0) {
            changed += text[at++];
            continue;
        }
        const auto value = static_cast<utf8proc_int32_t>(point.value);
        AppendUtf8(changed, static_cast<char32_t>(upper ? utf8proc_toupper(value) : utf8proc_tolower(value)));
        at += static_cast<std::size_t>(point.length);
    }
    return changed;
}
