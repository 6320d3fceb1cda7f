#include "MemoEditSupport.h"

#include "platform/memo/Characters.h"
#include "platform/memo/TabRack.h"

namespace {

// "café → 温度" in UTF-8: c a f é(2) ' ' →(3) ' ' 温(3) 度(3).
const std::string kLine = "caf\xC3\xA9 \xE2\x86\x92 \xE6\xB8\xA9\xE5\xBA\xA6";
// e with a combining acute accent, then x.
const std::string kCombined = "e\xCC\x81x";

TEST(CharactersTest, StepsOverWholeCharacters)
{
    const TCharacters utf8(TTextEncoding::Utf8);
    struct Case {
        std::string text;
        int32_t column;
        int32_t next;
        int32_t previous;
        int32_t start;
        int32_t cells;
    };
    const Case cases[] = {
        {kLine, 3, 5, 2, 3, 1},            // é
        {kLine, 4, 5, 3, 3, 1},            // inside é
        {kLine, 6, 9, 5, 6, 1},            // →
        {kLine, 10, 13, 9, 10, 2},         // 温 is wide
        {kLine, 16, 17, 13, 16, 1},        // beyond the end
        {kCombined, 0, 3, 0, 0, 1},        // the mark goes with its base
        {kCombined, 1, 3, 0, 0, 1},
        {kCombined, 3, 4, 0, 3, 1},
        {"a\xE9z", 1, 2, 0, 1, 1},         // a stray byte is a character
        {"a\xE9z", 2, 3, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.column));
        EXPECT_EQ(utf8.Next(c.text, c.column), c.next);
        EXPECT_EQ(utf8.Previous(c.text, c.column), c.previous);
        EXPECT_EQ(utf8.StartOf(c.text, c.column), c.start);
        EXPECT_EQ(utf8.CellsAt(c.text, c.column), c.cells);
    }
    EXPECT_EQ(utf8.CountBefore(kLine, 16), 9);
    EXPECT_EQ(utf8.CountBefore(kLine, 18), 11);
    const TCharacters latin1;
    EXPECT_EQ(latin1.Next(kLine, 3), 4);
    EXPECT_EQ(latin1.Previous(kLine, 5), 4);
    EXPECT_EQ(latin1.CountBefore(kLine, 16), 16);
}

TEST(CharactersTest, ChangesCaseBeyondAscii)
{
    const TCharacters utf8(TTextEncoding::Utf8);
    EXPECT_EQ(utf8.CaseChanged("\xC3\xA9ric \xCE\xB4", true), "\xC3\x89RIC \xCE\x94");  // éric δ
    EXPECT_EQ(utf8.CaseChanged("\xC3\x89RIC", false), "\xC3\xA9ric");
    EXPECT_EQ(TCharacters().CaseChanged("\xE9ric", true), "\xC9RIC");
}

TEST(CharactersTest, TheTabRackCountsCellsOfCharacters)
{
    TTabRack tabs;
    tabs.SetTabStops("8");
    tabs.SetCharacters(TCharacters(TTextEncoding::Utf8));
    // Cells: c a f é ' ' → ' ' 温温 度度
    EXPECT_EQ(tabs.VisualColumn(kLine, 5), 4);
    EXPECT_EQ(tabs.VisualColumn(kLine, 13), 9);
    EXPECT_EQ(tabs.VisualColumn(kLine, 16), 11);
    EXPECT_EQ(tabs.ColumnAt(kLine, 4), 5);
    EXPECT_EQ(tabs.ColumnAt(kLine, 9), 13);
    // Inside a wide character the caret goes before it.
    EXPECT_EQ(tabs.CaretColumnAt(kLine, 8, false), 10);
    EXPECT_EQ(tabs.CaretColumnAt(kLine, 10, false), 13);
    EXPECT_EQ(tabs.VisualColumn("\xE6\xB8\xA9\tx", 4), 8);  // a tab after a wide character
}

class Utf8Edit : public MemoEditTest {
protected:
    void LoadUtf8(const std::string& text, TextPosition caret = {}, TStringsOptions options = {})
    {
        source.SetEncoding(TTextEncoding::Utf8);
        Load(text, caret, options);
    }
};

TEST_F(Utf8Edit, TheCaretMovesAndDeletesWholeCharacters)
{
    LoadUtf8(kLine, {0, 3});
    source.MoveCaret(TCaretMove::Right);
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 5}));
    source.MoveCaret(TCaretMove::Right);
    source.MoveCaret(TCaretMove::Right);
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 9}));
    source.MoveCaret(TCaretMove::Left);
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 6}));
    source.DeleteCharacter();
    EXPECT_EQ(Contents(source), "caf\xC3\xA9  \xE6\xB8\xA9\xE5\xBA\xA6");
    source.SetCaretPos({0, 10});
    source.DeleteCharacterToLeft();
    EXPECT_EQ(Contents(source), "caf\xC3\xA9  \xE5\xBA\xA6");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 7}));
    // A position inside a character is taken to its start.
    source.SetCaretPos({0, 4});
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 3}));
}

TEST_F(Utf8Edit, UpAndDownKeepTheCellOverWideCharacters)
{
    LoadUtf8("\xE6\xB8\xA9\xE5\xBA\xA6x\nabcde", {1, 4});
    source.MoveCaret(TCaretMove::Up);
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 6}));  // cell 4 is behind 温度
    source.MoveCaret(TCaretMove::Down);
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 4}));
}

TEST_F(Utf8Edit, SelectionsHoldWholeCharacters)
{
    LoadUtf8("-- caf\xC3\xA9 d\xC3\xA9lai", {0, 10});
    source.SelectWord();
    EXPECT_EQ(source.SelectedText(), "d\xC3\xA9lai");
    source.SetCaretPos({0, 3});
    source.ExtendSelection(TCaretMove::Right, stStream);
    source.ExtendSelection(TCaretMove::Right, stStream);
    source.ExtendSelection(TCaretMove::Right, stStream);
    source.ExtendSelection(TCaretMove::Right, stStream);
    EXPECT_EQ(source.SelectedText(), "caf\xC3\xA9");
    source.SetSelectedToUpperCase();
    EXPECT_EQ(Contents(source), "-- CAF\xC3\x89 d\xC3\xA9lai");
}

TEST_F(Utf8Edit, AColumnBlockTakesTheCharactersInItsCells)
{
    // Cells 1 and 2 hold 温 on line 0, b and c on line 1.
    LoadUtf8("a\xE6\xB8\xA9z\nabcd", {0, 1});
    source.ExtendSelection(TCaretMove::Down, stColumn);
    source.ExtendSelection(TCaretMove::Right, stColumn);
    source.ExtendSelection(TCaretMove::Right, stColumn);
    EXPECT_EQ(source.BlockCells().from, 1);
    EXPECT_EQ(source.BlockCells().to, 3);
    EXPECT_EQ(source.SelectedText(), "\xE6\xB8\xA9\r\nbc");
}

TEST_F(Utf8Edit, APastedBlockGoesInAtTheSameCellOnEveryLine)
{
    // é is two bytes, 温 two cells: cell 2 is column 3 on line 0, 2 on line
    // 1, the end of 温 (column 3) on line 2.
    LoadUtf8("a\xC3\xA9z\nabz\n\xE6\xB8\xA9z", {0, 3});
    clipboard.SetContent({"1\r\n2\r\n3", true, TTextEncoding::Utf8});
    source.Paste();
    EXPECT_EQ(Contents(source), "a\xC3\xA9" "1z\nab2z\n\xE6\xB8\xA9" "3z");
}

TEST_F(Utf8Edit, TypingAndOverwritingPutWholeCharacters)
{
    LoadUtf8("ab", {0, 1});
    source.InsertChar("\xE2\x86\x92");
    EXPECT_EQ(Contents(source), "a\xE2\x86\x92" "b");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 4}));
    source.SetCaretPos({0, 1});
    TMemoSource::SetInsertMode(false);
    source.InsertChar('x');
    EXPECT_EQ(Contents(source), "axb");
}

TEST_F(Utf8Edit, PastingRecodesToTheDocumentsEncoding)
{
    const std::string pasted = "\xE2\x86\x92\xC2\xB5\xE6\xB8\xA9\xC3\xA9";  // →µ温é
    LoadUtf8("-- ");
    source.SetCaretPos({0, 3});
    clipboard.SetContent({pasted, false, TTextEncoding::Utf8});
    source.Paste();
    EXPECT_EQ(Contents(source), "-- " + pasted);

    // Latin-1 holds µ and é, not → and 温: such a paste is refused and told.
    source.SetEncoding(TTextEncoding::Latin1);
    Load("caf\xE9", {0, 4});
    uint32_t told = 0;
    source.Text().Events().SetHandler([&](uint32_t state) { told |= state; });
    source.Paste();
    EXPECT_EQ(Contents(source), "caf\xE9");
    EXPECT_TRUE(told & msTextNotEncodable);
    clipboard.SetContent({"\xC2\xB5\xC3\xA9", false, TTextEncoding::Utf8});
    source.Paste();
    EXPECT_EQ(Contents(source), "caf\xE9\xB5\xE9");
    // Copying tells the clipboard the encoding of its text.
    source.SelectAll();
    source.Copy();
    EXPECT_EQ(clipboard.Content().encoding, TTextEncoding::Latin1);
}

}  // namespace
