/*
 * Checks searching when a character may take several bytes. Matchers built for UTF-8 run over one
 * line with accented, Greek-like and East Asian characters, and over a line with a broken
 * sequence. The last two tests follow the text to find as it is recoded, first to the encoding of
 * the searched text, then together with the replacement inside the options.
 */
#include "SearchSupport.h"

#include "platform/memo/SearchEngine.h"
#include "platform/memo/SearchMatcher.h"

#include <optional>

namespace {

const std::string Delimiters = "{}+-/*():=,;><$.#[]^@&~|%'\"";
// "-- Éric: café µs délai → 温度" in UTF-8.
const std::string kLine = "-- \xC3\x89ric: caf\xC3\xA9 \xC2\xB5s d\xC3\xA9lai \xE2\x86\x92 \xE6\xB8\xA9\xE5\xBA\xA6";

struct Utf8Case {
    const char* name;
    std::string find;
    bool caseSensitive;
    bool wholeWords;
    bool regular;
    std::optional<TLineMatch> expected;  // column and length in bytes
};

TEST(Utf8SearchTest, MatchesCharactersInUtf8Lines)
{
    // Positions count bytes, not characters. The word at column 10 has four characters but length
    // 5, as its last letter takes two bytes, and the dot in "d.lai" covers both bytes of one
    // letter, giving 6. "caf" is no whole word because the accented letter after it continues the
    // word.
    const Utf8Case cases[] = {
        {"plain", "caf\xC3\xA9", true, false, false, TLineMatch{10, 5}},
        {"caseless beyond ASCII", "\xC3\xA9RIC", false, false, false, TLineMatch{3, 5}},
        {"caseless Latin-1 letter", "CAF\xC3\x89", false, true, false, TLineMatch{10, 5}},
        {"case kept", "\xC3\xA9ric", true, false, false, std::nullopt},
        {"whole word ending in a letter beyond ASCII", "caf", false, true, false, std::nullopt},
        {"east Asian", "\xE6\xB8\xA9\xE5\xBA\xA6", true, true, false, TLineMatch{31, 6}},
        {"regular, one character", "d.lai", true, false, true, TLineMatch{20, 6}},
        {"regular, word characters", "\\w+s", true, false, true, TLineMatch{16, 3}},
        {"regular, caseless", "\xC3\x89RIC|D\xC3\x89LAI", false, false, true, TLineMatch{3, 5}},
        {"regular, whole words", "[^ ]+", true, true, true, TLineMatch{0, 2}},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSearchOptions options;
        options.TextToFind = c.find;
        options.CaseSensitive = c.caseSensitive;
        options.WholeWordsOnly = c.wholeWords;
        options.RegularExpr = c.regular;
        const TSearchMatcher matcher(options, Delimiters, TTextEncoding::Utf8);
        const auto match = matcher.First(kLine, 0, static_cast<int32_t>(kLine.size()));
        ASSERT_EQ(match.has_value(), c.expected.has_value());
        if (match) {
            EXPECT_EQ(match->Column, c.expected->Column);
            EXPECT_EQ(match->Length, c.expected->Length);
        }
    }
}

TEST(Utf8SearchTest, StrayBytesNeverBreakTheSearch)
{
    TSearchOptions options;
    options.TextToFind = "x.";
    options.RegularExpr = true;
    const TSearchMatcher matcher(options, Delimiters, TTextEncoding::Utf8);
    // The byte E9 opens a sequence that the blank does not continue. It still counts as one
    // column, so "x" is at 3, and the dot takes the valid two-byte letter after it.
    const std::string line = "a\xE9 x\xC3\xA9";
    const auto match = matcher.First(line, 0, static_cast<int32_t>(line.size()));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Column, 3);
    EXPECT_EQ(match->Length, 3);
}

TEST(Utf8SearchTest, TheTextToFindIsRecodedToTheTextsEncoding)
{
    MemoText text;
    text.LoadFromBytes("caf\xE9 \xB5s");  // Latin-1
    TSearchOptions options;
    // Two bytes in UTF-8 for the first character, but one in the text: the match at column 5 shows
    // that the engine recodes the word before comparing.
    options.SetTextToFind("\xC2\xB5s", TTextEncoding::Utf8);
    TSearchEngine engine;
    engine.SetEncoding(TTextEncoding::Latin1);
    const auto found = engine.Find(text, options, Delimiters, {0, 0}, TSearchRange::WholeText(text));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Column, 5);
    // Latin-1 cannot hold an arrow: no line of such a text has one.
    options.SetTextToFind("\xE2\x86\x92", TTextEncoding::Utf8);
    EXPECT_FALSE(engine.Find(text, options, Delimiters, {0, 0}, TSearchRange::WholeText(text)));
}

TEST(Utf8SearchTest, OptionsKeepTheirTextsInOneEncoding)
{
    TSearchOptions options;
    // Assigned directly, so it counts as being in the options' current encoding, Latin-1 at this
    // point. The next call switches to UTF-8 and has to recode it as well.
    options.ReplaceWith = "\xE9";
    options.SetTextToFind("\xE2\x86\x92", TTextEncoding::Utf8);
    EXPECT_EQ(options.Encoding, TTextEncoding::Utf8);
    EXPECT_EQ(options.ReplaceWith, "\xC3\xA9");
    // A Latin-1 word goes to UTF-8 while the replacement needs it.
    options.ReplaceWith = "\xE2\x86\x92";
    options.SetTextToFind("caf\xE9", TTextEncoding::Latin1);
    EXPECT_EQ(options.TextToFind, "caf\xC3\xA9");
    // Empty because the arrow in ReplaceWith has no Latin-1 form, although the word itself would
    // fit. Once the replacement is "x", the conversion succeeds.
    EXPECT_FALSE(options.InEncoding(TTextEncoding::Latin1));
    options.ReplaceWith = "x";
    EXPECT_EQ(options.InEncoding(TTextEncoding::Latin1)->TextToFind, "caf\xE9");
}

}  // namespace
