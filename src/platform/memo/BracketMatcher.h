#pragma once

#include "platform/memo/TextPosition.h"

#include <cstdint>
#include <optional>
#include <string>

class ColouringCache;
class MemoText;

// A bracket beside the caret and the bracket that closes or opens it.
struct TBracketPair {
    TextPosition bracket;
    TextPosition partner;

    bool operator==(const TBracketPair&) const = default;
};

// Pairs the brackets ( ) [ ] { } of a text. The bracket after the caret
// is tried first, then the one before it; its partner is found by counting
// nesting of the same kind. A bracket pairs only with brackets of its own
// colouring attribute, so that brackets in comments and strings pair among
// themselves and never with the code's.
class TBracketMatcher {
public:
    // colouring: nullptr, or without a parser, counts every character alike.
    TBracketMatcher(const MemoText& text, ColouringCache* colouring) : text_(text), colouring_(colouring) {}

    // Looks at most reach lines above or below the bracket's line.
    std::optional<TBracketPair> At(TextPosition caret, int32_t reach) const;

private:
    std::optional<TextPosition> PartnerOf(TextPosition bracket, int32_t reach) const;
    // The attribute of a character; 0 without colouring.
    uint8_t AttributeAt(TextPosition position) const;

    const MemoText& text_;
    ColouringCache* colouring_;
    // The attributes of the line the walk is on, fetched once per line.
    mutable int32_t attributesLine_ = -1;
    mutable std::string attributes_;
};
