/*
 * Builds small object trees in memory, turns them into text with TTextFormWriter::Write and
 * compares the whole result, blanks and line ends included. The value tests put one property into
 * a nameless object and share its frame, so a case has to state just the text after the equals
 * sign. The remaining tests spell out complete texts to pin the indentation of items, lists and
 * continued lines. Lines end in \r\n throughout, the last one too.
 */
#include "platform/vcl/TextFormWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using V = TTextFormValue;

// Wraps the value in a property of an object without a name, whose first line then has no colon:
// object TRoot.
std::string writeOne(const TTextFormValue& value)
{
    TTextFormObject object;
    object.ClassName = "TRoot";
    object.Properties.push_back({"Value", value});
    return TTextFormWriter::Write(object);
}

// Expected text around a value: the property stands two blanks in, and end has a line of its own.
std::string wrapped(const std::string& valueText) { return "object TRoot\r\n  Value = " + valueText + "\r\nend\r\n"; }

// title becomes part of the test's name, so it must be unique in its suite and hold letters,
// digits or underscores alone. value goes in, and written is what must follow the equals sign.
struct ValueCase {
    const char* title;
    TTextFormValue value;
    std::string written;
};

class WrittenValue : public testing::TestWithParam<ValueCase> {};

TEST_P(WrittenValue, IsWrittenInTheTextForm) { EXPECT_EQ(writeOne(GetParam().value), wrapped(GetParam().written)); }

// A quote or a control character leaves the quoted run and becomes # and its decimal code: it's
// gives 'it', #39 and 's'. No empty quotes appear next to a code, so a lone quote is just #39. The
// bytes 0x7F and 0xE9 stay inside the quotes. CharacterZero is built with a count, since a literal
// would end at its zero. The whole float 2 keeps its .0, which sets it apart from an integer.
INSTANTIATE_TEST_SUITE_P(
    Values, WrittenValue,
    testing::Values(ValueCase{"NegativeInteger", V::FromInteger(-13), "-13"},
                    ValueCase{"Identifier", V::FromIdentifier("clGreen"), "clGreen"},
                    ValueCase{"Boolean", V::FromBoolean(true), "True"},
                    ValueCase{"Float", V::FromFloat(1.5), "1.5"},
                    ValueCase{"WholeFloatKeepsItsPoint", V::FromFloat(2), "2.0"},
                    ValueCase{"EmptyText", V::FromString(""), "''"},
                    ValueCase{"PlainText", V::FromString("Courier New"), "'Courier New'"},
                    ValueCase{"QuoteInside", V::FromString("it's"), "'it'#39's'"},
                    ValueCase{"QuoteFirstAndLast", V::FromString("'x'"), "#39'x'#39"},
                    ValueCase{"OnlyAQuote", V::FromString("'"), "#39"},
                    ValueCase{"ControlCharacters", V::FromString("a\tb\r\n"), "'a'#9'b'#13#10"},
                    ValueCase{"CharacterZero", V::FromString(std::string(1, '\0')), "#0"},
                    ValueCase{"HighBytesAsTheyAre", V::FromString("caf\xE9\x7F"), "'caf\xE9\x7F'"},
                    ValueCase{"EmptySet", V::FromSet({}), "[]"},
                    ValueCase{"Set", V::FromSet({"fsBold", "fsItalic"}), "[fsBold, fsItalic]"},
                    ValueCase{"EmptyCollection", V::FromCollection({}), "<>"},
                    ValueCase{"EmptyList", V::FromList({}), "()"},
                    ValueCase{"StringList", V::FromList({V::FromString("begin"), V::FromString(""), V::FromString("end;")}),
                              "(\r\n    'begin'\r\n    ''\r\n    'end;')"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.title; });

// Texts longer than 64 characters start on the next line, one level deeper,
// cut into lines of 64 characters where a #code counts as one.
struct LongTextCase {
    const char* title;
    std::string text;
    std::string written;
};

class WrittenLongText : public testing::TestWithParam<LongTextCase> {};

TEST_P(WrittenLongText, IsCutIntoContinuedLines)
{
    EXPECT_EQ(writeOne(V::FromString(GetParam().text)), "object TRoot\r\n  Value = " + GetParam().written + "\r\nend\r\n");
}

// A text of 64 characters still stays beside the equals sign; 65 are cut into 64 and 1. In
// CodesCountAsOneCharacter 63 letters and the quote fill the first line, although #39 takes three
// characters of output, and tail is left for the second. 129 make 64, 64 and 1. A plus sign ends
// each line but the last.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrittenLongText,
    testing::Values(LongTextCase{"SixtyFourStaysOnTheLine", std::string(64, 'a'), "'" + std::string(64, 'a') + "'"},
                    LongTextCase{"SixtyFiveIsCut", std::string(65, 'a'),
                                 "\r\n    '" + std::string(64, 'a') + "' +\r\n    'a'"},
                    LongTextCase{"SeventyOnTwoLines", std::string(70, 'k'),
                                 "\r\n    '" + std::string(64, 'k') + "' +\r\n    '" + std::string(6, 'k') + "'"},
                    LongTextCase{"CodesCountAsOneCharacter", std::string(63, 'b') + "'" + "tail",
                                 "\r\n    '" + std::string(63, 'b') + "'#39 +\r\n    'tail'"},
                    LongTextCase{"ThreeLines", std::string(129, 'z'),
                                 "\r\n    '" + std::string(64, 'z') + "' +\r\n    '" + std::string(64, 'z') +
                                     "' +\r\n    'z'"}),
    [](const testing::TestParamInfo<LongTextCase>& info) { return info.param.title; });

TEST(TextFormWriter, WritesNestedCollectionsWithTwoBlanksPerLevel)
{
    TTextFormItem inner;
    inner.Properties.push_back({"FontID", V::FromInteger(1)});
    inner.Properties.push_back({"LeftDelimiter", V::FromString("--")});
    TTextFormItem outer;
    outer.Properties.push_back({"Name", V::FromString("Default")});
    outer.Properties.push_back({"BlockDelimiters", V::FromCollection({})});
    // The same item twice shows that items follow each other without a separator; the closing >
    // comes directly after the last end. The empty collection above stays on its line as <>.
    outer.Properties.push_back({"Comments", V::FromCollection({inner, inner})});
    TTextFormObject object;
    object.Name = "Holder";
    object.ClassName = "TPersHolder";
    object.Properties.push_back({"P.Blocks", V::FromCollection({outer})});
    object.Properties.push_back({"P.Version", V::FromInteger(3)});

    EXPECT_EQ(TTextFormWriter::Write(object),
              "object Holder: TPersHolder\r\n"
              "  P.Blocks = <\r\n"
              "    item\r\n"
              "      Name = 'Default'\r\n"
              "      BlockDelimiters = <>\r\n"
              "      Comments = <\r\n"
              "        item\r\n"
              "          FontID = 1\r\n"
              "          LeftDelimiter = '--'\r\n"
              "        end\r\n"
              "        item\r\n"
              "          FontID = 1\r\n"
              "          LeftDelimiter = '--'\r\n"
              "        end>\r\n"
              "    end>\r\n"
              "  P.Version = 3\r\n"
              "end\r\n");
}

// The text starts two blanks deeper than Keywords, at eight, and the blank after the equals sign
// stays although the line ends there. 66 letters leave two for the second line.
TEST(TextFormWriter, LongTextInsideAnItemIsIndentedBelowItsProperty)
{
    TTextFormItem item;
    item.Properties.push_back({"Keywords", V::FromString(std::string(66, 'w'))});
    TTextFormObject object;
    object.ClassName = "TRoot";
    object.Properties.push_back({"Sets", V::FromCollection({item})});
    EXPECT_EQ(TTextFormWriter::Write(object),
              "object TRoot\r\n"
              "  Sets = <\r\n"
              "    item\r\n"
              "      Keywords = \r\n"
              "        '" + std::string(64, 'w') + "' +\r\n"
              "        'ww'\r\n"
              "    end>\r\n"
              "end\r\n");
}

// A list element already has a line of its own, so a long one gets no extra break before it, and
// its second line starts at the same four blanks. The closing parenthesis follows the last piece.
TEST(TextFormWriter, LongListElementContinuesAtItsOwnIndentation)
{
    TTextFormObject object;
    object.ClassName = "TRoot";
    object.Properties.push_back({"Code.Strings", V::FromList({V::FromString(std::string(65, 'c'))})});
    EXPECT_EQ(TTextFormWriter::Write(object),
              "object TRoot\r\n"
              "  Code.Strings = (\r\n"
              "    '" + std::string(64, 'c') + "' +\r\n"
              "    'c')\r\n"
              "end\r\n");
}

// No blank line stands between the header and end when there is nothing to write.
TEST(TextFormWriter, ObjectWithoutPropertiesIsTwoLines)
{
    TTextFormObject object;
    object.ClassName = "TPersHolder";
    EXPECT_EQ(TTextFormWriter::Write(object), "object TPersHolder\r\nend\r\n");
}

}  // namespace
