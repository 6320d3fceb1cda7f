/*
 * Runs searches over small in-memory texts and compares the line, column and length of each match.
 * Most checks are table rows: a row's adjust function changes the options made by Plain, a new
 * engine searches once from the row's cursor within its range, and one shared test body compares
 * the results. The tests after the tables cover what a row cannot express: errors and their
 * wording, repeated searches that feed each match back in as the next start, and the matcher's
 * expansion of replacement texts.
 */
#include "SearchSupport.h"

#include "platform/memo/SearchEngine.h"

#include <functional>
#include <optional>

namespace {

// Holds neither blanks nor the underscore. The word rows depend on both: "x\tend" still has end as
// a whole word, so a tab bounds words without being listed, while "my_end end_" has none.
const std::string Delimiters = "{}+-/*():=,;><$.#[]^@&~|%'\"";

// Line and column count from 0. A length of 0 is a real result, an empty regex match, and differs
// from an absent Expected, which means nothing is found.
struct Expected {
    int32_t line;
    int32_t column;
    int32_t length;
};

struct SearchCase {
    const char* name;
    const char* text;
    TextPosition from;
    // Must set TextToFind, since the options arrive with an empty one. Runs once, just before the
    // search.
    std::function<void(TSearchOptions&)> adjust;
    std::optional<TSearchRange> range;  // whole text when empty
    std::optional<Expected> expected;
};

// Lets GoogleTest print the row's name in failure messages instead of a dump of the struct's
// bytes.
std::ostream& operator<<(std::ostream& out, const SearchCase& c)
{
    return out << c.name;
}

class SearchEngineTable : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchEngineTable, FindsTheExpectedMatch)
{
    const SearchCase& c = GetParam();
    MemoText text;
    text.LoadFromBytes(c.text);
    // Plain clears FirstSearch, so a row searches from its cursor unless its adjust function sets
    // the flag again.
    TSearchOptions options = Plain("");
    c.adjust(options);
    TSearchEngine engine;
    const auto match =
        engine.Find(text, options, Delimiters, c.from, c.range.value_or(TSearchRange::WholeText(text)));
    // Has to be a fatal check: past it, a match implies that c.expected holds a value, which the
    // dereferences below rely on.
    ASSERT_EQ(match.has_value(), c.expected.has_value());
    if (!match)
        return;
    EXPECT_EQ(match->Line, c.expected->line);
    EXPECT_EQ(match->Column, c.expected->column);
    EXPECT_EQ(match->Length, c.expected->length);
}

// Builds a row's adjust function. The text is captured by value because the function runs long
// after the table was built. The extra step comes second, so it sees TextToFind already set and
// could still override it.
auto Find(std::string text, std::function<void(TSearchOptions&)> more = {})
{
    return [text, more](TSearchOptions& options) {
        options.TextToFind = text;
        if (more)
            more(options);
    };
}

void Backward(TSearchOptions& o) { o.Direction = sdBackward; }
void CaseSensitive(TSearchOptions& o) { o.CaseSensitive = true; }
void WholeWords(TSearchOptions& o) { o.WholeWordsOnly = true; }
void Regex(TSearchOptions& o) { o.RegularExpr = true; }
// Both fields are needed. With Origin alone, the row "origin counts only on first search" starts
// at its cursor {0, 1} and finds {1, 0}, not the earlier match at {0, 0}.
void EntireScope(TSearchOptions& o)
{
    o.Origin = soEntireScope;
    o.FirstSearch = true;
}

const TSearchRange Stream{{1, 2}, {2, 3}, false};
const TSearchRange Block{{0, 2}, {2, 5}, true};

// A backward match has to end at or before the cursor. In "x end end" the last word covers columns
// 6 to 9: a cursor at 9 finds it, a cursor at 8 falls back to the word at column 2.
INSTANTIATE_TEST_SUITE_P(Directions, SearchEngineTable, ::testing::Values(
    SearchCase{"forward from cursor", "end x\nx end end", {0, 1}, Find("end"), {}, Expected{1, 2, 3}},
    SearchCase{"forward at cursor", "end x", {0, 0}, Find("end"), {}, Expected{0, 0, 3}},
    SearchCase{"forward none after", "end x\nx", {0, 1}, Find("end"), {}, std::nullopt},
    SearchCase{"backward from cursor", "end x\nx end end", {1, 9}, Find("end", Backward), {}, Expected{1, 6, 3}},
    SearchCase{"backward needs whole match before", "end x\nx end end", {1, 8}, Find("end", Backward), {},
               Expected{1, 2, 3}},
    SearchCase{"backward to previous line", "end x\nx end", {1, 3}, Find("end", Backward), {}, Expected{0, 0, 3}},
    SearchCase{"entire scope ignores cursor", "end x\nend", {1, 3}, Find("end", EntireScope), {}, Expected{0, 0, 3}},
    SearchCase{"entire scope backward from end", "end x\nend y", {0, 0},
               Find("end", [](auto& o) { EntireScope(o); Backward(o); }), {}, Expected{1, 0, 3}},
    SearchCase{"origin counts only on first search", "end x\nend", {0, 1},
               Find("end", [](auto& o) { o.Origin = soEntireScope; }), {}, Expected{1, 0, 3}}),
    CaseName<SearchCase>);

// A match has to fit into the scope whole, and its end may touch the scope's end. With the end at
// column 3, "xab" matches at 1 to 3, but "xxab" does not, as its match would end at 4.
INSTANTIATE_TEST_SUITE_P(Scopes, SearchEngineTable, ::testing::Values(
    SearchCase{"stream starts inside first line", "abab\nabab\nabab", {0, 0}, Find("ab", EntireScope), Stream,
               Expected{1, 2, 2}},
    SearchCase{"stream ends inside last line", "abab\nxxxx\nxxab", {1, 0}, Find("ab"), TSearchRange{{1, 0}, {2, 3}},
               std::nullopt},
    SearchCase{"stream end reached exactly", "abab\nxxxx\nxab", {1, 0}, Find("ab"), TSearchRange{{1, 0}, {2, 3}},
               Expected{2, 1, 2}},
    SearchCase{"block columns on each line", "ab..ab\n......\n..ab..", {0, 0}, Find("ab", EntireScope), Block,
               Expected{2, 2, 2}},
    SearchCase{"block right edge", "..ab\n..xab", {0, 0}, Find("ab", EntireScope), TSearchRange{{0, 2}, {1, 4}, true},
               Expected{0, 2, 2}},
    SearchCase{"block backward from bottom right", "..ab..ab\n..ab", {0, 0},
               Find("ab", [](auto& o) { EntireScope(o); Backward(o); }), TSearchRange{{0, 1}, {1, 5}, true},
               Expected{1, 2, 2}},
    SearchCase{"block leaves out text right of it", "x.....ab", {0, 0}, Find("ab", EntireScope),
               TSearchRange{{0, 0}, {0, 6}, true}, std::nullopt}),
    CaseName<SearchCase>);

// The literal in the Latin-1 folding row is split before "e" because a hex escape takes in every
// hex digit that follows, and "e" is one.
INSTANTIATE_TEST_SUITE_P(CaseAndWords, SearchEngineTable, ::testing::Values(
    SearchCase{"ignores ASCII case", "x END", {0, 0}, Find("end"), {}, Expected{0, 2, 3}},
    SearchCase{"case sensitive skips", "END end", {0, 0}, Find("end", CaseSensitive), {}, Expected{0, 4, 3}},
    SearchCase{"Latin-1 folding", "gr\xC4" "\xDF" "e", {0, 0}, Find("\xE4\xDF"), {}, Expected{0, 2, 2}},
    SearchCase{"Latin-1 case sensitive", "\xC9t\xE9", {0, 0}, Find("\xE9", CaseSensitive), {}, Expected{0, 2, 1}},
    SearchCase{"sharp s has no partner", "SS \xDF", {0, 0}, Find("\xDF"), {}, Expected{0, 3, 1}},
    SearchCase{"whole word skips inside word", "ending end", {0, 0}, Find("end", WholeWords), {}, Expected{0, 7, 3}},
    SearchCase{"whole word bounded by delimiters", "(end);", {0, 0}, Find("end", WholeWords), {}, Expected{0, 1, 3}},
    SearchCase{"underscore joins words", "my_end end_", {0, 0}, Find("end", WholeWords), {}, std::nullopt},
    SearchCase{"tab is a blank", "x\tend", {0, 0}, Find("end", WholeWords), {}, Expected{0, 2, 3}},
    SearchCase{"quote delimits", "\"end\"", {0, 0}, Find("end", WholeWords), {}, Expected{0, 1, 3}},
    SearchCase{"whole word backward", "end ends", {0, 8}, Find("end", [](auto& o) { WholeWords(o); Backward(o); }),
               {}, Expected{0, 0, 3}}),
    CaseName<SearchCase>);

// A candidate that overruns the limit does not end the search. For "a.*z|b" in "abz" with the
// limit at column 2, the match from column 0 would end at 3, so the search goes on and finds "b"
// at column 1. An empty match right at the cursor is passed over, which moves "y*" on to column 1,
// unless the search starts at the scope's edge.
INSTANTIATE_TEST_SUITE_P(RegularExpressions, SearchEngineTable, ::testing::Values(
    SearchCase{"groups", "a = b12;", {0, 0}, Find("b([0-9]+)", Regex), {}, Expected{0, 4, 3}},
    SearchCase{"anchor at line start", "xa\nab", {0, 0}, Find("^a", Regex), {}, Expected{1, 0, 1}},
    SearchCase{"dollar at line end", "ab\nba", {0, 0}, Find("a$", Regex), {}, Expected{1, 1, 1}},
    SearchCase{"never spans lines", "ab\ncd", {0, 0}, Find("b.c", Regex), {}, std::nullopt},
    SearchCase{"caseless Latin-1", "\xC9T\xC9", {0, 0}, Find("t\xE9", Regex), {}, Expected{0, 1, 2}},
    SearchCase{"case sensitive regex", "Ab ab", {0, 0}, Find("a.", [](auto& o) { Regex(o); CaseSensitive(o); }), {},
               Expected{0, 3, 2}},
    SearchCase{"whole word regex", "abc ab", {0, 0}, Find("ab", [](auto& o) { Regex(o); WholeWords(o); }), {},
               Expected{0, 4, 2}},
    SearchCase{"backward last in line", "a1 a2 a3", {0, 8}, Find("a[0-9]", [](auto& o) { Regex(o); Backward(o); }),
               {}, Expected{0, 6, 2}},
    SearchCase{"empty match not again at cursor", "xx", {0, 0}, Find("y*", Regex), {}, Expected{0, 1, 0}},
    SearchCase{"empty match at scope edge", "xx", {0, 0}, Find("y*", [](auto& o) { Regex(o); EntireScope(o); }), {},
               Expected{0, 0, 0}},
    SearchCase{"backward empty not again at cursor", "xx", {0, 2},
               Find("y*", [](auto& o) { Regex(o); Backward(o); }), {}, Expected{0, 1, 0}},
    SearchCase{"match past scope end gives way to a later one", "abz", {0, 0}, Find("a.*z|b", Regex),
               TSearchRange{{0, 0}, {0, 2}}, Expected{0, 1, 1}},
    SearchCase{"backward match past cursor gives way to a later one", "abz", {0, 2},
               Find("a.*z|b", [](auto& o) { Regex(o); Backward(o); }), {}, Expected{0, 1, 1}}),
    CaseName<SearchCase>);

TEST(SearchEngine, InvalidPatternIsAnErrorWithTheReason)
{
    MemoText text;
    text.LoadFromBytes("a(b");
    TSearchOptions options = Plain("a(b");
    options.RegularExpr = true;
    TSearchEngine engine;
    try {
        engine.Find(text, options, Delimiters, {0, 0}, TSearchRange::WholeText(text));
        // Reached when Find returns normally, so a pattern accepted by mistake fails the test too.
        FAIL() << "no error";
    } catch (const ESearchError& error) {
        EXPECT_THAT(std::string(error.what()), ::testing::HasSubstr("a(b"));
        EXPECT_THAT(std::string(error.what()), ::testing::HasSubstr("missing closing parenthesis"));
    }
}

TEST(SearchEngine, RunawayPatternEndsWithAnError)
{
    MemoText text;
    // Forty letters and no "b" or "c" after them: the nested repeats can split the run in 2^39
    // ways before the match fails. The search has to give up with an error, not report that
    // nothing was found.
    text.LoadFromBytes(std::string(40, 'a'));
    TSearchOptions options = Plain("(a+)+[bc]");
    options.RegularExpr = true;
    TSearchEngine engine;
    EXPECT_THROW(engine.Find(text, options, Delimiters, {0, 0}, TSearchRange::WholeText(text)), ESearchError);
}

TEST(SearchEngine, EmptyTextFindsNothing)
{
    MemoText text;
    text.LoadFromBytes("abc");
    TSearchEngine engine;
    // An empty text to find is no match at all, unlike a regex that matches emptily, which is
    // reported with length 0.
    EXPECT_FALSE(engine.Find(text, Plain(""), Delimiters, {0, 0}, TSearchRange::WholeText(text)));
}

TEST(SearchEngine, RepeatedEmptyMatchesWalkThroughTheText)
{
    MemoText text;
    text.LoadFromBytes("ab\nc");
    TSearchOptions options = Plain("x*");
    options.RegularExpr = true;
    TSearchEngine engine;
    std::vector<TextPosition> found;
    TextPosition from{0, 0};
    // True for the first call alone, so that the empty match at {0, 0} is reported as well.
    bool emptyAtFrom = true;
    while (const auto match = engine.Find(text, options, Delimiters, from, TSearchRange::WholeText(text), emptyAtFrom)) {
        found.push_back(match->Start());
        // Stops the loop if a search keeps returning the same empty match.
        ASSERT_LT(found.size(), 10u);
        from = match->End();
        // An empty match ends where it starts, so from has not moved. Without this the next call
        // would find the same match again.
        emptyAtFrom = false;
    }
    // The ends of lines count as positions: {0, 2} follows "b" and {1, 1} follows "c".
    EXPECT_EQ(found, (std::vector<TextPosition>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}));
}

TEST(SearchMatcher, ExpandsGroupsInReplacements)
{
    TSearchOptions options = Plain("(\\w+)=(\\w+)");
    options.RegularExpr = true;
    const TSearchMatcher matcher(options, Delimiters);
    const std::string line = "x key=value";
    // The end column may lie beyond the line, here 100 for 11 characters.
    const auto match = matcher.First(line, 0, 100);
    ASSERT_TRUE(match);
    EXPECT_EQ(matcher.Expand("$2=\\1 [$0] \\\\ $$ \\9 \\q", line, *match), "value=key [key=value] \\ $  \\q");
}

TEST(SearchMatcher, PlainReplacementIsTakenAsWritten)
{
    const TSearchMatcher matcher(Plain("a"), Delimiters);
    const auto match = matcher.First("a", 0, 1);
    ASSERT_TRUE(match);
    // Without RegularExpr there are no groups to refer to, so $1 and \0 are ordinary characters.
    EXPECT_EQ(matcher.Expand("$1\\0", "a", *match), "$1\\0");
}

}  // namespace
