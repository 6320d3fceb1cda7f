/*
 * Finds a match by walking the lines of a range and asking one cached matcher for the first or
 * last match between the columns allowed on each line. Find brings the options into the engine's
 * encoding, cuts the range to the text and picks the starting place, then hands over to Forward or
 * Backward. The matcher sees a single line at a time, so no match spans a line break.
 */
#include "platform/memo/SearchEngine.h"

#include "platform/memo/MemoSource.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int32_t LineEnd = std::numeric_limits<int32_t>::max();

TSearchMatch At(int32_t line, const TLineMatch& match)
{
    return {line, match.Column, match.Length, match};
}

}  // namespace

TSearchRange TSearchRange::WholeText(const MemoText& text)
{
    return {{0, 0}, text.EndPosition(), false};
}

TSearchRange TSearchRange::OfSelection(const TMemoSelection& selection)
{
    const bool block = selection.Type() == stColumn;
    // A stream that only reaches column 0 of its last line (whole lines
    // selected) ends with the line before: "^" must not match past it.
    const int32_t lastLine = selection.LastLine();
    const TextPosition end = lastLine == selection.End().line ? selection.End() : TextPosition{lastLine, LineEnd};
    return {selection.Start(), end, block};
}

int32_t TSearchRange::LeftOn(int32_t line) const
{
    return Block || line == Start.line ? Start.column : 0;
}

int32_t TSearchRange::RightOn(int32_t line) const
{
    return Block || line == End.line ? End.column : LineEnd;
}

const TSearchMatcher& TSearchEngine::Matcher(const TSearchOptions& options, const std::string& delimiters)
{
    // A changed encoding also calls for a new matcher, which ends the life of the one handed out
    // before.
    if (!matcher_ || !matcher_->Fits(options, delimiters, encoding_))
        matcher_ = std::make_unique<TSearchMatcher>(options, delimiters, encoding_);
    return *matcher_;
}

std::optional<TSearchMatch> TSearchEngine::Find(const MemoText& text, const TSearchOptions& options,
                                                const std::string& delimiters, TextPosition from,
                                                const TSearchRange& range, bool emptyAtFrom)
{
    if (options.TextToFind.empty())
        return std::nullopt;
    // A text this encoding cannot hold is in none of its lines.
    const std::optional<TSearchOptions> here = options.InEncoding(encoding_);
    if (!here)
        return std::nullopt;
    // Called for its effect: Forward and Backward use matcher_ without checking that it is there.
    Matcher(*here, delimiters);
    TSearchRange lines = range;
    // The range may reach below the last line, and Line() needs a valid index.
    lines.End.line = std::min(lines.End.line, text.LineCount() - 1);
    const bool backward = options.Direction == sdBackward;
    const bool fromEdge = options.StartsAtScopeEdge();
    if (fromEdge)
        from = backward ? TextPosition{lines.End.line, lines.RightOn(lines.End.line)} : lines.Start;
    emptyAtFrom = emptyAtFrom || fromEdge;
    return backward ? Backward(text, from, lines, emptyAtFrom) : Forward(text, from, lines, emptyAtFrom);
}

std::optional<TSearchMatch> TSearchEngine::Forward(const MemoText& text, TextPosition from,
                                                   const TSearchRange& range, bool emptyAtFrom) const
{
    if (from < range.Start)
        from = range.Start;
    for (int32_t line = std::max(from.line, 0); line <= range.End.line; ++line) {
        const bool first = line == from.line;
        const int32_t start = first ? std::max(from.column, range.LeftOn(line)) : range.LeftOn(line);
        const bool emptyAllowed = emptyAtFrom || !first || start != from.column;
        if (const auto match = matcher_->First(text.Line(line), start, range.RightOn(line), emptyAllowed))
            return At(line, *match);
    }
    return std::nullopt;
}

std::optional<TSearchMatch> TSearchEngine::Backward(const MemoText& text, TextPosition from,
                                                    const TSearchRange& range, bool emptyAtFrom) const
{
    if (from.line > range.End.line)
        from = {range.End.line, range.RightOn(range.End.line)};
    // A from above the range finds nothing, as the loop never starts.
    for (int32_t line = from.line; line >= range.Start.line; --line) {
        const bool first = line == from.line;
        const int32_t limit = first ? std::min(from.column, range.RightOn(line)) : range.RightOn(line);
        // With from at column 7 and the right edge at 4, the limit is 4, a new place, so an empty
        // match may count there.
        const bool emptyAllowed = emptyAtFrom || !first || limit != from.column;
        if (const auto match = matcher_->Last(text.Line(line), range.LeftOn(line), limit, emptyAllowed))
            return At(line, *match);
    }
    return std::nullopt;
}

void TSearchEngine::Mark(TMemoSource& source, const TSearchMatch& match)
{
    source.Select(match.Start(), match.End(), stStream);
}
