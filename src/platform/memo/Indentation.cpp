/*
 * Measures and rewrites the leading blanks and tabs of lines. Length counts characters and Width
 * turns that count into visual columns through the tab rack; the other methods build on these two,
 * and SetWidth alone changes the text.
 */
#include "platform/memo/Indentation.h"

#include <algorithm>

std::string_view TIndentation::LineText(int32_t line) const
{
    return text_.IsValidLine(line) ? text_.Line(line) : std::string_view();
}

int32_t TIndentation::Length(int32_t line) const
{
    const std::string_view text = LineText(line);
    const auto first = std::find_if_not(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
    return static_cast<int32_t>(first - text.begin());
}

int32_t TIndentation::Width(int32_t line) const
{
    return tabs_.VisualColumn(LineText(line), Length(line));
}

// An empty line, or one beyond the text, has length 0 and so counts as blank.
bool TIndentation::IsBlank(int32_t line) const
{
    return Length(line) == static_cast<int32_t>(LineText(line).size());
}

int32_t TIndentation::LevelAbove(int32_t line, int32_t width) const
{
    // A line past the end starts the search at the last line.
    for (int32_t above = std::min(line, text_.LineCount()) - 1; above >= 0; --above) {
        if (IsBlank(above))
            continue;
        if (const int32_t level = Width(above); level < width)
            return level;
    }
    return 0;
}

std::string TIndentation::ForNewLine(int32_t line, int32_t column, bool optimalFill, bool useTabs) const
{
    const std::string_view text = LineText(line);
    // A break inside the indentation carries over only the part before column.
    const int32_t length = std::min(Length(line), column);
    if (optimalFill || useTabs)
        return tabs_.Fill(0, tabs_.VisualColumn(text, length), useTabs);
    return std::string(text.substr(0, static_cast<std::size_t>(length)));
}

// Only the nearest line wider than from is searched; if no word starts there, the answer is -1 and
// lines higher up are not tried. With "int count" above and from 2, the search starts at index 3
// and returns 4.
int32_t TIndentation::SmartStop(int32_t line, int32_t from) const
{
    for (int32_t above = std::min(line, text_.LineCount()) - 1; above >= 0; --above) {
        const std::string_view text = LineText(above);
        const auto length = static_cast<int32_t>(text.size());
        if (tabs_.VisualColumn(text, length) <= from)
            continue;
        for (int32_t index = tabs_.ColumnAt(text, from + 1); index < length; ++index) {
            if (words_.IsWordChar(text[index]) && (index == 0 || !words_.IsWordChar(text[index - 1])))
                return tabs_.VisualColumn(text, index);
        }
        return -1;
    }
    return -1;
}

// With tab stops every 4 columns, two tabs cut to width 6 keep the first tab (column 4), lose the
// second (it would reach 8) and gain two blanks. An indentation already at width is not edited.
void TIndentation::SetWidth(int32_t line, int32_t width)
{
    const std::string_view text = LineText(line);
    const int32_t length = Length(line);
    // The longest start of the indentation within width, in one pass: a
    // long indentation is never measured again for every character.
    int32_t keep = 0;
    int32_t kept = 0;
    while (keep < length) {
        const int64_t next = text[static_cast<std::size_t>(keep)] == '\t' ? tabs_.NextStop(kept) : int64_t{kept} + 1;
        if (next > width)
            break;
        kept = static_cast<int32_t>(next);
        ++keep;
    }
    if (keep < length)
        text_.DeleteText({line, keep}, {line, length});
    if (width > kept)
        text_.InsertText({line, keep}, std::string(static_cast<std::size_t>(width - kept), ' '));
}
