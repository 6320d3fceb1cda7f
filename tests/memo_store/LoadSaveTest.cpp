/*
 * Loads byte strings into a MemoText and compares its lines, the bytes it saves and the encoding
 * it reports with the expected ones. The break counter and the encoding found during loading are
 * also held against a second way of getting the same answer, std::count_if and EncodingOf, over
 * texts of many lengths and alignments. One test loads twice into the same object to show that a
 * load leaves nothing behind from the text before it.
 */
#include "platform/memo/LineBreaks.h"
#include "platform/memo/MemoText.h"
#include "platform/vcl/TextEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::vector<std::string> Lines(const MemoText& text)
{
    std::vector<std::string> lines;
    for (int32_t i = 0; i < text.LineCount(); ++i)
        lines.emplace_back(text.Line(i));
    return lines;
}

// The bytes go in; lines and saved must come out. The two byte strings differ when a break is not
// CR LF or when a break ends the text.
struct LoadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    std::string saved;
};

class LoadSaveTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadSaveTest, SplitsAtEveryKindOfBreakAndSavesWithCrLf)
{
    const LoadCase& c = GetParam();
    MemoText text;
    text.LoadFromBytes(c.bytes);
    EXPECT_EQ(Lines(text), c.lines);
    EXPECT_EQ(text.SaveToBytes(), c.saved);
    // ByteSize gives the size as saved, not as loaded: "one\ntwo\nthree" comes in as 13 bytes and
    // counts 15, since both breaks grow to two bytes.
    EXPECT_EQ(text.ByteSize(), c.saved.size());
    EXPECT_FALSE(text.Modified());
    EXPECT_FALSE(text.CanUndo());
}

// A break at the end closes the last line instead of opening another, so "a\r\nb\r\n" has two
// lines and is saved without its last break, while "a\n\n" keeps an empty second line. LF followed
// by CR is two breaks, which gives "Mixed" the empty line between d and e. The s suffix keeps the
// NUL bytes, at which a plain literal would end the string.
INSTANTIATE_TEST_SUITE_P(
    Breaks, LoadSaveTest,
    testing::Values(LoadCase{"CrLf", "one\r\ntwo\r\nthree", {"one", "two", "three"}, "one\r\ntwo\r\nthree"},
                    LoadCase{"Cr", "one\rtwo\rthree", {"one", "two", "three"}, "one\r\ntwo\r\nthree"},
                    LoadCase{"Lf", "one\ntwo\nthree", {"one", "two", "three"}, "one\r\ntwo\r\nthree"},
                    LoadCase{"Mixed", "a\r\nb\rc\nd\n\re", {"a", "b", "c", "d", "", "e"}, "a\r\nb\r\nc\r\nd\r\n\r\ne"},
                    LoadCase{"TrailingBreak", "a\r\nb\r\n", {"a", "b"}, "a\r\nb"},
                    LoadCase{"TrailingLoneCr", "a\r", {"a"}, "a"},
                    LoadCase{"TwoTrailingBreaks", "a\n\n", {"a", ""}, "a\r\n"},
                    LoadCase{"NulKept", "a\0b\nc\0"s, {"a\0b"s, "c\0"s}, "a\0b\r\nc\0"s},
                    LoadCase{"Empty", "", {""}, ""},
                    LoadCase{"OnlyBreak", "\r\n", {""}, ""},
                    LoadCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}, "a\r\n\r\nb"}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(LineBreaksTest, CountsBreaksOfALoneCrText)
{
    const std::string text(100000, '\r');
    EXPECT_EQ(CountLineBreaks(text), 100000u);
    // CR LF counts once but LF CR twice, so the sum is 3 although four break bytes stand in the
    // text.
    EXPECT_EQ(CountLineBreaks("a\r\nb\n\rc"), 3u);
}

// Every CR and LF counts, in and out of sixteen-byte steps, with bytes of
// 0x80 and above (which compare as negative) among them, and in texts of
// breaks alone, which fill every count kept per byte to its limit.
TEST(LineBreaksTest, CountsEveryBreakByteWhereverItStands)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(23);
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 33u, 1000u, 100000u}) {
        std::string text(size, 'a');
        for (char& byte : text) {
            const unsigned pick = random() % 5;
            byte = pick == 0 ? '\r' : pick == 1 ? '\n' : pick == 2 ? static_cast<char>(0x80 + random() % 128) : 'a';
        }
        const auto expected = std::count_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
        EXPECT_EQ(CountBreakBytes(text), static_cast<std::size_t>(expected)) << size << " bytes";
    }
    // 16 * 255 breaks put 255 into each of sixteen byte places, the most a byte can hold; 16 * 256
    // + 3 goes one step past that and leaves a tail of three.
    for (std::size_t size : {16u * 255u, 16u * 256u + 3u, 100000u})
        EXPECT_EQ(CountBreakBytes(std::string(size, '\r')), size) << size << " breaks";
}

TEST(LoadSaveTest, LoadingClearsModifiedUndoAndLineData)
{
    MemoText text;
    text.LoadFromBytes("a\nb\nc");
    ASSERT_TRUE(text.InsertText({0, 0}, "x"));
    text.GetBookmarks().Set(2, {1, 0});
    text.GetLineStates().SetMark(2, 0);
    text.LoadFromBytes("new");
    EXPECT_FALSE(text.Modified());
    EXPECT_FALSE(text.CanUndo());
    EXPECT_FALSE(text.GetBookmarks().Find(2).has_value());
    EXPECT_EQ(text.GetLineStates().FirstLineWithMark(0), -1);
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    TTextEncoding encoding;
};

// The encoding is found while the lines are split: a high byte in any place
// of the sixteen-byte steps, before or after a break, must count.
TEST(LoadSaveTest, LoadingFindsTheEncodingOfTheBytes)
{
    const std::string ascii16 = "entity top is po";
    // In "UTF-8 across a step" fifteen ASCII bytes put C3 at offset 15 and A9 at offset 16, so the
    // sequence lies on both sides of a step.
    const EncodingCase cases[] = {
        {"empty", "", TTextEncoding::Utf8},
        {"ASCII lines", ascii16 + "\r\n" + ascii16 + ascii16 + "\n", TTextEncoding::Utf8},
        {"UTF-8 across a step", ascii16.substr(0, 15) + "\xC3\xA9\n", TTextEncoding::Utf8},
        {"Latin-1 in the tail", ascii16 + "caf\xE9", TTextEncoding::Latin1},
        {"Latin-1 in a step before the break", "caf\xE9" + ascii16 + "\nx", TTextEncoding::Latin1},
        {"Latin-1 right after a break", "a\n\xE9" + ascii16 + ascii16, TTextEncoding::Latin1},
        {"Latin-1 on the last line", ascii16 + "\n" + ascii16 + "\n\xFF", TTextEncoding::Latin1},
        {"a break inside a sequence", "\xE2\x86\n\x92", TTextEncoding::Latin1},
        {"UTF-8 on many lines", "\xE2\x86\x92\r\n\xE6\xB8\xA9\r\xC2\xB5", TTextEncoding::Utf8},
    };
    for (const EncodingCase& c : cases) {
        MemoText text;
        EXPECT_EQ(text.LoadFromBytes(c.bytes), c.encoding) << c.name;
    }
    // One stray byte, then one character, at every place around the steps.
    const std::string lines = ascii16 + "\n" + ascii16.substr(0, 5) + "\r\n" + ascii16 + ascii16 + "\r";
    // The text has 57 bytes, so the insertion point runs from 0 to 57, the very end included. At
    // 23 it parts a CR from its LF.
    for (std::size_t at = 0; at <= lines.size(); ++at)
        for (const std::string& inserted : {"\xE9"s, "\xC3\xA9"s}) {
            std::string bytes = lines;
            bytes.insert(at, inserted);
            MemoText text;
            EXPECT_EQ(text.LoadFromBytes(bytes), EncodingOf(bytes)) << at << " " << inserted.size();
        }
}

}  // namespace
