/*
 * Finds plain text or a PCRE2 pattern inside one line, forwards or backwards, and builds the
 * replacement for a match. The constructor fills the byte tables, then either keeps a folded
 * needle or compiles a pattern. First and Last clamp the range and pick the plain or the regex
 * search. Both ask IsWholeWord about a hit that fits and search on when it refuses. Regex searches
 * write to shared match data and to folded_ although they are const, so one matcher must not run
 * them on two threads at once.
 */
#include "platform/memo/SearchMatcher.h"

#include "platform/memo/Latin1Case.h"
#include "platform/memo/WordBoundaries.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

namespace {

// Plain char may be signed, and a high byte would then index the 256-entry tables below zero.
unsigned char Byte(char c)
{
    return static_cast<unsigned char>(c);
}

// Letters beyond ASCII, the ones PCRE2's own tables do not fold.
bool IsHighLetter(char c)
{
    return Byte(c) >= 0xC0;
}

// Replaces byte for byte, so the length stays and columns in the folded copy hold for the original
// too.
std::string FoldHighLetters(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        if (IsHighLetter(c))
            c = latin1::ToLower(c);
    return folded;
}

std::string PcreMessage(int code)
{
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
        return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}

}  // namespace

struct TSearchMatcher::Pattern {
    pcre2_code* code = nullptr;
    pcre2_match_data* data = nullptr;

    // Both free functions accept null, which matters when Compile throws before data is created.
    ~Pattern()
    {
        pcre2_match_data_free(data);
        pcre2_code_free(code);
    }
};

TSearchMatcher::TSearchMatcher(const TSearchOptions& options, const std::string& delimiters, TTextEncoding encoding)
    : key_{options.TextToFind, options.CaseSensitive, options.WholeWordsOnly, options.RegularExpr, delimiters, encoding}
{
    const bool utf = encoding == TTextEncoding::Utf8;
    const TWordBoundaries words(delimiters);
    for (int c = 0; c < 256; ++c) {
        const char character = static_cast<char>(c);
        fold_[c] = Byte(key_.caseSensitive ? character : latin1::ToLower(character));
        wordChar_[c] = words.IsWordChar(character);
    }
    const uint32_t unicode = utf ? PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF : 0;
    const uint32_t caseless = key_.caseSensitive ? 0 : PCRE2_CASELESS;
    // Folding byte by byte cannot pair UTF-8 letters of several bytes, so caseless plain text goes
    // to PCRE2 as a literal.
    if (!key_.regular && utf && !key_.caseSensitive) {
        // Literal patterns take no Unicode properties; UTF mode folds case.
        Compile(key_.text, PCRE2_LITERAL | PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | caseless);
        return;
    }
    if (!key_.regular) {
        needle_ = key_.text;
        for (char& c : needle_)
            c = static_cast<char>(fold_[Byte(c)]);
        if (!needle_.empty())
            firstUpper_ = key_.caseSensitive ? needle_[0] : latin1::ToUpper(needle_[0]);
        return;
    }
    // Caseless Latin-1 folds high letters here and in Subject; pattern and line must be folded
    // alike or they would not meet.
    Compile(key_.caseSensitive || utf ? key_.text : FoldHighLetters(key_.text), unicode | caseless);
}

void TSearchMatcher::Compile(const std::string& source, uint32_t options)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    pattern_ = std::make_unique<Pattern>();
    pattern_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(), options, &error,
                                   &offset, nullptr);
    if (!pattern_->code)
        throw ESearchError("Invalid regular expression \"" + key_.text + "\": " + PcreMessage(error) +
                           " at position " + std::to_string(offset + 1) + ".");
    pcre2_jit_compile(pattern_->code, PCRE2_JIT_COMPLETE);  // matching works without JIT too
    pattern_->data = pcre2_match_data_create_from_pattern(pattern_->code, nullptr);
}

TSearchMatcher::~TSearchMatcher() = default;

bool TSearchMatcher::Fits(const TSearchOptions& options, const std::string& delimiters, TTextEncoding encoding) const
{
    // Only what shapes the setup is compared; a new direction, scope or replacement text leaves
    // the matcher fit.
    return key_ == Key{options.TextToFind, options.CaseSensitive, options.WholeWordsOnly, options.RegularExpr,
                       delimiters, encoding};
}

std::optional<TLineMatch> TSearchMatcher::First(std::string_view line, int32_t from, int32_t limit,
                                                bool emptyAtFrom) const
{
    limit = std::min<int32_t>(limit, static_cast<int32_t>(line.size()));
    if (from < 0 || from > limit)
        return std::nullopt;
    // pattern_ decides, not key_.regular, because caseless UTF-8 plain text has a pattern too.
    return pattern_ ? RegexFirst(line, from, limit, emptyAtFrom) : PlainFirst(line, from, limit);
}

std::optional<TLineMatch> TSearchMatcher::Last(std::string_view line, int32_t from, int32_t limit,
                                               bool emptyAtLimit) const
{
    limit = std::min<int32_t>(limit, static_cast<int32_t>(line.size()));
    from = std::max(from, 0);
    if (from > limit)
        return std::nullopt;
    return pattern_ ? RegexLast(line, from, limit, emptyAtLimit) : PlainLast(line, from, limit);
}

// Looks only at the bytes just outside the match, in the full line and even past the limit: "foo"
// in "foobar" with limit 3 is refused because of the 'b'.
bool TSearchMatcher::IsWholeWord(std::string_view line, int32_t column, int32_t length) const
{
    if (!key_.wholeWords)
        return true;
    const auto end = static_cast<std::size_t>(column + length);
    const bool startsWord = column == 0 || !wordChar_[Byte(line[column - 1])];
    return startsWord && (end >= line.size() || !wordChar_[Byte(line[end])]);
}

// The caller must keep column plus the needle length within the line. The needle is already
// folded, so only the line's byte goes through fold_.
bool TSearchMatcher::MatchesAt(std::string_view line, int32_t column) const
{
    for (std::size_t i = 0; i < needle_.size(); ++i)
        if (fold_[Byte(line[column + i])] != Byte(needle_[i]))
            return false;
    return true;
}

std::optional<TLineMatch> TSearchMatcher::PlainFirst(std::string_view line, int32_t from, int32_t limit) const
{
    const auto length = static_cast<int32_t>(needle_.size());
    if (length == 0)
        return std::nullopt;
    const std::string_view scope = line.substr(0, static_cast<std::size_t>(limit));
    for (int32_t column = from; column + length <= limit; ++column) {
        if (key_.caseSensitive) {
            const auto found = scope.find(needle_, static_cast<std::size_t>(column));
            if (found == std::string_view::npos)
                return std::nullopt;
            // Jump to the hit; if it is refused, the loop goes on one byte behind its start. Whole
            // word "foo" in "foobar foo" is refused at 0 and found at 7.
            column = static_cast<int32_t>(found);
        } else {
            column = NextCandidate(scope, column);
            if (column < 0 || column + length > limit)
                return std::nullopt;
            if (!MatchesAt(line, column))
                continue;
        }
        if (IsWholeWord(line, column, length))
            return TLineMatch{column, length};
    }
    return std::nullopt;
}

// Needs a non-empty needle. npos is the largest size_t, so min also works when one case is absent.
// In "xAa" from 0 with needle "a", lower is 2 and upper is 1, so 1 is returned.
int32_t TSearchMatcher::NextCandidate(std::string_view scope, int32_t column) const
{
    const auto at = static_cast<std::size_t>(column);
    const std::size_t lower = scope.find(needle_[0], at);
    const std::size_t upper = firstUpper_ == needle_[0] ? lower : scope.find(firstUpper_, at);
    const std::size_t next = std::min(lower, upper);
    return next == std::string_view::npos ? -1 : static_cast<int32_t>(next);
}

std::optional<TLineMatch> TSearchMatcher::PlainLast(std::string_view line, int32_t from, int32_t limit) const
{
    const auto length = static_cast<int32_t>(needle_.size());
    if (length == 0)
        return std::nullopt;
    const std::string_view scope = line.substr(0, static_cast<std::size_t>(limit));
    // Begins at the last column where the needle still fits; a needle longer than the limit makes
    // it negative and the loop does not run.
    for (int32_t column = limit - length; column >= from; --column) {
        if (key_.caseSensitive) {
            const auto found = scope.rfind(needle_, static_cast<std::size_t>(column));
            if (found == std::string_view::npos || static_cast<int32_t>(found) < from)
                return std::nullopt;
            column = static_cast<int32_t>(found);
        } else if (!MatchesAt(line, column)) {
            continue;
        }
        if (IsWholeWord(line, column, length))
            return TLineMatch{column, length};
    }
    return std::nullopt;
}

// Returns the line uncopied when nothing needs folding, otherwise a view of folded_ that holds
// only until the next call that folds.
std::string_view TSearchMatcher::Subject(std::string_view line) const
{
    if (key_.caseSensitive || key_.encoding == TTextEncoding::Utf8 ||
        std::none_of(line.begin(), line.end(), IsHighLetter))
        return line;
    folded_ = FoldHighLetters(line);
    return folded_;
}

// The whole subject is passed with a start offset, not a cut line, so lookbehind and ^ still see
// what stands before offset.
std::optional<TLineMatch> TSearchMatcher::RegexAt(std::string_view subject, int32_t offset, uint32_t flags) const
{
    const int result = pcre2_match(pattern_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                                   static_cast<PCRE2_SIZE>(offset), flags, pattern_->data, nullptr);
    if (result == PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    if (result < 0)
        throw ESearchError("The regular expression \"" + key_.text + "\" cannot be searched for: " +
                           PcreMessage(result) + ".");
    const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(pattern_->data);
    TLineMatch match;
    match.Column = static_cast<int32_t>(vector[0]);
    match.Length = static_cast<int32_t>(vector[1] - vector[0]);
    // result is one more than the highest group that took part, and groups from 10 on are dropped.
    // (a)|(b) on "b" gives 3: group 1 is unset and keeps column -1, group 2 gets column 0 and
    // length 1.
    const int groups = std::min(result, TLineMatch::MaxGroups);
    for (int group = 0; group < groups; ++group)
        if (vector[2 * group] != PCRE2_UNSET)
            match.Groups[group] = {static_cast<int32_t>(vector[2 * group]),
                                   static_cast<int32_t>(vector[2 * group + 1] - vector[2 * group])};
    return match;
}

std::optional<TLineMatch> TSearchMatcher::RegexFirst(std::string_view line, int32_t from, int32_t limit,
                                                     bool emptyAtFrom) const
{
    const std::string_view subject = Subject(line);
    int32_t offset = from;
    // Bars an empty match only at the start offset, so the flag is dropped once offset has moved
    // on.
    uint32_t flags = emptyAtFrom ? 0 : PCRE2_NOTEMPTY_ATSTART;
    while (offset <= limit) {
        const auto match = RegexAt(subject, offset, flags);
        if (!match || match->Column > limit)
            return std::nullopt;
        // A match running past the limit does not end the search: a later
        // one may still fit.
        if (match->Column + match->Length <= limit && IsWholeWord(line, match->Column, match->Length))
            return match;
        offset = match->Column + 1;
        flags = 0;
    }
    return std::nullopt;
}

// PCRE2 searches forwards, so this walks through the matches and keeps the last accepted one. a*
// on "baa" with limit 3 accepts an empty match at 0, then "aa" at 1, then an empty one at 3 if
// emptyAtLimit allows it.
std::optional<TLineMatch> TSearchMatcher::RegexLast(std::string_view line, int32_t from, int32_t limit,
                                                    bool emptyAtLimit) const
{
    const std::string_view subject = Subject(line);
    std::optional<TLineMatch> last;
    int32_t offset = from;
    uint32_t flags = 0;
    while (offset <= limit) {
        const auto match = RegexAt(subject, offset, flags);
        if (!match || match->Column > limit)
            break;
        if (match->Column + match->Length > limit) {
            offset = match->Column + 1;
            flags = 0;
            continue;
        }
        const bool whole = IsWholeWord(line, match->Column, match->Length);
        const bool emptyAtEnd = match->Length == 0 && match->Column == limit;
        if (whole && (emptyAtLimit || !emptyAtEnd))
            last = match;
        // Go on behind the match; after an empty one look for a longer
        // match at the same place before moving on.
        offset = whole ? match->Column + match->Length : match->Column + 1;
        // Without this flag the same empty match would be found at the same offset again and the
        // loop would not end.
        flags = whole && match->Length == 0 ? PCRE2_NOTEMPTY_ATSTART : 0;
    }
    return last;
}

// Groups are cut from line, which must be the line the match was found in; the folded copy is not
// used, so letters keep their case.
std::string TSearchMatcher::Expand(std::string_view replacement, std::string_view line, const TLineMatch& match) const
{
    if (!key_.regular)
        return std::string(replacement);
    std::string text;
    for (std::size_t at = 0; at < replacement.size(); ++at) {
        const char c = replacement[at];
        // The zero byte is neither digit nor marker, so a marker at the very end is copied as it
        // stands.
        const char next = at + 1 < replacement.size() ? replacement[at + 1] : '\0';
        if ((c != '\\' && c != '$') || (next != c && (next < '0' || next > '9'))) {
            text += c;
            continue;
        }
        ++at;
        if (next == c) {
            text += c;
            continue;
        }
        // One digit only: $12 is group 1 followed by a 2. MaxGroups is 10, so each digit is a
        // valid index.
        const TLineMatch::Group group = match.Groups[next - '0'];
        if (group.column >= 0)
            text += line.substr(static_cast<std::size_t>(group.column), static_cast<std::size_t>(group.length));
    }
    return text;
}
