/*
 * Checks the parameter text format, in which entries of the form Name=Value are joined by "|".
 * Lookups and rewrites run through tables of cases, and each rewrite is done both on a string and
 * in a fixed character buffer. Further tests cover the length limits, the cache, the parsed list
 * and the comparison of names. A randomized test at the end checks that parsing, rewriting and
 * reading agree with each other and that the buffer form stays within its capacity.
 */
#include "framework/ParameterList.h"
#include "framework/TextUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The text is a raw pointer so that a case can pass null; whatever it points to must outlive the
// case.
struct GetCase {
    const char* text;
    const char* name;
    bool found;
    std::string value;
};

class GetParameterTest : public testing::TestWithParam<GetCase> {};

TEST_P(GetParameterTest, AnswersTheFirstMatchingEntry)
{
    const GetCase& c = GetParam();
    // A leftover value shows that a failed lookup empties the output instead of leaving it as it
    // was.
    std::string value = "stale";
    EXPECT_EQ(GetParameter(c.text, c.name, value), c.found);
    EXPECT_EQ(value, c.value);
}

// Kept at namespace scope because a case below stores the pointer from c_str(), which a temporary
// string would leave dangling.
const std::string longValue(300, 'v');
const std::string textWithLongValue = "Long=" + longValue;

// The first of several equal names wins, and names match without regard to case or outer blanks.
// Only the first "=" splits an entry, so "Expr=a=b" yields "a=b". An entry without "=" or without
// a name is not found, while "Empty=" is found with an empty value. A value of 300 characters
// comes back as 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetParameterTest,
    testing::Values(GetCase{"A=1|B=2|A=3", "A", true, "1"},
                    GetCase{"A=1|B=2|A=3", "B", true, "2"},
                    GetCase{" mode = 0 |x", "MODE", true, "0"},
                    GetCase{" mode = 0 |x", "x", false, ""},
                    GetCase{"Expr=a=b|c", "Expr", true, "a=b"},
                    GetCase{"Expr=a=b|c", "c", false, ""},
                    GetCase{"Empty=|B=2", "Empty", true, ""},
                    GetCase{"=5|B=2", "", false, ""},
                    GetCase{"  =5|B=2", "B", true, "2"},
                    GetCase{"", "A", false, ""},
                    GetCase{nullptr, "A", false, ""},
                    GetCase{"A=1||B=2|", "B", true, "2"},
                    GetCase{"Path=C:\\x y |Mode=1", "path", true, "C:\\x y"},
                    GetCase{textWithLongValue.c_str(), "Long", true, std::string(255, 'v')}));

TEST(GetParameter, CutsBeforeTrimming)
{
    // The value has 257 characters. Its first 255 are the 254 letters and one blank, which the
    // trimming then removes; trimming first would have left that blank in a result of 255.
    const std::string text = "V=" + std::string(254, 'a') + "  b";
    std::string value;
    ASSERT_TRUE(GetParameter(text.c_str(), "V", value));
    EXPECT_EQ(value, std::string(254, 'a'));
}

TEST(GetParameter, SeesTheNewTextWhenTheSameBufferChanged)
{
    char buffer[64] = "A=1";
    std::string value;
    ASSERT_TRUE(GetParameter(buffer, "A", value));
    EXPECT_EQ(value, "1");
    // The text changes while its address stays the same, so a cache that compared only the pointer
    // would still answer "1".
    SetParameter(buffer, sizeof buffer, "A", "2");
    ASSERT_TRUE(GetParameter(buffer, "A", value));
    EXPECT_EQ(value, "2");
}

TEST(GetParameter, WorksWithoutACache)
{
    FreeParameterCache();
    std::string value;
    EXPECT_TRUE(GetParameter("A=1", "A", value));
    EXPECT_EQ(value, "1");
    // Puts back the cache that the first line took away, so later tests run with it again.
    CreateParameterCache();
    EXPECT_TRUE(GetParameter("A=1", "A", value));
}

TEST(GetParameter, BufferFormCutsToTheCapacity)
{
    // Four bytes hold three characters and the terminator, which makes "abc" of "abcdef".
    char value[4] = "xyz";
    EXPECT_TRUE(GetParameter("Word=abcdef", "Word", value, sizeof value));
    EXPECT_STREQ(value, "abc");
    EXPECT_FALSE(GetParameter("Word=abcdef", "Other", value, sizeof value));
    EXPECT_STREQ(value, "");
}

TEST(GetParameter, ReadsTextsBeyondTheClassicLimit)
{
    // Puts the wanted entry behind 65535, the largest length that 16 bits can count.
    const std::string text = std::string(70000, 'x') + "=1|Tail=end";
    std::string value;
    EXPECT_TRUE(GetParameter(text.c_str(), "Tail", value));
    EXPECT_EQ(value, "end");
}

struct SetCase {
    std::string text;
    const char* name;
    const char* value;
    std::string result;
};

class SetParameterTest : public testing::TestWithParam<SetCase> {};

TEST_P(SetParameterTest, RewritesTheText)
{
    const SetCase& c = GetParam();
    std::string text = c.text;
    SetParameter(text, c.name, c.value);
    EXPECT_EQ(text, c.result);

    // Sized for the longer of input and result plus a terminator, so nothing is cut here. The "#"
    // filling exposes a missing terminator: for "" and "N=V" there are four bytes, and the last
    // must become zero.
    std::vector<char> buffer(std::max(c.text.size(), c.result.size()) + 1, '#');
    std::copy(c.text.begin(), c.text.end(), buffer.begin());
    buffer[c.text.size()] = '\0';
    SetParameter(buffer.data(), static_cast<int32_t>(buffer.size()), c.name, c.value);
    EXPECT_STREQ(buffer.data(), c.result.c_str());
}

// The first match is replaced where it stands, under the name as the text spells it, and later
// duplicates stay. A new name goes to the end, and the new value is trimmed. The rest is rewritten
// too: " A = 1 |junk|B=2" loses the entry without "=" and the blanks around the name, but the old
// value keeps its own. A blank name changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetParameterTest,
    testing::Values(SetCase{"A=1|B=2|A=3", "A", "9", "A=9|B=2|A=3"},
                    SetCase{"", "N", "V", "N=V"},
                    SetCase{"A=1", "B", "", "A=1|B="},
                    SetCase{"A=1", "a", "  spaced  ", "A=spaced"},
                    SetCase{" A = 1 |junk|B=2", "C", "3", "A= 1 |B=2|C=3"},
                    SetCase{"A=1", "  ", "x", "A=1"},
                    SetCase{"Expr=a=b", "Expr", "c=d", "Expr=c=d"}));

TEST(SetParameter, CutsAReplyThatDoesNotFitItsBuffer)
{
    char buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // Seven characters, because the terminator after "Mode=0" is copied as well.
    std::copy_n("Mode=0", 7, buffer);
    // The full reply, "Mode=0|Result=True", has 18 characters. A capacity of 10 leaves room for
    // nine and the terminator.
    SetParameter(buffer, 10, "Result", "True");
    EXPECT_STREQ(buffer, "Mode=0|Re");
    // The array is larger than the capacity passed on, so its last six bytes reveal a write past
    // the limit.
    EXPECT_TRUE(std::all_of(buffer + 10, std::end(buffer), [](char c) { return c == '#'; }));
}

TEST(SetParameter, ReadsAnUnterminatedBufferOnlyUpToItsCapacity)
{
    char buffer[8] = {'A', '=', '1', '2', '3', '4', '5', '6'};
    // All eight bytes are text with no terminator. The result "A=123456|B=2" is then cut to seven
    // characters and a zero, so the new entry is lost.
    SetParameter(buffer, sizeof buffer, "B", "2");
    EXPECT_STREQ(buffer, "A=12345");
}

TEST(SetParameter, IgnoresAMissingBuffer)
{
    SetParameter(nullptr, 10, "A", "1");
    char buffer[1] = {'x'};
    SetParameter(buffer, 0, "A", "1");
    EXPECT_EQ(buffer[0], 'x');
}

TEST(ParameterList, KeepsOrderAndDropsEntriesWithoutName)
{
    TParameterList list;
    // The entry with a blank name and the one without "=" are dropped, while the second B stays.
    // Unlike GetParameter, the list keeps the blanks around a value.
    ParseParameters(list, "B=2| =0|noequals|A= x |B=3");
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list[0].Name, "B");
    EXPECT_EQ(list[1].Name, "A");
    EXPECT_EQ(list[1].Value, " x ");
    EXPECT_EQ(list[2].Value, "3");
    EXPECT_EQ(ParametersToText(list), "B=2|A= x |B=3");
    // The lookup trims and folds the name it is given, and of the two B entries it answers the
    // first.
    EXPECT_EQ(FindParameter(list, " b ")->Value, "2");
    EXPECT_EQ(FindParameter(list, "C"), nullptr);
    ClearParameters(list);
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(ParametersToText(list), "");
}

TEST(ParameterList, NamesKeepTheirFirst255Characters)
{
    TParameterList list;
    ParseParameters(list, std::string(300, 'n') + "=v");
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list[0].Name, std::string(255, 'n'));
    // A blank name adds nothing, so the count below rises by only one for the two calls.
    AddParameter(list, "  ", "ignored");
    AddParameter(list, " New ", "kept ");
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list[1].Name, "New");
    EXPECT_EQ(list[1].Value, "kept ");
}

TEST(ParameterList, CutsKeepUtf8CharactersWhole)
{
    // A character of two bytes. After 254 letters it would end at 256, so a cut at 255 would halve
    // it; it is dropped whole and 254 remain.
    const std::string e = "\xC3\xA9";
    TParameterList list;
    ParseParameters(list, std::string(254, 'n') + e + "=v");
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list[0].Name, std::string(254, 'n'));
    std::string value;
    ASSERT_TRUE(GetParameter(("V=" + std::string(254, 'v') + e).c_str(), "V", value));
    EXPECT_EQ(value, std::string(254, 'v'));
}

TEST(ParameterList, NameComparisonFoldsOnlyASCIILetters)
{
    EXPECT_TRUE(SameParameterName(" dialog\t", "DIALOG"));
    // The bytes are accented letters in Latin-1 that differ only in case. They stay different,
    // although the ASCII "t" between them would match.
    EXPECT_FALSE(SameParameterName("\xe9t\xe9", "\xc9T\xc9"));
    EXPECT_FALSE(SameParameterName("Mode", "Mod"));
}

}  // namespace

namespace {

// Random texts over the characters that matter to the format, with a fixed
// seed: whatever a peer sends, reading and rewriting stay consistent and
// bounded.
std::string randomText(std::mt19937& random, size_t maxLength)
{
    // Mixes both separators, blanks, a control character and a byte that is invalid in UTF-8.
    // There is no zero byte, so c_str() passes on the whole text.
    static const char alphabet[] = {'a', 'B', 'z', ' ', '=', '|', '\t', '\x01', '\xff', '0'};
    std::uniform_int_distribution<size_t> length(0, maxLength);
    std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 1);
    std::string text(length(random), ' ');
    for (char& c : text)
        c = alphabet[pick(random)];
    return text;
}

TEST(ParameterRobustness, RandomTextsParseRewriteAndReadBack)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(random, 40);
        TParameterList list;
        ParseParameters(list, text);
        TParameterList again;
        // The first parse may drop entries, so the comparison is not with the original text. From
        // then on, writing and parsing must change nothing more.
        ParseParameters(again, ParametersToText(list));
        ASSERT_EQ(ParametersToText(again), ParametersToText(list)) << text;

        const std::string name = randomText(random, 4);
        std::string value = randomText(random, 6);
        // A "|" in the value would end the entry early and the value read back would be shorter.
        // An "=" may stay, since only the first one splits.
        value.erase(std::remove(value.begin(), value.end(), '|'), value.end());
        std::string rewritten = text;
        SetParameter(rewritten, name, value);
        std::string read;
        // A name that is blank or holds a separator can't be read back as given. The rewrite still
        // runs with it, but its result isn't compared.
        const bool blankName = TrimmedView(name).empty() || name.find_first_of("=|") != std::string::npos;
        if (!blankName) {
            ASSERT_TRUE(GetParameter(rewritten.c_str(), name, read)) << text << " / " << name;
            ASSERT_EQ(read, Trim(value)) << text << " / " << name;
        }

        // The capacity ends at least eight bytes before the buffer does, and those bytes serve as
        // guards. A text of 40 gives 64 bytes and a capacity from 1 to 56.
        std::vector<char> buffer(text.size() + 24, '#');
        const auto capacity = static_cast<int32_t>(std::uniform_int_distribution<size_t>(1, buffer.size() - 8)(random));
        // No terminator is copied and the filling has none, so the call must stop reading at the
        // capacity by itself.
        std::copy_n(text.data(), std::min<size_t>(text.size(), static_cast<size_t>(capacity)), buffer.begin());
        SetParameter(buffer.data(), capacity, name, value);
        ASSERT_TRUE(std::all_of(buffer.begin() + capacity, buffer.end(), [](char c) { return c == '#'; }));
        // However small the capacity, the result has to be terminated inside it.
        ASSERT_NE(std::find(buffer.begin(), buffer.begin() + capacity, '\0'), buffer.begin() + capacity);
    }
}

}  // namespace
