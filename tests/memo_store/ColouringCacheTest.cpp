#include "platform/memo/ColouringCache.h"
#include "platform/memo/MemoText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Colours block comments "/*" to "*/" with attribute 1; state 1 is inside
// one. Records the lines it was asked to parse.
class CommentParser : public TSimpleParser {
public:
    uint32_t ParseLine(const std::string& text, uint32_t startState, std::string& attrs) override
    {
        EXPECT_EQ(attrs, std::string(text.size(), '\0'));
        parsed.push_back(LineIndex());
        uint32_t state = startState;
        std::size_t i = 0;
        while (i < text.size()) {
            const bool opens = state == 0 && text.compare(i, 2, "/*") == 0;
            const bool closes = state == 1 && text.compare(i, 2, "*/") == 0;
            if (opens || closes) {
                attrs.replace(i, std::min<std::size_t>(2, text.size() - i), 2, '\1');
                state = opens ? 1 : 0;
                i += 2;
                continue;
            }
            attrs[i++] = state == 1 ? '\1' : '\0';
        }
        return state;
    }

    bool KeepsAttributes() const override { return keeps; }

    std::vector<int32_t> parsed;
    bool keeps = false;
};

std::string ManyLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

class ColouringCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        text.LoadFromBytes(ManyLines(10000));
        cache.SetParser(&parser);
        cache.SetInvalidatedHandler([this] { ++invalidations; });
    }

    std::vector<int32_t> UpdateAndTakeParsed(int32_t first, int32_t last)
    {
        parser.parsed.clear();
        cache.Update(first, last);
        return std::exchange(parser.parsed, {});
    }

    static std::vector<int32_t> Range(int32_t first, int32_t last)
    {
        std::vector<int32_t> lines;
        for (int32_t line = first; line <= last; ++line)
            lines.push_back(line);
        return lines;
    }

    MemoText text;
    CommentParser parser;
    ColouringCache cache{text};
    int invalidations = 0;
};

TEST_F(ColouringCacheTest, ParsesOnlyTheLinesAskedForInOrder)
{
    EXPECT_EQ(UpdateAndTakeParsed(0, 29), Range(0, 29));
    EXPECT_TRUE(cache.IsParsed(29));
    EXPECT_FALSE(cache.IsParsed(30));
    EXPECT_TRUE(UpdateAndTakeParsed(0, 29).empty());
    EXPECT_EQ(UpdateAndTakeParsed(10, 40), Range(30, 40));
}

TEST_F(ColouringCacheTest, AnEditThatKeepsTheEndStateParsesOneLine)
{
    cache.Update(0, 29);
    ASSERT_TRUE(text.InsertText({5, 0}, "abc"));
    EXPECT_EQ(UpdateAndTakeParsed(0, 29), std::vector<int32_t>{5});
}

TEST_F(ColouringCacheTest, OpeningACommentOnTopParsesOnlyTheScreen)
{
    cache.Update(0, 29);
    ASSERT_TRUE(text.InsertText({1, 0}, "/*"));
    EXPECT_EQ(UpdateAndTakeParsed(0, 29), Range(1, 29));
    EXPECT_EQ(cache.EndState(29), 1u);
    EXPECT_EQ(cache.Attributes(29), std::string(text.LineLength(29), '\1'));
    EXPECT_FALSE(cache.IsParsed(30));
    // Scrolling on parses the next lines from the carried state.
    EXPECT_EQ(UpdateAndTakeParsed(30, 59), Range(30, 59));
    EXPECT_EQ(cache.StartState(30), 1u);
    // Back on top, the screen is coloured again from its kept states.
    EXPECT_EQ(UpdateAndTakeParsed(0, 29), Range(0, 29));
    // Closing it again recolours from the edit down to the screen's end.
    ASSERT_TRUE(text.InsertText({1, 2}, "*/"));
    EXPECT_EQ(UpdateAndTakeParsed(0, 29), Range(1, 29));
    EXPECT_EQ(cache.EndState(29), 0u);
}

TEST_F(ColouringCacheTest, AnEditAboveTheScreenIsCaughtUpFirst)
{
    cache.Update(500, 529);
    ASSERT_TRUE(text.InsertText({3, 0}, "x"));
    EXPECT_EQ(UpdateAndTakeParsed(500, 529), std::vector<int32_t>{3});
    ASSERT_TRUE(text.InsertText({3, 0}, "/*"));
    EXPECT_EQ(UpdateAndTakeParsed(500, 529), Range(3, 529));
    EXPECT_EQ(cache.StartState(500), 1u);
}

TEST_F(ColouringCacheTest, AChangedEndStateMakesTheNextLineParseAgain)
{
    text.LoadFromBytes("/*\na\nb");
    cache.Update(0, 2);
    ASSERT_TRUE(text.ReplaceLine(0, "x"));
    EXPECT_EQ(UpdateAndTakeParsed(0, 0), std::vector<int32_t>{0});
    ASSERT_TRUE(text.ReplaceLine(0, "/*"));
    // Line 1 had been parsed from state 1 before, but its predecessor's end
    // state changed since; line 2's start state then holds.
    EXPECT_EQ(UpdateAndTakeParsed(0, 1), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(cache.IsParsed(2));
    EXPECT_EQ(cache.StartState(2), cache.EndState(1));
}

TEST_F(ColouringCacheTest, InsertedAndRemovedLinesKeepTheStatesInStep)
{
    cache.Update(0, 29);
    ASSERT_TRUE(text.InsertText({2, 0}, "/*\nx\n"));
    EXPECT_EQ(UpdateAndTakeParsed(0, 29), Range(2, 29));
    ASSERT_TRUE(text.DeleteLines(2, 2));
    // Line 29 now holds the state it had before the comment was opened, and
    // was last parsed from that start state.
    EXPECT_EQ(UpdateAndTakeParsed(0, 28), Range(2, 28));
    EXPECT_TRUE(cache.IsParsed(29));
    EXPECT_EQ(cache.StartState(29), cache.EndState(28));
    EXPECT_EQ(cache.EndState(29), 0u);
}

// A line after inserted or removed lines follows another line now: it is
// parsed again from that line's end state, whatever its own was.
TEST_F(ColouringCacheTest, TheLineAfterInsertedOrRemovedLinesIsParsedAgain)
{
    text.LoadFromBytes("/* a\nb */\nc");
    cache.Update(0, 2);
    ASSERT_TRUE(text.InsertText({0, 4}, "\n*/"));
    EXPECT_EQ(UpdateAndTakeParsed(0, 3), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(cache.Attributes(2), std::string(4, '\0'));
    ASSERT_TRUE(text.DeleteLines(1, 1));
    EXPECT_EQ(UpdateAndTakeParsed(0, 2), std::vector<int32_t>{1});
    EXPECT_EQ(cache.Attributes(1), std::string(4, '\1'));
    // Joining a line with the one after the comment opener: the line that
    // followed that one comes after a line without a comment now.
    text.LoadFromBytes("x\n/* y\nz");
    cache.Update(0, 2);
    ASSERT_TRUE(text.DeleteText({0, 1}, {1, 4}));
    EXPECT_EQ(UpdateAndTakeParsed(0, 1), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(cache.Attributes(1), std::string(1, '\0'));
}

TEST_F(ColouringCacheTest, UpdateFontsMakesEveryLineParseAgain)
{
    cache.Update(0, 9);
    parser.UpdateFonts();
    EXPECT_EQ(invalidations, 1);
    EXPECT_FALSE(cache.IsParsed(0));
    EXPECT_TRUE(cache.Attributes(0).empty());
    EXPECT_EQ(UpdateAndTakeParsed(0, 9), Range(0, 9));
}

TEST_F(ColouringCacheTest, AParserThatKeepsAttributesKeepsThemUntilReparsed)
{
    text.LoadFromBytes("/* a\nb");
    cache.Update(0, 1);
    parser.keeps = true;
    parser.UpdateFonts();
    EXPECT_FALSE(cache.IsParsed(1));
    EXPECT_EQ(cache.Attributes(1), "\1");
}

TEST_F(ColouringCacheTest, OnlyTheLinesLastAskedForKeepTheirColours)
{
    text.LoadFromBytes(ManyLines(100) + "/**/\n" + ManyLines(100));
    cache.Update(95, 104);
    EXPECT_EQ(cache.Attributes(100), "\1\1\1\1");
    cache.Update(0, 9);
    EXPECT_TRUE(cache.Attributes(100).empty());
    EXPECT_TRUE(cache.IsParsed(100));
    // Back there, the kept states colour the screen again, line by line.
    EXPECT_EQ(UpdateAndTakeParsed(95, 104), Range(95, 104));
    // Colours move with their lines when lines above come or go.
    ASSERT_TRUE(text.InsertText({50, 0}, "a\nb\n"));
    EXPECT_EQ(cache.Attributes(102), "\1\1\1\1");
    ASSERT_TRUE(text.DeleteLines(96, 3));
    EXPECT_EQ(cache.Attributes(99), "\1\1\1\1");
    ASSERT_TRUE(text.DeleteLines(99, 1));
    EXPECT_EQ(cache.Attributes(99), std::string(text.LineLength(99), '\0'));
}

TEST_F(ColouringCacheTest, ADestroyedParserLeavesNoColouring)
{
    auto own = std::make_unique<CommentParser>();
    cache.SetParser(own.get());
    cache.Update(0, 5);
    own.reset();
    EXPECT_EQ(cache.Parser(), nullptr);
    EXPECT_FALSE(cache.IsParsed(0));
    cache.Update(0, 5);
    EXPECT_FALSE(cache.IsParsed(0));
    cache.SetParser(&parser);
    EXPECT_EQ(UpdateAndTakeParsed(0, 5), Range(0, 5));
}

// Colours ahead in slices of budget characters until nothing is left;
// answers the lines parsed by each slice.
std::vector<std::vector<int32_t>> ColourAheadToEnd(ColouringCache& cache, CommentParser& parser, std::size_t budget)
{
    std::vector<std::vector<int32_t>> slices;
    bool done = false;
    while (!done) {
        parser.parsed.clear();
        done = cache.ColourAhead(budget);
        slices.push_back(std::exchange(parser.parsed, {}));
    }
    return slices;
}

// The same text coloured whole from scratch.
struct WholeColouring {
    explicit WholeColouring(const MemoText& text)
    {
        copy.LoadFromBytes(text.SaveToBytes());
        cache.SetParser(&parser);
        cache.Update(0, copy.LineCount() - 1);
    }

    MemoText copy;
    CommentParser parser;
    ColouringCache cache{copy};
};

// cache holds the states (and, when asked, the colours) of the same text
// coloured whole from scratch.
void ExpectAWholeColouring(const MemoText& text, const ColouringCache& cache, bool withAttributes = false)
{
    const WholeColouring whole(text);
    ASSERT_EQ(whole.copy.LineCount(), text.LineCount());
    for (int32_t line = 0; line < text.LineCount(); ++line) {
        ASSERT_TRUE(cache.IsParsed(line)) << "line " << line;
        ASSERT_EQ(cache.StartState(line), whole.cache.StartState(line)) << "line " << line;
        ASSERT_EQ(cache.EndState(line), whole.cache.EndState(line)) << "line " << line;
        if (withAttributes) {
            ASSERT_EQ(cache.Attributes(line), whole.cache.Attributes(line)) << "line " << line;
        }
    }
}

// The lines first to last (clipped to the text) have the colours of a
// whole colouring.
void ExpectTheColoursOfAWholeColouring(const MemoText& text, const ColouringCache& cache, int32_t first, int32_t last)
{
    const WholeColouring whole(text);
    for (int32_t line = first; line <= std::min(last, text.LineCount() - 1); ++line)
        ASSERT_EQ(cache.Attributes(line), whole.cache.Attributes(line)) << "line " << line;
}

TEST_F(ColouringCacheTest, ColouringAheadInSlicesReadiesTheStatesOfAWholeColouring)
{
    text.LoadFromBytes("/* a\nb */ c\n" + ManyLines(500) + "d /*\n" + ManyLines(500));
    for (const std::size_t budget : {std::size_t{0}, std::size_t{100}, std::size_t{1} << 20}) {
        SCOPED_TRACE("budget " + std::to_string(budget));
        cache.InvalidateAll();
        cache.Update(0, 9);
        std::vector<int32_t> parsed;
        for (const auto& slice : ColourAheadToEnd(cache, parser, budget)) {
            ASSERT_FALSE(slice.empty());
            // A slice stops at the first line that reaches its budget.
            std::size_t before = 0;
            for (std::size_t i = 0; i + 1 < slice.size(); ++i)
                before += static_cast<std::size_t>(text.LineLength(slice[i])) + 1;
            EXPECT_LT(before, std::max<std::size_t>(budget, 1));
            parsed.insert(parsed.end(), slice.begin(), slice.end());
        }
        EXPECT_EQ(parsed, Range(10, text.LineCount() - 1));
        EXPECT_TRUE(cache.ColouredToEnd());
        ExpectAWholeColouring(text, cache);
        // A jump to the end finds its start states ready and parses only
        // the screen, for its colours.
        const int32_t last = text.LineCount() - 1;
        EXPECT_EQ(UpdateAndTakeParsed(last - 29, last), Range(last - 29, last));
        EXPECT_EQ(cache.Attributes(last), std::string(text.LineLength(last), '\1'));
    }
}

TEST_F(ColouringCacheTest, EditsAfterColouringAheadAreColouredAheadAgain)
{
    ColourAheadToEnd(cache, parser, 1000);
    // An edit that keeps its end state: the one line.
    ASSERT_TRUE(text.InsertText({700, 0}, "x"));
    EXPECT_FALSE(cache.ColouredToEnd());
    EXPECT_EQ(ColourAheadToEnd(cache, parser, 1000), std::vector<std::vector<int32_t>>{{700}});
    // One that opens a comment: every line after it.
    ASSERT_TRUE(text.InsertText({3, 0}, "/*"));
    ASSERT_TRUE(text.InsertText({5000, 0}, "a\nb"));
    ASSERT_TRUE(text.DeleteLines(9000, 2));
    ColourAheadToEnd(cache, parser, 1000);
    ExpectAWholeColouring(text, cache);
    EXPECT_EQ(cache.EndState(text.LineCount() - 1), 1u);
}

TEST_F(ColouringCacheTest, NothingIsColouredAheadWithoutAParser)
{
    cache.SetParser(nullptr);
    EXPECT_TRUE(cache.ColourAhead(1000));
    EXPECT_FALSE(cache.IsParsed(0));
}

// Random edits with random screens coloured in between must end with the
// colouring of the same text coloured whole from scratch.
TEST(ColouringEquivalenceTest, IncrementalColouringEqualsWholeColouring)
{
    std::mt19937 random(5);
    static const char* const kPieces[] = {"/*", "*/", "a", "\n", "b/*c*/d", "\n*/\n", "x\ny"};
    MemoText text;
    text.LoadFromBytes(ManyLines(300));
    CommentParser parser;
    ColouringCache cache(text);
    cache.SetParser(&parser);
    for (int round = 0; round < 3000; ++round) {
        const auto line = static_cast<int32_t>(random() % static_cast<uint32_t>(text.LineCount()));
        if (random() % 3 == 0) {
            text.DeleteText({line, 0}, {line + static_cast<int32_t>(random() % 3), 1});
        } else {
            const auto column = static_cast<int32_t>(random() % static_cast<uint32_t>(text.LineLength(line) + 1));
            text.InsertText({line, column}, kPieces[random() % std::size(kPieces)]);
        }
        if (round % 7 == 0)
            text.Undo();
        const auto first = static_cast<int32_t>(random() % static_cast<uint32_t>(text.LineCount()));
        cache.Update(first, first + 20);
        if (round % 50 == 0)
            ExpectTheColoursOfAWholeColouring(text, cache, first, first + 20);
        if (round % 5 == 0)
            cache.ColourAhead(random() % 200);
    }
    cache.Update(0, text.LineCount() - 1);
    ExpectAWholeColouring(text, cache, true);
}

}  // namespace
