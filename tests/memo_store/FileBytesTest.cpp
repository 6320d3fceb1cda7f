// Each line keeps the break it was read with: an unedited text gives back
// every byte, edits give new lines the break of the line they split, undo
// and a reload from changed bytes put back exactly what they replace.

#include "platform/memo/LineDiff.h"
#include "platform/memo/MemoText.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The same seed gives the same bytes on each run, so a failure can be repeated. The full byte
// range is used, which mixes NUL, lone CR, lone LF and CR LF at random places.
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

TEST(FileBytes, AnUneditedTextGivesBackEveryByte)
{
    // The s suffix keeps the full length of a literal; without it "a\0b\r\n\0" would end at its
    // first NUL. The short texts put breaks next to each other: "\r\r\n\n\r" has to be read as CR,
    // CR LF, LF, CR.
    for (const std::string& bytes : {""s, "\n"s, "a"s, "a\r\nb\rc\nd"s, "a\n\r\n\r\r\n\n"s, "x\r"s, "\r\r\n\n\r"s,
                                     "a\0b\r\n\0"s, RandomBytes(1 << 20, 19)}) {
        MemoText text;
        text.LoadFromBytes(bytes);
        EXPECT_EQ(text.FileBytes(), bytes) << text.LineCount() << " lines";
    }
}

// One insert into a text loaded from Bytes; After is the whole resulting file, breaks included.
struct TEditCase {
    const char* Name;
    std::string Bytes;
    TextPosition At;
    std::string Inserted;
    std::string After;
};

class FileBytesEdits : public testing::TestWithParam<TEditCase> {};

TEST_P(FileBytesEdits, NewLinesTakeTheBreakOfTheLineTheySplitAndUndoGivesBackTheBytes)
{
    const TEditCase& edit = GetParam();
    MemoText text;
    text.LoadFromBytes(edit.Bytes);
    ASSERT_TRUE(text.InsertText(edit.At, edit.Inserted));
    EXPECT_EQ(text.FileBytes(), edit.After);
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(text.FileBytes(), edit.Bytes);
    ASSERT_TRUE(text.Redo());
    EXPECT_EQ(text.FileBytes(), edit.After);
}

// A split line hands its own break to the new lines: bc with CR LF, split by an inserted LF,
// becomes b and c, both with CR LF. The last line may have no break to hand on; then the kind of
// the first line is used, CR for "a\rb", and LF when the text has no break at all. In the final
// row the split line has a CR of its own, which wins over the CR LF of the first line.
INSTANTIATE_TEST_SUITE_P(Mixed, FileBytesEdits,
    testing::Values(
        TEditCase{"SplitCrLfLine", "a\nbc\r\nd\r", {1, 1}, "\n", "a\nb\r\nc\r\nd\r"},
        TEditCase{"PastedBreaksTakeTheLinesKind", "a\nb\r\n", {1, 0}, "x\r\ny\rz", "a\nx\r\ny\r\nzb\r\n"},
        TEditCase{"LastLineWithoutBreakTakesTheFirstKind", "a\rb", {1, 1}, "\n", "a\rb\r"},
        TEditCase{"OneLineFileTakesLf", "abc", {0, 3}, "\n\n", "abc\n\n"},
        TEditCase{"SplitBeforeAFinalBreak", "a\r\nb\r", {1, 1}, "\nc", "a\r\nb\rc\r"}),
    [](const auto& info) { return info.param.Name; });

TEST(FileBytes, JoinedLinesEndWithTheBreakOfTheLastAndUndoSplitsThemBack)
{
    MemoText text;
    const std::string bytes = "a\r\nb\rc\nd";
    text.LoadFromBytes(bytes);
    // Removes the break of a, the line b and its break, so c is joined to a and the LF of c ends
    // the joined line.
    ASSERT_TRUE(text.DeleteText({0, 1}, {2, 0}));
    EXPECT_EQ(text.FileBytes(), "ac\nd");
    // Deleting the last line also takes the break before it, so ac ends the file without a break,
    // as d did.
    ASSERT_TRUE(text.DeleteLines(1, 1));
    EXPECT_EQ(text.FileBytes(), "ac");
    ASSERT_TRUE(text.Undo());
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(text.FileBytes(), bytes);
}

// Large pastes and deletes far apart, each its own step, move the store's
// gap across most of the text; undoing them all gives back the file byte
// for byte, and redoing them gives back every state on the way.
TEST(FileBytes, LargeEditsFarApartUndoAndRedoByteForByte)
{
    std::string bytes;
    for (int line = 0; line < 80000; ++line)
        bytes += "line " + std::to_string(line) + (line % 3 == 0 ? "\r\n" : line % 3 == 1 ? "\n" : "\r");
    bytes += "last";
    std::string block;
    for (int line = 0; line < 20000; ++line)
        block += "pasted " + std::to_string(line) + "\r\n";
    MemoText text;
    text.LoadFromBytes(bytes);
    // The steps are lambdas so that LineCount is read when each one runs; their order matters. The
    // line count goes from 80001 to 100001, 120001, 90001, 110001, 10 and 20010, and the last step
    // leaves one empty line.
    const std::vector<std::function<void()>> edits{
        [&] { text.InsertText(text.EndPosition(), block); },
        [&] { text.InsertText({0, 2}, block); },
        [&] { text.DeleteText({text.LineCount() / 2, 3}, {text.LineCount() / 2 + 30000, 1}); },
        [&] { text.InsertText({text.LineCount() - 2, 0}, block); },
        [&] { text.DeleteText({5, 1}, {text.LineCount() - 5, 2}); },
        [&] { text.InsertText({1, 0}, block); },
        [&] { text.DeleteLines(0, text.LineCount()); },
    };
    std::vector<std::string> states{bytes};
    for (const auto& edit : edits) {
        edit();
        states.push_back(text.FileBytes());
        // A step that changed nothing would make the undo and redo checks below compare equal
        // states.
        ASSERT_NE(states.back(), states[states.size() - 2]);
    }
    EXPECT_EQ(states[1], bytes + block);
    EXPECT_EQ(states[2], "li" + block + states[1].substr(2));
    EXPECT_EQ(states.back(), "");
    // The test is made before the decrement, so the body sees 6 down to 0 for the eight states and
    // the unsigned index does not wrap inside it.
    for (std::size_t step = states.size() - 1; step-- > 0;) {
        ASSERT_TRUE(text.Undo());
        ASSERT_EQ(text.FileBytes(), states[step]) << "undone to state " << step;
    }
    for (std::size_t step = 1; step < states.size(); ++step) {
        ASSERT_TRUE(text.Redo());
        ASSERT_EQ(text.FileBytes(), states[step]) << "redone to state " << step;
    }
}

TEST(FileBytes, ATextInAnothersFormatTakesItsBreaks)
{
    MemoText text;
    // The breaks in the given text are not kept: both CR LF become LF, and c gets a final LF that
    // it did not have.
    text.LoadInFormat("a\r\nb\r\nc", TLineBreak::Lf, TLineBreak::Lf);
    EXPECT_EQ(text.FileBytes(), "a\nb\nc\n");
    EXPECT_EQ(text.NewLineBreak(), TLineBreak::Lf);
}

// --- the line difference ---

// Applies the hunks to old and checks that every line outside them is the same.
std::vector<std::string> Applied(const std::vector<std::string>& old, const std::vector<std::string>& now,
                                 const std::vector<TLineHunk>& hunks)
{
    // The two indexes point at the next line not yet handled in old and now. The hunks must come
    // in rising order without overlap, since the indexes only move forward.
    std::vector<std::string> result;
    int32_t oldLine = 0;
    int32_t newLine = 0;
    for (const TLineHunk& hunk : hunks) {
        EXPECT_EQ(hunk.oldStart - oldLine, hunk.newStart - newLine) << "kept lines pair up";
        for (; oldLine < hunk.oldStart; ++oldLine, ++newLine) {
            EXPECT_EQ(old[oldLine], now[newLine]);
            result.push_back(old[oldLine]);
        }
        result.insert(result.end(), now.begin() + hunk.newStart, now.begin() + hunk.newStart + hunk.newCount);
        oldLine += hunk.oldCount;
        newLine += hunk.newCount;
    }
    // The lines after the last hunk are taken from old without a check; the caller's comparison of
    // the result with now finds any difference there.
    result.insert(result.end(), old.begin() + oldLine, old.end());
    return result;
}

// The lines are compared by index through the callback. The random texts below have at most 29
// lines a side, so 58 removed and added lines are the most they can need, and the default bound
// does not cut their search short.
std::vector<TLineHunk> Diff(const std::vector<std::string>& old, const std::vector<std::string>& now,
                            int32_t maxEdits = 2000)
{
    return DiffLines(static_cast<int32_t>(old.size()), static_cast<int32_t>(now.size()),
                     [&](int32_t a, int32_t b) { return old[a] == now[b]; }, maxEdits);
}

TEST(LineDiff, FindsTheShortestHunks)
{
    const std::vector<std::string> old{"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(Diff(old, old), std::vector<TLineHunk>{});
    // A hunk holds old start, old count, new start and new count. Here b is replaced by x, e is
    // removed with nothing in its place, and g is added after the end of old, at index 6.
    EXPECT_EQ(Diff(old, {"a", "x", "c", "d", "f", "g"}),
              (std::vector<TLineHunk>{{1, 1, 1, 1}, {4, 1, 4, 0}, {6, 0, 5, 1}}));
    EXPECT_EQ(Diff(old, {"b", "c", "d", "e", "f"}), (std::vector<TLineHunk>{{0, 1, 0, 0}}));
    EXPECT_EQ(Diff(old, {}), (std::vector<TLineHunk>{{0, 6, 0, 0}}));
    // Past the bound the changed middle is one hunk.
    EXPECT_EQ(Diff(old, {"a", "x", "c", "d", "y", "f"}, 2), (std::vector<TLineHunk>{{1, 4, 1, 4}}));
}

TEST(LineDiff, RandomTextsAreTurnedIntoEachOther)
{
    std::mt19937 random(8);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> old(random() % 30);
        std::vector<std::string> now(random() % 30);
        // Only four different letters give many equal lines, and so many possible pairings. The
        // bound of 3 makes rounds with more changes take the coarser result, which must still turn
        // old into now.
        for (auto* lines : {&old, &now})
            for (std::string& line : *lines)
                line = std::string(1, static_cast<char>('a' + random() % 4));
        EXPECT_EQ(Applied(old, now, Diff(old, now)), now);
        EXPECT_EQ(Applied(old, now, Diff(old, now, 3)), now);
    }
}

// --- a reload ---

TEST(Reload, OnlyTheChangedLinesGoAndTheReloadIsOneUndoStep)
{
    MemoText text;
    text.LoadFromBytes("one\ntwo\nthree\nfour\nfive\n");
    ASSERT_TRUE(text.InsertText({0, 0}, "my "));  // an edit before the reload stays undoable
    text.SetModified(false);
    text.GetBookmarks().Set(1, {0, 2});
    text.GetBookmarks().Set(2, {1, 0});
    text.GetBookmarks().Set(3, {3, 1});
    text.GetLineStates().SetMark(4, 0);
    // Adds a line at the top, changes the break of two and drops three. So "my one" and two move
    // down by one, while for four and five the added and the dropped line cancel out and they keep
    // the indexes 3 and 4.
    ASSERT_TRUE(text.ReloadFromBytes("new\nmy one\ntwo\r\nfour\nfive\n"));
    EXPECT_EQ(text.FileBytes(), "new\nmy one\ntwo\r\nfour\nfive\n");
    EXPECT_FALSE(text.Modified());
    EXPECT_EQ(text.GetBookmarks().Find(1), (TextPosition{1, 2}));
    EXPECT_EQ(text.GetBookmarks().Find(2), (TextPosition{2, 0})) << "a line whose break changed keeps its mark";
    EXPECT_EQ(text.GetBookmarks().Find(3), (TextPosition{3, 1}));
    EXPECT_EQ(text.GetLineStates().FirstLineWithMark(0), 4);

    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(text.FileBytes(), "my one\ntwo\nthree\nfour\nfive\n");
    // The reload made its own result the unmodified state, so undoing it sets the flag, although
    // the earlier text had been marked unmodified too.
    EXPECT_TRUE(text.Modified());
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(text.FileBytes(), "one\ntwo\nthree\nfour\nfive\n");
}

TEST(Reload, ARemovedLineTakesItsMarkAlong)
{
    MemoText text;
    text.LoadFromBytes("a\nb\nc");
    text.GetBookmarks().Set(5, {1, 0});
    ASSERT_TRUE(text.ReloadFromBytes("a\nc"));
    // The bookmark vanishes with b and does not slide onto c, which now has the index 1.
    EXPECT_FALSE(text.GetBookmarks().Find(5).has_value());
}

TEST(Reload, RandomTextsReloadAndUndoByteForByte)
{
    std::mt19937 random(1234);
    // A CR piece may land right before an LF piece, and the two are then read as one break. Zero
    // pieces give an empty text.
    const std::string pieces[] = {"a", "b", "", "\n", "\r\n", "\r"};
    const auto randomText = [&] {
        std::string bytes;
        for (int piece = random() % 12; piece > 0; --piece)
            bytes += pieces[random() % 6];
        return bytes;
    };
    for (int round = 0; round < 500; ++round) {
        const std::string before = randomText();
        const std::string after = randomText();
        MemoText text;
        text.LoadFromBytes(before);
        ASSERT_TRUE(text.ReloadFromBytes(after));
        ASSERT_EQ(text.FileBytes(), after) << "from " << testing::PrintToString(before);
        // Not asserted, because both random texts can be equal, and such a reload may leave no
        // step to undo or redo.
        if (text.Undo()) {
            ASSERT_EQ(text.FileBytes(), before) << "to " << testing::PrintToString(after);
        }
        if (text.Redo()) {
            ASSERT_EQ(text.FileBytes(), after);
        }
    }
}

}  // namespace
