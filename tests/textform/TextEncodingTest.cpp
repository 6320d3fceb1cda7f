/*
 * Checks how text is classified as UTF-8 or Latin-1 and recoded between the two. Bytes that are
 * well-formed UTF-8 count as UTF-8, and other bytes fall back to Latin-1, so classification cannot
 * fail. Recoding can, and then gives nullopt. The last test joins both by sending each byte value
 * to UTF-8 and back.
 */
#include "platform/vcl/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

TEST(TextEncodingTest, ValidUtf8IsWellFormedUtf8Only)
{
    // The NUL case passes its length, because a string built from the bare literal would stop
    // after "a". The last two cases put the bad byte just after and just inside the first eight
    // bytes, where a check working on whole words could miss it.
    const Utf8Case cases[] = {
        {"empty", "", true},
        {"ASCII longer than a word", "entity top is port (clk : in bit);", true},
        {"two, three and four bytes", "caf\xC3\xA9 \xE2\x86\x92 \xE6\xB8\xA9 \xF0\x9F\x98\x80", true},
        {"byte-order mark", "\xEF\xBB\xBF-- x", true},
        {"NUL bytes", std::string("a\0b", 3), true},
        {"Latin-1 e acute", "caf\xE9", false},
        {"lone continuation", "a\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut at the end", "abc\xE2\x86", false},
        {"bad byte after eight ASCII", "12345678\xFF", false},
        {"bad byte inside the eighth", "1234567\xFF", false},
    };
    for (const Utf8Case& test : cases) {
        EXPECT_EQ(IsValidUtf8(test.bytes), test.valid) << test.name;
        EXPECT_EQ(EncodingOf(test.bytes), test.valid ? TTextEncoding::Utf8 : TTextEncoding::Latin1) << test.name;
    }
}

TEST(TextEncodingTest, RecodesBetweenLatin1AndUtf8)
{
    // 0xE9 is 11101001 in binary; its top two bits go into C3 and its low six into A9.
    EXPECT_EQ(Recoded("caf\xE9 \xB5s", TTextEncoding::Latin1, TTextEncoding::Utf8), "caf\xC3\xA9 \xC2\xB5s");
    EXPECT_EQ(Recoded("caf\xC3\xA9 \xC2\xB5s", TTextEncoding::Utf8, TTextEncoding::Latin1), "caf\xE9 \xB5s");
    EXPECT_EQ(Recoded("\xC3\xBF\xC2\x80", TTextEncoding::Utf8, TTextEncoding::Latin1), "\xFF\x80");
    EXPECT_EQ(Recoded("\xE9", TTextEncoding::Latin1, TTextEncoding::Latin1), "\xE9");
    // Beyond Latin-1, or not UTF-8 at all: nothing to give.
    EXPECT_EQ(Recoded("\xE2\x86\x92", TTextEncoding::Utf8, TTextEncoding::Latin1), std::nullopt);
    // A lead byte with nothing after it, then one followed by 0x28, which is no continuation byte.
    EXPECT_EQ(Recoded("\xC3", TTextEncoding::Utf8, TTextEncoding::Latin1), std::nullopt);
    EXPECT_EQ(Recoded("\xC3\x28", TTextEncoding::Utf8, TTextEncoding::Latin1), std::nullopt);
}

TEST(TextEncodingTest, EncodingsHaveTheirNames)
{
    EXPECT_EQ(EncodingName(TTextEncoding::Utf8), "UTF-8");
    EXPECT_EQ(EncodingName(TTextEncoding::Latin1), "Latin-1");
    EXPECT_EQ(EncodingNamed("utf-8"), TTextEncoding::Utf8);
    EXPECT_EQ(EncodingNamed("Latin-1"), TTextEncoding::Latin1);
    EXPECT_EQ(EncodingNamed("UTF-"), std::nullopt);
    EXPECT_EQ(EncodingNamed(""), std::nullopt);
}

TEST(TextEncodingTest, EveryLatin1ByteGoesToUtf8AndBack)
{
    // The first 128 bytes stay single and the other 128 become pairs, so the UTF-8 form has 384
    // bytes. NUL is among them, so lengths must come from the string and not from a terminator.
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    const auto utf8 = Recoded(all, TTextEncoding::Latin1, TTextEncoding::Utf8);
    ASSERT_TRUE(utf8);
    EXPECT_TRUE(IsValidUtf8(*utf8));
    EXPECT_EQ(Recoded(*utf8, TTextEncoding::Utf8, TTextEncoding::Latin1), all);
}

}  // namespace
