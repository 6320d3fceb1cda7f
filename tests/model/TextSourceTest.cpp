/*
 * Runs a TTextSource through loading, caret lookups, searches, block edits and encodings and
 * checks the state each leaves behind. Every test builds its own source, fills it from bytes or by
 * pasting, sets the caret or a selection where the call needs one, and reads the outcome back
 * through the text, the caret or the saved bytes. Caret positions count lines and columns from 0,
 * while the line dialog and the instance searches count lines from 1.
 */
#include "model/TextSource.h"

#include "platform/memo/MemoryClipboard.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

void Load(TTextSource& source, const std::string& text)
{
    source.LoadFromBytes(text);
}

struct TNameCase {
    const char* Line;
    TextPosition Caret;
    std::string Expected;
};

TEST(TextSource, FileNameAtCursorTakesPathsWholeAndStopsAtOtherDelimiters)
{
    // The first caret stands inside Designs and the second on the slash, yet the whole path comes
    // back: colon, backslash, slash and dot do not end a name here. Blanks, quotes and brackets
    // do, so foo(bar) gives foo at column 1 and bar at column 5.
    const TNameCase cases[] = {
        {"  C:\\Designs\\top.vhd  ", {0, 8}, "C:\\Designs\\top.vhd"},
        {"include \"lib/pkg.vhd\";", {0, 12}, "lib/pkg.vhd"},
        {"foo(bar)", {0, 1}, "foo"},
        {"foo(bar)", {0, 5}, "bar"},
        {"   ", {0, 1}, ""},
    };
    for (const TNameCase& test : cases) {
        TTextSource source;
        Load(source, test.Line);
        source.SetCaretPos(test.Caret);
        EXPECT_EQ(source.FileNameAtCursor(), test.Expected) << test.Line;
        EXPECT_EQ(source.Delimeters(), TTextSource::TextDelimiters);
    }
}

TEST(TextSource, FileNameAtCursorTakesASelectionOfOneLine)
{
    TTextSource source;
    Load(source, "  a b.txt \nnext\nthird");
    // A selection that ends at column 0 of the next line still counts as one line. The outer
    // blanks are trimmed and the inner one stays.
    source.Select({0, 0}, {1, 0});
    EXPECT_EQ(source.FileNameAtCursor(), "a b.txt");
    source.Select({0, 3}, {2, 2});
    source.SetCaretPos({2, 2});
    EXPECT_EQ(source.FileNameAtCursor(), "third") << "a selection over lines counts as none";
    // A name is cut at 255 characters, so 300 letters do not come back whole.
    Load(source, std::string(300, 'n'));
    EXPECT_EQ(source.FileNameAtCursor().size(), 255u);
}

TEST(TextSource, GotoLineWithDialogAsksUntilALineExists)
{
    TTextSource source;
    Load(source, "0\n1\n2\n3 four");
    source.SetCaretPos({1, 1});
    std::deque<std::optional<std::string>> answers = {"9", "x", "-5"};
    std::vector<int32_t> shown;
    source.GotoLineWithDialog([&](int32_t line) {
        shown.push_back(line);
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    });
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 9, 9}));
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 1})) << "a number below 1 counts as 1";

    // No answer means the dialog was cancelled, and the caret must stay.
    source.GotoLineWithDialog([](int32_t) { return std::nullopt; });
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 1}));
    EXPECT_FALSE(source.GotoLine(4));
    EXPECT_TRUE(source.GotoLine(3));
}

TEST(TextSource, InstancesAreListedOncePerLine)
{
    TTextSource source;
    std::string text;
    for (int line = 1; line <= 45; ++line)
        text += line == 3 ? "end end\n" : line == 40 ? "the END\n" : "x\n";
    Load(source, text);
    std::vector<int32_t> lines;
    for (int32_t line = source.FindFirstInstance("end", false, false, false); line != -1;
         line = source.FindNextInstance())
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<int32_t>{3, 40}));
    EXPECT_EQ(source.FindFirstInstance("end", true, false, false), 3);
    EXPECT_EQ(source.FindNextInstance(), -1);
    // The flags after the text are, in order, match case, pattern and whole word. The last search
    // fails because en occurs only inside end.
    EXPECT_EQ(source.FindFirstInstance("e.d$", false, true, false), 3);
    EXPECT_EQ(source.FindFirstInstance("en", false, false, true), -1);
}

TEST(TextSource, BlockEditsAndEnterLeaveTheOptionsAsTheyWere)
{
    TTextSource source;
    Load(source, "a\nb");
    TStringsOptions options;
    options.Include(soLimitEOL);
    source.SetOptions(options);
    source.SetBlockIndent(2);
    source.Select({0, 0}, {1, 1});
    source.IndentTextBlock();
    source.QuoteSelected();
    source.UnindentTextBlock();
    source.InsertTab();
    source.SetCaretPos({1, 3});
    source.InsertReturn();
    EXPECT_EQ(source.Options(), options);
    EXPECT_EQ(source.Text().LineCount(), 3);
}

TEST(TextSource, LinesOutsideTheTextAreEmptyAndUnchanged)
{
    TTextSource source;
    Load(source, "one\ntwo");
    source.SetLine(2, "three");
    source.SetLine(-1, "none");
    source.SetLine(1, "2");
    EXPECT_EQ(source.GetLine(1), "2");
    EXPECT_EQ(source.GetLine(2), "");
    EXPECT_EQ(source.Text().LineCount(), 2);
}

}  // namespace

namespace {

struct TEncodingCase {
    const char* Name;
    std::string Bytes;
    TTextEncoding Encoding;
    std::string FirstLine;
};

TEST(TextSource, AFileIsReadInTheEncodingOfItsBytesAndSavedAsItWas)
{
    // Bytes that are valid UTF-8 throughout are read as such, and one bad sequence makes the whole
    // file Latin-1, even behind a mark, which then stays in the first line as three characters.
    // That literal is split before the a, which would otherwise be taken as another hex digit of
    // the escape.
    const TEncodingCase files[] = {
        {"ASCII", "entity top is\r\nend;\r\n", TTextEncoding::Utf8, "entity top is"},
        {"UTF-8", "-- caf\xC3\xA9 \xE2\x86\x92 \xE6\xB8\xA9\n", TTextEncoding::Utf8, "-- caf\xC3\xA9 \xE2\x86\x92 \xE6\xB8\xA9"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF-- x\nend\n", TTextEncoding::Utf8, "-- x"},
        {"Latin-1", "-- caf\xE9\n", TTextEncoding::Latin1, "-- caf\xE9"},
        {"invalid UTF-8", "\xEF\xBB\xBF" "a\xC3\x28\xFF\r\n\xE2\x86", TTextEncoding::Latin1, "\xEF\xBB\xBF" "a\xC3\x28\xFF"},
    };
    for (const TEncodingCase& file : files) {
        SCOPED_TRACE(file.Name);
        TTextSource source;
        source.LoadFromBytes(file.Bytes);
        EXPECT_EQ(source.Encoding(), file.Encoding);
        EXPECT_EQ(source.GetLine(0), file.FirstLine);
        EXPECT_EQ(source.SaveToBytes(), file.Bytes);
    }
}

TEST(TextSource, ANewDocumentIsUtf8AndAnEncodingCanBeChosen)
{
    TTextSource source;
    EXPECT_EQ(source.Encoding(), TTextEncoding::Utf8);
    MemoryClipboard clipboard;
    clipboard.SetContent({"\xE2\x86\x92\xC2\xB5\xE6\xB8\xA9\xC3\xA9", false, TTextEncoding::Utf8});  // →µ温é
    source.SetClipboard(clipboard);
    source.Paste();
    EXPECT_EQ(source.SaveToBytes(), "\xE2\x86\x92\xC2\xB5\xE6\xB8\xA9\xC3\xA9\n");

    // The bytes are valid UTF-8, so only the encoding passed in makes this Latin-1, with five
    // characters in place of four.
    source.LoadFromBytes("caf\xC3\xA9\n", TTextEncoding::Latin1);
    EXPECT_EQ(source.Encoding(), TTextEncoding::Latin1);
    source.SetCaretPos({0, 5});
    EXPECT_EQ(source.CaretColumn(), 5);  // two Latin-1 characters
    EXPECT_EQ(source.SaveToBytes(), "caf\xC3\xA9\n");
}

}  // namespace
