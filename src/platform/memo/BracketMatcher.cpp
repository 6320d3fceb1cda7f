/*
 * Finds the partner of a bracket beside the caret by walking the text and counting nesting. At
 * chooses the bracket, PartnerOf walks away from it, and AttributeAt decides which brackets on the
 * way count. Fetched attributes are reused by line number alone, so they hold for one state of the
 * text and its colouring.
 */
#include "platform/memo/BracketMatcher.h"

#include "platform/memo/ColouringCache.h"
#include "platform/memo/MemoText.h"

#include <algorithm>
#include <string_view>

namespace {

// Paired with Closers by index: a new kind needs the same place in both.
constexpr std::string_view Openers = "([{";
constexpr std::string_view Closers = ")]}";

// The bracket that pairs with c, or 0 when c is no bracket.
char PartnerCharacter(char c)
{
    if (const auto at = Openers.find(c); at != std::string_view::npos)
        return Closers[at];
    if (const auto at = Closers.find(c); at != std::string_view::npos)
        return Openers[at];
    return 0;
}

}  // namespace

std::optional<TBracketPair> TBracketMatcher::At(TextPosition caret, int32_t reach) const
{
    // At column 0 the second try is column -1, which the range check in PartnerOf turns down.
    for (const int32_t column : {caret.column, caret.column - 1}) {
        const TextPosition bracket{caret.line, column};
        if (const auto partner = PartnerOf(bracket, reach))
            return TBracketPair{bracket, *partner};
    }
    return std::nullopt;
}

std::optional<TextPosition> TBracketMatcher::PartnerOf(TextPosition bracket, int32_t reach) const
{
    if (!text_.IsValidLine(bracket.line) || bracket.column < 0 || bracket.column >= text_.LineLength(bracket.line))
        return std::nullopt;
    const char own = text_.Line(bracket.line)[static_cast<std::size_t>(bracket.column)];
    const char partner = PartnerCharacter(own);
    if (!partner)
        return std::nullopt;
    const bool forward = Openers.find(own) != std::string_view::npos;
    const uint8_t attribute = AttributeAt(bracket);
    const int32_t lastLine = std::min(text_.LineCount() - 1, bracket.line + reach);
    const int32_t firstLine = std::max(0, bracket.line - reach);
    int32_t depth = 0;
    TextPosition at = bracket;
    for (;;) {
        // The next character in the walk's direction, across line ends.
        if (forward) {
            ++at.column;
            // A loop, since empty lines have no column 0 to stop at.
            while (at.column >= text_.LineLength(at.line)) {
                if (++at.line > lastLine)
                    return std::nullopt;
                at.column = 0;
            }
        } else {
            --at.column;
            while (at.column < 0) {
                if (--at.line < firstLine)
                    return std::nullopt;
                // Gives -1 on an empty line, which sends the loop one line further up.
                at.column = text_.LineLength(at.line) - 1;
            }
        }
        const char c = text_.Line(at.line)[static_cast<std::size_t>(at.column)];
        if ((c != own && c != partner) || AttributeAt(at) != attribute)
            continue;
        // In "(a(b)c)" the inner opener raises depth to 1 and the first closer lowers it to 0; the
        // second closer finds 0 and is the partner.
        if (c == own)
            ++depth;
        else if (depth-- == 0)
            return at;
    }
}

uint8_t TBracketMatcher::AttributeAt(TextPosition position) const
{
    if (!colouring_ || !colouring_->Parser())
        return 0;
    if (position.line != attributesLine_) {
        // The line is brought up to date before its attributes are read.
        colouring_->Update(position.line, position.line);
        attributes_ = colouring_->Attributes(position.line);
        attributesLine_ = position.line;
    }
    const auto column = static_cast<std::size_t>(position.column);
    return column < attributes_.size() ? static_cast<uint8_t>(attributes_[column]) : 0;
}
