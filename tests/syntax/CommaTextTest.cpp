/*
 * Pins down two text codecs: comma-separated word lists and character sets written as ranges.
 * Split rows run one way only, because several texts can give the same words, while the join test
 * goes out and back. A character-set row is decoded, listed byte by byte and encoded again, so its
 * text has to be in exactly the form the encoder writes.
 */
#include "syntax/CommaText.h"
#include "syntax/SyntaxScheme.h"

#include <gtest/gtest.h>

namespace {

struct TSplitCase {
    std::string Text;
    std::vector<std::string> Words;
};

class CommaTextSplit : public testing::TestWithParam<TSplitCase> {};

TEST_P(CommaTextSplit, GivesTheWords) { EXPECT_EQ(SplitCommaText(GetParam().Text), GetParam().Words); }

// A blank separates words as a comma does, and blanks around a comma add no empty word, but a
// second comma or one at the end does. So "a," gives two words while the empty text gives none.
INSTANTIATE_TEST_SUITE_P(Table, CommaTextSplit,
                         testing::Values(TSplitCase{"int,return", {"int", "return"}},
                                         TSplitCase{"  a , b", {"a", "b"}},
                                         TSplitCase{"a,,b", {"a", "", "b"}},
                                         TSplitCase{"a,", {"a", ""}},
                                         TSplitCase{"a b", {"a", "b"}},
                                         TSplitCase{"\"a b\",\"say \"\"hi\"\"\"", {"a b", "say \"hi\""}},
                                         TSplitCase{"\"a,b\",c", {"a,b", "c"}},
                                         TSplitCase{"\"open", {"open"}},
                                         TSplitCase{"", {}}));

TEST(CommaTextJoin, QuotesOnlyWordsThatNeedItAndReadsBack)
{
    const std::vector<std::string> words = {"plain", "two words", "a,b", "q\"q", "\x01x", "\xE9t\xE9"};
    const std::string text = JoinCommaText(words);
    // The control character forces quotes; the bytes above 127 do not.
    EXPECT_EQ(text, "plain,\"two words\",\"a,b\",\"q\"\"q\",\"\x01x\",\xE9t\xE9");
    EXPECT_EQ(SplitCommaText(text), words);
}

struct TCharSetCase {
    std::string Text;
    std::string Members;  // every member, in code order
};

std::string MembersOf(const TCharSet& set)
{
    std::string members;
    // The counter is wider than a byte so that it can reach 256 and end the loop; an unsigned char
    // would wrap from 255 to 0.
    for (unsigned c = 0; c < 256; ++c)
        if (set.test(c))
            members += static_cast<char>(c);
    return members;
}

class CharSetText : public testing::TestWithParam<TCharSetCase> {};

TEST_P(CharSetText, EncodesAndDecodes)
{
    const TCharSetCase& charSet = GetParam();
    const TCharSet decoded = DecodeCharSet(charSet.Text);
    EXPECT_EQ(MembersOf(decoded), charSet.Members);
    EXPECT_EQ(EncodeCharSet(decoded), charSet.Text);
}

INSTANTIATE_TEST_SUITE_P(Table, CharSetText,
                         testing::Values(TCharSetCase{"A-Z_a-z", "ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz"},
                                         TCharSetCase{"$0-9A-Z_a-z",
                                                      "$0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz"},
                                         TCharSetCase{"\\-\\\\", "-\\"},
                                         TCharSetCase{"\xFE-\xFF", "\xFE\xFF"},
                                         TCharSetCase{"", ""}));

TEST(CharSetText, DefaultsReadAsTheirTextForm)
{
    EXPECT_EQ(EncodeCharSet(DefaultFirstIdentChars()), "A-Z_a-z");
    EXPECT_EQ(EncodeCharSet(DefaultOtherIdentChars()), "0-9A-Z_a-z");
}

TEST(CharSetText, ReadsRangesFromTheLastCharacterAndSkipsBackwardOnes)
{
    EXPECT_EQ(MembersOf(DecodeCharSet("a-c")), "abc");
    // The c counts by itself first; the range from c down to a then adds nothing, not even the a.
    EXPECT_EQ(MembersOf(DecodeCharSet("c-a")), "c");
    // An escaped minus starts the range: codes 45 to 47 are the minus, the dot and the slash.
    EXPECT_EQ(MembersOf(DecodeCharSet("\\--/")), "-./");
    // A minus sign at the very end reaches code 0, that is nothing above.
    EXPECT_EQ(MembersOf(DecodeCharSet("a-")), "a");
}

}  // namespace
