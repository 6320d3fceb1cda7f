#pragma once

#include "platform/memo/SearchOptions.h"
#include "platform/vcl/TextEncoding.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A pattern that cannot be searched for; what() is meant for the user.
class ESearchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A match inside one line. A regular-expression match also carries its
// groups 0 to 9 (start column, or -1 when the group did not take part).
struct TLineMatch {
    struct Group {
        int32_t column = -1;
        int32_t length = 0;
    };
    static constexpr int MaxGroups = 10;

    int32_t Column = 0;
    int32_t Length = 0;
    std::array<Group, MaxGroups> Groups{};
};

// Finds the text of a TSearchOptions inside single lines: plain text or a
// PCRE2 pattern, whole words bounded by the given delimiters, blanks and
// control characters. In Latin-1 one byte is one character and letters fold
// as Latin-1; in UTF-8 patterns and ignoring case work on characters
// (PCRE2's UTF mode with Unicode properties; bytes that are no UTF-8 match
// nothing). The text to find is in that encoding. A match never reaches
// past the line it is found in.
//
// Case folding of patterns: letters of the pattern are folded, escapes
// such as \xC9 are taken as written.
class TSearchMatcher {
public:
    // Throws ESearchError when the pattern does not compile.
    TSearchMatcher(const TSearchOptions& options, const std::string& delimiters,
                   TTextEncoding encoding = TTextEncoding::Latin1);
    ~TSearchMatcher();
    TSearchMatcher(const TSearchMatcher&) = delete;
    TSearchMatcher& operator=(const TSearchMatcher&) = delete;

    // Whether this matcher finds what options and delimiters ask for.
    bool Fits(const TSearchOptions& options, const std::string& delimiters, TTextEncoding encoding) const;

    // The first match that starts at from or later and ends at limit or
    // earlier; an empty match at from only with emptyAtFrom. Throws
    // ESearchError when the pattern's match limit is hit.
    std::optional<TLineMatch> First(std::string_view line, int32_t from, int32_t limit, bool emptyAtFrom = true) const;
    // The last such match; an empty match at limit only with emptyAtLimit.
    std::optional<TLineMatch> Last(std::string_view line, int32_t from, int32_t limit, bool emptyAtLimit = true) const;

    // The text that replaces match: replacement as it stands, or for a
    // regular expression with \0 to \9 and $0 to $9 standing for the
    // groups, and \\ and $$ for the characters themselves.
    std::string Expand(std::string_view replacement, std::string_view line, const TLineMatch& match) const;

private:
    struct Pattern;
    struct Key {
        std::string text;
        bool caseSensitive;
        bool wholeWords;
        bool regular;
        std::string delimiters;
        TTextEncoding encoding;
        bool operator==(const Key&) const = default;
    };

    bool IsWholeWord(std::string_view line, int32_t column, int32_t length) const;
    bool MatchesAt(std::string_view line, int32_t column) const;
    // Where the first character of the folded text may stand next: the
    // column or later, -1 when nowhere.
    int32_t NextCandidate(std::string_view scope, int32_t column) const;
    std::optional<TLineMatch> PlainFirst(std::string_view line, int32_t from, int32_t limit) const;
    std::optional<TLineMatch> PlainLast(std::string_view line, int32_t from, int32_t limit) const;
    // One PCRE2 match from offset; nullopt when none.
    std::optional<TLineMatch> RegexAt(std::string_view subject, int32_t offset, uint32_t flags) const;
    std::optional<TLineMatch> RegexFirst(std::string_view line, int32_t from, int32_t limit, bool emptyAtFrom) const;
    std::optional<TLineMatch> RegexLast(std::string_view line, int32_t from, int32_t limit, bool emptyAtLimit) const;
    // PCRE2 finds this text: a regular expression, or plain text that folds
    // beyond ASCII in UTF-8.
    void Compile(const std::string& pattern, uint32_t options);
    // The line as the pattern sees it: high Latin-1 letters folded when
    // caseless.
    std::string_view Subject(std::string_view line) const;

    Key key_;
    std::string needle_;  // the plain text, folded when caseless
    char firstUpper_ = 0;  // the other case of its first character
    std::array<unsigned char, 256> fold_{};
    std::array<bool, 256> wordChar_{};
    std::unique_ptr<Pattern> pattern_;
    mutable std::string folded_;  // buffer of Subject
};
