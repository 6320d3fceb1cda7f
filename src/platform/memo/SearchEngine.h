#pragma once

#include "platform/memo/MemoSelection.h"
#include "platform/memo/MemoText.h"
#include "platform/memo/SearchMatcher.h"
#include "platform/memo/SearchOptions.h"
#include "platform/memo/TextPosition.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class TMemoSource;

// The part of a text a search looks at: a stream from Start to End, or the
// column block with the corners Start (top left) and End (bottom right),
// whose lines run from column Start.column up to End.column. An End
// column past the line's end stands for the end of that line.
struct TSearchRange {
    TextPosition Start;
    TextPosition End;
    bool Block = false;

    static TSearchRange WholeText(const MemoText& text);
    static TSearchRange OfSelection(const TMemoSelection& selection);

    int32_t LeftOn(int32_t line) const;
    int32_t RightOn(int32_t line) const;
    bool operator==(const TSearchRange&) const = default;
};

// Where a match lies: zero-based line and column, its length, and the
// matcher's detail (groups) for replacing it.
struct TSearchMatch {
    int32_t Line = 0;
    int32_t Column = 0;
    int32_t Length = 0;
    TLineMatch Detail;

    TextPosition Start() const { return {Line, Column}; }
    TextPosition End() const { return {Line, Column + Length}; }
};

// The search over the lines of a text. A search starts at the range's edge
// when its options say so (StartsAtScopeEdge), else at from; forward it
// finds the first match starting there or later, backward the last one
// ending there or earlier. Searching on from a place finds an empty match
// at that very place only with emptyAtFrom, so repeated searches move on.
class TSearchEngine {
public:
    // Nothing is found for an empty text to find. Throws ESearchError for
    // a pattern that does not compile or exceeds the match limit.
    std::optional<TSearchMatch> Find(const MemoText& text, const TSearchOptions& options,
                                     const std::string& delimiters, TextPosition from,
                                     const TSearchRange& range, bool emptyAtFrom = false);

    // The encoding of the texts searched and of the text to find.
    void SetEncoding(TTextEncoding encoding) { encoding_ = encoding; }

    // The matcher for these options, kept while they stay the same.
    const TSearchMatcher& Matcher(const TSearchOptions& options, const std::string& delimiters);

    // Selects the match (the caret at its end) and scrolls it into view.
    static void Mark(TMemoSource& source, const TSearchMatch& match);

private:
    std::optional<TSearchMatch> Forward(const MemoText& text, TextPosition from, const TSearchRange& range,
                                        bool emptyAtFrom) const;
    std::optional<TSearchMatch> Backward(const MemoText& text, TextPosition from, const TSearchRange& range,
                                         bool emptyAtFrom) const;

    std::unique_ptr<TSearchMatcher> matcher_;
    TTextEncoding encoding_ = TTextEncoding::Latin1;
};
