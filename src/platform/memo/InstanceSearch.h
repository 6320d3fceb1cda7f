#pragma once

#include "platform/memo/SearchEngine.h"
#include "platform/memo/SearchOptions.h"

#include <cstdint>
#include <string>

class TMemoSource;

// The search that lists the lines holding a text, one hit per line, with
// options of its own (apart from the shared find options). Lines in
// results are one-based, -1 when nothing more is found. FoundPosition
// keeps the last hit: one-based column, zero-based line. It neither moves
// the caret nor tells the user anything.
class TInstanceSearch {
public:
    struct Position {
        int32_t column = 1;
        int32_t line = 0;
    };

    TInstanceSearch();

    TSearchOptions& Options() { return options_; }
    const TSearchOptions& Options() const { return options_; }
    Position FoundPosition() const { return found_; }

    // From the start of the text. Throws ESearchError for a bad pattern.
    int32_t FindFirstInstance(const TMemoSource& source, const std::string& text, bool matchCase,
                              bool regularExpression, bool wholeWords);
    // From column 1 of the line after the last hit, with the same options.
    // Throws ESearchError when the pattern's match limit is hit.
    int32_t FindNextInstance(const TMemoSource& source);

private:
    int32_t Run(const TMemoSource& source);

    TSearchOptions options_;
    TSearchEngine engine_;
    Position found_;
};
