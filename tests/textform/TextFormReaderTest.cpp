/*
 * Checks the reader that turns form text into a TTextFormObject tree. Value cases are wrapped in a
 * small object by readOne and compared with values built by hand, while malformed cases are read
 * whole and must fail on a given line. Further tests cover the header, the conversions to 32-bit
 * integers and booleans, and the nesting limit, which is approached from both sides.
 */
#include "platform/vcl/TextFormReader.h"

#include "platform/vcl/Graphics.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>

using namespace std::string_literals;

namespace {

using V = TTextFormValue;

// Puts the value text into a one-property object and returns what was read for it. EXPECT is used
// because a fatal ASSERT cannot return from a function with a result; the empty check then keeps
// front() off an empty list. Value text that spilled over into a second property would fail the
// size check.
TTextFormValue readOne(const std::string& valueText)
{
    const TTextFormObject object = TTextFormReader::Read("object X\r\n  Value = " + valueText + "\r\nend\r\n");
    EXPECT_EQ(object.Properties.size(), 1u);
    return object.Properties.empty() ? V() : object.Properties.front().Value;
}

TTextFormItem itemOf(std::initializer_list<TTextFormProperty> properties) { return TTextFormItem{properties}; }

// The title becomes the name of the generated test, so titles must be unique and made of letters,
// digits or underscores.
struct ReadCase {
    const char* title;
    std::string text;
    TTextFormValue value;
};

class ReadValue : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadValue, GivesTheValue) { EXPECT_EQ(readOne(GetParam().text), GetParam().value); }

// Quoted runs and # codes that touch form one string: 'a'#39'b'#13#10 gives a'b and a line break.
// Across a gap a plus is needed, so in a list 'b' + 'c' is one element while 'a' followed by 'b'
// is two. Item indexes are accepted but not kept: item [3] before item[0] stays first. A number
// with a point or exponent is a float, even -2E3.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadValue,
    testing::Values(
        ReadCase{"Decimal", "-13", V::FromInteger(-13)},
        ReadCase{"Hexadecimal", "$FF", V::FromInteger(255)},
        ReadCase{"LowerCaseHexadecimal", "$1fffffff", V::FromInteger(0x1FFFFFFF)},
        ReadCase{"NegativeHexadecimal", "-$10", V::FromInteger(-16)},
        ReadCase{"Float", "1.25", V::FromFloat(1.25)},
        ReadCase{"FloatWithExponent", "-2E3", V::FromFloat(-2000)},
        ReadCase{"Identifier", "clGreen", V::FromIdentifier("clGreen")},
        ReadCase{"DoubledQuote", "'it''s'", V::FromString("it's")},
        ReadCase{"CodesBetweenRuns", "'a'#39'b'#13#10", V::FromString("a'b\r\n")},
        ReadCase{"HexadecimalCode", "#$41'B'", V::FromString("AB")},
        ReadCase{"EmptyText", "''", V::FromString("")},
        ReadCase{"HighBytes", "'\xE9\xFF'", V::FromString("\xE9\xFF")},
        ReadCase{"ContinuedOverLines", "\r\n    'abc' +\r\n    'def' +\r\n\r\n  #33", V::FromString("abcdef!")},
        ReadCase{"EmptySet", "[]", V::FromSet({})},
        ReadCase{"SetOverLines", "[ fsBold ,\r\n   fsItalic\r\n ]", V::FromSet({"fsBold", "fsItalic"})},
        ReadCase{"EmptyCollection", "<>", V::FromCollection({})},
        ReadCase{"EmptyCollectionWithBlanks", "<\r\n  >", V::FromCollection({})},
        ReadCase{"IndexedItems", "<\r\n item [3]\r\n  A = 1\r\n end\r\n item[0] B = 'x' end >",
                 V::FromCollection({itemOf({{"A", V::FromInteger(1)}}), itemOf({{"B", V::FromString("x")}})})},
        ReadCase{"EmptyItem", "<item end>", V::FromCollection({itemOf({})})},
        ReadCase{"DottedNamesInItems", "<item Font.Name = 'Arial' end>",
                 V::FromCollection({itemOf({{"Font.Name", V::FromString("Arial")}})})},
        ReadCase{"EmptyList", "()", V::FromList({})},
        ReadCase{"StringList", "(\r\n 'a'\r\n 'b' + 'c'\r\n '')",
                 V::FromList({V::FromString("a"), V::FromString("bc"), V::FromString("")})},
        ReadCase{"MixedList", "(1 x 'y')", V::FromList({V::FromInteger(1), V::FromIdentifier("x"), V::FromString("y")})}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.title; });

TEST(TextFormReader, ReadsObjectAndClassNames)
{
    // Line feeds alone are enough as line ends, and the final end needs none after it.
    const TTextFormObject named = TTextFormReader::Read("object Holder : TPersHolder\nend");
    EXPECT_EQ(named.Name, "Holder");
    EXPECT_EQ(named.ClassName, "TPersHolder");
    // A single name after the keyword is the class, leaving the object name empty. Keywords match
    // in any case, and blank lines may follow the end.
    const TTextFormObject unnamed = TTextFormReader::Read("OBJECT TPersHolder\r\n  P.Name = 'x'\r\nEND\r\n\r\n");
    EXPECT_EQ(unnamed.Name, "");
    EXPECT_EQ(unnamed.ClassName, "TPersHolder");
    ASSERT_EQ(unnamed.Properties.size(), 1u);
    EXPECT_EQ(unnamed.Properties[0].Name, "P.Name");
}

TEST(TextFormReader, HexadecimalColourPatternsFitThirtyTwoBits)
{
    // $80000005 is 2147483653 as a plain number; taken as a 32-bit pattern it is 2147483653 -
    // 4294967296 = -2147483643, the decimal form on the next line.
    EXPECT_EQ(readOne("$80000005").AsInt32(), clWindow);
    EXPECT_EQ(readOne("-2147483643").AsInt32(), clWindow);
    EXPECT_EQ(readOne("$FFFFFFFF").AsInt32(), -1);
    // This needs 33 bits. The negated form after it would be -2147483653, below the lowest signed
    // value, so a minus sign rules out the pattern reading.
    EXPECT_EQ(readOne("$100000000").AsInt32(), std::nullopt);
    EXPECT_EQ(readOne("-$80000005").AsInt32(), std::nullopt);
    EXPECT_EQ(readOne("'5'").AsInt32(), std::nullopt);
}

// Only the "$" form carries a 32-bit pattern: decimals count as signed.
TEST(TextFormReader, DecimalsBeyondTheSignedRangeAreNoThirtyTwoBitValues)
{
    EXPECT_EQ(readOne("2147483647").AsInt32(), 2147483647);
    EXPECT_EQ(readOne("-2147483648").AsInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(readOne("2147483648").AsInt32(), std::nullopt);
    EXPECT_EQ(readOne("4294967295").AsInt32(), std::nullopt);
}

// Just the two words convert; the integer 1 is not taken for True.
TEST(TextFormReader, BooleansIgnoreCase)
{
    EXPECT_EQ(readOne("True").AsBoolean(), true);
    EXPECT_EQ(readOne("false").AsBoolean(), false);
    EXPECT_EQ(readOne("Yes").AsBoolean(), std::nullopt);
    EXPECT_EQ(readOne("1").AsBoolean(), std::nullopt);
}

// Lines count from 1, and the expected one is where the reader gave up, which may lie after the
// actual mistake.
struct MalformedCase {
    const char* title;
    std::string text;
    int line;
};

class MalformedText : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedText, FailsWithTheLineWhereReadingStopped)
{
    try {
        TTextFormReader::Read(GetParam().text);
        FAIL() << "no error";
    } catch (const ETextFormError& error) {
        EXPECT_EQ(error.Line(), GetParam().line) << error.what();
        EXPECT_NE(std::string(error.what()).find("Line " + std::to_string(GetParam().line) + ": "), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedText,
    testing::Values(MalformedCase{"Empty", "", 1},
                    MalformedCase{"BinaryForm", "TPF0\x0bTPersHolder", 1},
                    MalformedCase{"OnlyTheKeyword", "object", 1},
                    MalformedCase{"NoEnd", "object X\r\n  A = 1\r\n", 3},
                    MalformedCase{"MissingValue", "object X\r\n  A =\r\nend", 3},
                    MalformedCase{"MissingEquals", "object X\r\n  A 1\r\nend", 2},
                    MalformedCase{"UnterminatedText", "object X\r\n  A = 'abc\r\nend", 2},
                    MalformedCase{"PlusWithoutText", "object X\r\n  A = 'a' +\r\n  B = 1\r\nend", 3},
                    MalformedCase{"CodeAbove255", "object X\r\n  A = #256\r\nend", 2},
                    MalformedCase{"CodeWithoutDigits", "object X\r\n  A = #\r\nend", 2},
                    MalformedCase{"DollarAlone", "object X\r\n  A = $\r\nend", 2},
                    MalformedCase{"IntegerTooLarge", "object X\r\n  A = 99999999999999999999\r\nend", 2},
                    MalformedCase{"HexTooLarge", "object X\r\n  A = $FFFFFFFFFFFFFFFFF\r\nend", 2},
                    MalformedCase{"DigitsRunIntoLetters", "object X\r\n  A = 12abc\r\nend", 2},
                    MalformedCase{"UnclosedCollection", "object X\r\n  A = <\r\n    item\r\n    end\r\nend", 5},
                    MalformedCase{"ItemWithoutEnd", "object X\r\n  A = <\r\n    item\r\n  >\r\nend", 4},
                    MalformedCase{"ItemIndexNotANumber", "object X\r\n  A = <item[a] end>\r\nend", 2},
                    MalformedCase{"UnclosedSet", "object X\r\n  A = [fsBold\r\nend", 3},
                    MalformedCase{"SetWithTrailingComma", "object X\r\n  A = [fsBold,]\r\nend", 2},
                    MalformedCase{"UnclosedList", "object X\r\n  A = ('a'\r\nend", 3},
                    MalformedCase{"NestedObject", "object X\r\n  object Y\r\n  end\r\nend", 2},
                    MalformedCase{"TextAfterTheObject", "object X\r\nend\r\nobject Y\r\nend", 3},
                    MalformedCase{"StrayCharacter", "object X\r\n  A = 1 ;\r\nend", 2},
                    MalformedCase{"NulCharacter", "object X\r\n\0 A = 1\r\nend"s, 2}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.title; });

TEST(TextFormReader, RefusesNestingBeyondTheDepthLimit)
{
    // Both texts open depth + 1, that is MaxDepth + 2, levels. They are otherwise well formed and
    // closed again, so nothing but the depth can cause the error. Lists and collections are tried
    // separately, as both nest.
    const int depth = TTextFormReader::MaxDepth + 1;
    std::string lists = "object X\r\n  A = ";
    lists += std::string(depth + 1, '(') + std::string(depth + 1, ')') + "\r\nend";
    EXPECT_THROW(TTextFormReader::Read(lists), ETextFormError);

    std::string collections = "object X\r\n  A = ";
    for (int i = 0; i <= depth; ++i) collections += "<item A = ";
    collections += "1";
    for (int i = 0; i <= depth; ++i) collections += " end>";
    collections += "\r\nend";
    EXPECT_THROW(TTextFormReader::Read(collections), ETextFormError);
}

TEST(TextFormReader, AcceptsNestingUpToTheDepthLimit)
{
    // Exactly MaxDepth collections, each holding one item whose property A is the next collection,
    // with the integer 1 at the bottom.
    std::string collections = "object X\r\n  A = ";
    for (int i = 0; i < TTextFormReader::MaxDepth; ++i) collections += "<item A = ";
    collections += "1";
    for (int i = 0; i < TTextFormReader::MaxDepth; ++i) collections += " end>";
    collections += "\r\nend";
    TTextFormObject object = TTextFormReader::Read(collections);
    // The pointer walks down inside object, which therefore has to stay alive and unchanged until
    // the last check.
    const TTextFormValue* value = &object.Properties.at(0).Value;
    int depth = 0;
    while (value->Kind == TTextFormKind::Collection) {
        // at() throws if a level came out empty, so a damaged tree fails the test instead of being
        // read out of bounds.
        value = &value->Items.at(0).Properties.at(0).Value;
        ++depth;
    }
    EXPECT_EQ(depth, TTextFormReader::MaxDepth);
    EXPECT_EQ(value->Integer, 1);
}

}  // namespace
