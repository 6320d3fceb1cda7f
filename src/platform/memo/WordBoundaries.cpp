/*
 * Finds word starts and extents by scanning bytes outwards from a column. The scans rely on
 * IsWordAt answering false outside the text, so they may probe column -1 or the text's length.
 */
#include "platform/memo/WordBoundaries.h"

#include <algorithm>

bool TWordBoundaries::IsWordChar(char c) const
{
    // Plain char may be signed; without the cast, bytes above 127 could count as blanks.
    return static_cast<unsigned char>(c) > 32 && delimiters_.find(c) == std::string::npos;
}

bool TWordBoundaries::IsWordAt(std::string_view text, int32_t column) const
{
    return column >= 0 && column < static_cast<int32_t>(text.size()) && IsWordChar(text[column]);
}

int32_t TWordBoundaries::NextWordStart(std::string_view text, int32_t column) const
{
    const auto length = static_cast<int32_t>(text.size());
    column = std::clamp(column, 0, length);
    // With ',' as a delimiter, "ab, cd" from column 0 skips the word to 2, then the gap to 4.
    while (IsWordAt(text, column))
        ++column;
    while (column < length && !IsWordAt(text, column))
        ++column;
    return column;
}

int32_t TWordBoundaries::PreviousWordStart(std::string_view text, int32_t column) const
{
    column = std::clamp(column, 0, static_cast<int32_t>(text.size()));
    while (column > 0 && !IsWordAt(text, column - 1))
        --column;
    while (column > 0 && IsWordAt(text, column - 1))
        --column;
    return column;
}

TWordBoundaries::Span TWordBoundaries::WordAt(std::string_view text, int32_t column) const
{
    if (!IsWordAt(text, column)) {
        // In "ab cd", column 2 is just behind a word, so the search moves to column 1 and gives 0
        // to 2.
        if (!IsWordAt(text, column - 1))
            return {column, column};
        --column;
    }
    Span span{column, column};
    while (IsWordAt(text, span.start - 1))
        --span.start;
    while (IsWordAt(text, span.end))
        ++span.end;
    return span;
}
