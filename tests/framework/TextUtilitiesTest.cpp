/*
 * Checks the text helpers: reading and writing numbers, natural ordering, shortening, comparing
 * and trimming text, and scaled division. Most tests run one body over a table of cases, where a
 * row holds the input and the exact answer. The number readers share one output for two meanings,
 * the value on success and the position of the fault on failure, so each row states which one
 * applies.
 */
#include "framework/TextUtilities.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IntegerCase {
    std::string text;
    bool ok;
    int32_t number;  // the value, or the position of the first wrong character
};

class TextToIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(TextToIntegerTest, ReadsOrPointsAtTheFault)
{
    const IntegerCase& c = GetParam();
    // A start value that no case expects, so an output left unwritten is noticed, even for the
    // empty text.
    int32_t number = 12345;
    EXPECT_EQ(TextToInteger(c.text, number), c.ok) << c.text;
    EXPECT_EQ(number, c.number) << c.text;
}

// Positions count from 1, so "12x" fails at 3 and a lone "-" at 2, just behind its end. Leading
// blanks are accepted and trailing ones are not. An overflow points at the digit that exceeds the
// range, the tenth in both cases. The smallest value is written as a subtraction because
// 2147483648 itself doesn't fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, TextToIntegerTest,
                         testing::Values(IntegerCase{"", true, 0}, IntegerCase{"42", true, 42},
                                         IntegerCase{"-17", true, -17}, IntegerCase{"+8", true, 8},
                                         IntegerCase{"  5", true, 5}, IntegerCase{"12x", false, 3},
                                         IntegerCase{"x", false, 1}, IntegerCase{"-", false, 2},
                                         IntegerCase{"5 ", false, 2}, IntegerCase{"1.5", false, 2},
                                         IntegerCase{"2147483647", true, 2147483647},
                                         IntegerCase{"-2147483648", true, -2147483647 - 1},
                                         IntegerCase{"2147483648", false, 10},
                                         IntegerCase{"99999999999", false, 10}));

struct RealCase {
    std::string text;
    bool ok;
    // On failure this is the position of the first wrong character, stored as a double like the
    // value.
    double number;
};

class TextToRealTest : public testing::TestWithParam<RealCase> {};

TEST_P(TextToRealTest, ReadsOrPointsAtTheFault)
{
    const RealCase& c = GetParam();
    double number = -99;
    EXPECT_EQ(TextToReal(c.text, number), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(number, c.number) << c.text;
}

// Only a point separates decimals, so "2,5" fails at 2, and the second point of "1.2.3" fails at
// 4. Digits may be missing before the point, but "." alone fails just behind its end.
INSTANTIATE_TEST_SUITE_P(Cases, TextToRealTest,
                         testing::Values(RealCase{"", true, 0}, RealCase{"2.5", true, 2.5},
                                         RealCase{"-0.75", true, -0.75}, RealCase{"+3", true, 3},
                                         RealCase{".5", true, 0.5}, RealCase{"1e3", true, 1000},
                                         RealCase{" 2", true, 2}, RealCase{"2,5", false, 2},
                                         RealCase{"abc", false, 1}, RealCase{"1.2.3", false, 4},
                                         RealCase{".", false, 2}));

TEST(RealToText, HasTwoDecimalsAndAtLeastTwoCharacters)
{
    EXPECT_EQ(RealToText(1), "1.00");
    // The third decimal rounds up: 2.346 becomes 2.35.
    EXPECT_EQ(RealToText(2.346), "2.35");
    EXPECT_EQ(RealToText(-0.5), "-0.50");
    EXPECT_EQ(RealToText(1234.5), "1234.50");
    EXPECT_EQ(IntegerToText(-12), "-12");
}

// The three answers are listed separately because less and greater can both be false while compare
// is not 0.
struct NaturalCase {
    std::string a;
    std::string b;
    int compare;
    bool less;
    bool greater;
};

class NaturalOrderTest : public testing::TestWithParam<NaturalCase> {};

TEST_P(NaturalOrderTest, ComparesDigitRunsByValue)
{
    const NaturalCase& c = GetParam();
    EXPECT_EQ(NaturalCompare(c.a, c.b), c.compare) << c.a << " / " << c.b;
    EXPECT_EQ(NaturalLess(c.a, c.b), c.less) << c.a << " / " << c.b;
    EXPECT_EQ(NaturalGreater(c.a, c.b), c.greater) << c.a << " / " << c.b;
}

// "file2" comes before "file10" because 2 is less than 10. Blanks and leading zeros count only for
// NaturalCompare: "a 1" and "a1", or "x007" and "x7", give -1 there, yet neither is less or
// greater. The last two rows fix the answers for runs of eight to ten digits, which don't follow
// the value: "v1000000000" sorts before "v999999999".
INSTANTIATE_TEST_SUITE_P(
    Cases, NaturalOrderTest,
    testing::Values(NaturalCase{"file2", "file10", -1, true, false},
                    NaturalCase{"file10", "file2", 1, false, true},
                    NaturalCase{"same", "same", 0, false, false},
                    NaturalCase{"a 1", "a1", -1, false, false},
                    NaturalCase{"a1", "a 1", 1, false, false},
                    NaturalCase{"x007", "x7", -1, false, false},
                    NaturalCase{"a", "ab", -1, true, false},
                    NaturalCase{"b1", "a2", 1, false, true},
                    NaturalCase{"v123456789", "v23456789", -1, false, false},
                    NaturalCase{"v1000000000", "v999999999", -1, true, false}));

struct ShortTextCase {
    const char* what;
    std::string text;
    // Number of bytes expected to remain, not of characters.
    std::size_t kept;
};

// Each text is 253 "a" and then the bytes named, so the cut at 255 falls
// inside or beside them.
TEST(ShortText, NeverSplitsAUtf8Character)
{
    // After one more letter, a two-byte character covers bytes 255 and 256, so 254 remain. A
    // three- or four-byte character starting at 254 is dropped whole, leaving 253. Bytes that form
    // no complete UTF-8 character get the plain cut at 255.
    const std::string a(253, 'a');
    const ShortTextCase cases[] = {
        {"plain ASCII", a + "bcdef", 255},
        {"two-byte character across the cut", a + "b\xC3\xA9", 254},
        {"three-byte character across the cut", a + "\xE2\x82\xAC", 253},
        {"four-byte character across the cut", a + "\xF0\x9F\x98\x80", 253},
        {"two-byte character ending at the cut", a + "\xC3\xA9x", 255},
        {"character starting at the cut", a + "bb\xC3\xA9", 255},
        {"Latin-1 bytes that are no UTF-8", a + "\xB0\xB0\xB0", 255},
        {"a lead byte without its trail", a + "b\xE2\x82", 255},
        {"short text", "\xC3\xA9", 2},
    };
    for (const ShortTextCase& c : cases) {
        const std::string_view cut = ShortText(c.text);
        EXPECT_EQ(cut.size(), c.kept) << c.what;
        // The length alone wouldn't show it: the result must also be the unchanged beginning of
        // the text.
        EXPECT_EQ(cut, std::string_view(c.text).substr(0, c.kept)) << c.what;
    }
}

TEST(TextEquals, FoldsOnlyASCIILetters)
{
    EXPECT_TRUE(TextEquals("BasicTextEditor", "basictexteditor"));
    EXPECT_FALSE(TextEquals("abc", "abcd"));
    // The same letter in both cases in Latin-1; bytes above ASCII are compared as they are.
    EXPECT_FALSE(TextEquals("\xe4", "\xc4"));
    EXPECT_TRUE(SameTrimmedText(" Word ", "word"));
    EXPECT_TRUE(SameTrimmedText("", ""));
    EXPECT_FALSE(SameTrimmedText("word", "words"));
    // Control characters such as \x01 are trimmed like blanks, while the blank between the words
    // stays.
    EXPECT_EQ(Trim("\t\r\n x y \x01"), "x y");
}

struct MulDivCase {
    int32_t a, b, c, result;
};

class MulDivTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsHalvesAwayFromZero)
{
    const MulDivCase& m = GetParam();
    EXPECT_EQ(MulDiv(m.a, m.b, m.c), m.result);
}

// 10 * 1 / 4 is 2.5 and becomes 3, and -2.5 becomes -3. A negative divisor works the same way: 14
// / -4 is -3.5 and becomes -4. The product of 100000 and 100000 exceeds 32 bits, so it must be
// formed in a wider type. A divisor of 0 answers 0.
INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest,
                         testing::Values(MulDivCase{10, 1, 4, 3}, MulDivCase{10, 1, 3, 3}, MulDivCase{-10, 1, 4, -3},
                                         MulDivCase{7, 2, -4, -4}, MulDivCase{100000, 100000, 100000, 100000},
                                         MulDivCase{5, 5, 0, 0}));

}  // namespace
