#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Words within one line: runs of characters that are neither delimiters nor
// blanks and control characters (codes 0 to 32). Columns are character
// indexes; a column past the text counts as the end of the text.
class TWordBoundaries {
public:
    explicit TWordBoundaries(std::string delimiters = {}) : delimiters_(std::move(delimiters)) {}

    void SetDelimiters(const std::string& delimiters) { delimiters_ = delimiters; }
    const std::string& Delimiters() const { return delimiters_; }

    bool IsWordChar(char c) const;

    // Start of the next word after column, or the text's end when none follows.
    int32_t NextWordStart(std::string_view text, int32_t column) const;
    // Start of the word before column, or 0 when none precedes.
    int32_t PreviousWordStart(std::string_view text, int32_t column) const;

    struct Span {
        int32_t start = 0;
        int32_t end = 0;
        bool empty() const { return start == end; }
    };
    // The word the column is in or just behind; empty when there is none.
    Span WordAt(std::string_view text, int32_t column) const;

private:
    bool IsWordAt(std::string_view text, int32_t column) const;

    std::string delimiters_;
};
