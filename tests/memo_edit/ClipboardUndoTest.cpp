/*
 * Checks the clipboard, undo and redo, change notifications, read-only text, bookmarks and line
 * states of the memo source. The clipboard tests follow text from a selection to the clipboard and
 * back, where a flag tells column blocks from plain text. The undo tests compare not only the text
 * but also the caret and selection that belong to each step. State changes are collected by a
 * handler that records the flags of each event. The last test uses a subclass to see which
 * overridable operations the left moves go through.
 */
#include "MemoEditSupport.h"

#include <stdexcept>

namespace {

TEST_F(MemoEditTest, CopyPutsStreamTextOnTheClipboard)
{
    Load("one\ntwo", {0, 1});
    source.Copy();
    // Without a selection, copying leaves the clipboard alone.
    EXPECT_FALSE(clipboard.HasText());
    source.Select({0, 1}, {1, 2});
    source.Copy();
    // On the clipboard lines end in CR LF, whatever Contents uses to join them.
    EXPECT_EQ(clipboard.Content().text, "ne\r\ntw");
    EXPECT_FALSE(clipboard.Content().columnBlock);
    EXPECT_EQ(Contents(source), "one\ntwo");
}

TEST_F(MemoEditTest, ColumnBlockPastesBackAsABlock)
{
    Load("abcd\nefgh\nij", {}, {soOverwriteBlocks});
    source.Select({0, 1}, {1, 3}, stColumn);
    source.Copy();
    EXPECT_EQ(clipboard.Content().text, "bc\r\nfg");
    EXPECT_TRUE(clipboard.Content().columnBlock);
    source.SetCaretPos({1, 4});
    // With soOverwriteBlocks a selection still in place would be replaced by the paste.
    source.ClearSelection();
    source.Paste();
    // Each row of the block goes to column 4 of its own line, so "ij" is first filled up with two
    // blanks. The caret ends behind the last row, at 4 + 2 = 6.
    EXPECT_EQ(Contents(source), "abcd\nefghbc\nij  fg");
    EXPECT_EQ(source.CaretPos(), (TextPosition{2, 6}));
}

TEST_F(MemoEditTest, ABlockPastedOverAColumnSelectionGoesWhereTheBlockWas)
{
    // Whichever corner the caret is at, the block that replaces the selection fills the same cells.
    const std::pair<TextPosition, TextPosition> corners[] = {
        {{0, 1}, {2, 3}}, {{2, 3}, {0, 1}}, {{0, 3}, {2, 1}}, {{2, 1}, {0, 3}}};
    for (const auto& [anchor, head] : corners) {
        Load("abcd\nefgh\nijkl", {}, {soOverwriteBlocks});
        source.Select(anchor, head, stColumn);
        source.Copy();
        source.Paste();
        EXPECT_EQ(Contents(source), "abcd\nefgh\nijkl") << "caret at " << head.line << ":" << head.column;
        // The caret ends at the lower right corner of the block, whichever corner it started from.
        EXPECT_EQ(source.CaretPos(), (TextPosition{2, 3}));
    }
}

TEST_F(MemoEditTest, ForeignClipboardTextPastesAsAStream)
{
    Load("abcd\nefgh", {});
    source.Select({0, 1}, {1, 3}, stColumn);
    source.Copy();
    // The characters are the same as those copied, but the column mark is gone, so the line break
    // splits the line and "fg" starts a new one.
    clipboard.SetForeignText("bc\r\nfg");
    source.SetCaretPos({1, 4});
    source.ClearSelection();
    source.Paste();
    EXPECT_EQ(Contents(source), "abcd\nefghbc\nfg");
    EXPECT_EQ(source.CaretPos(), (TextPosition{2, 2}));
}

TEST_F(MemoEditTest, PasteOverwritesTheBlockAndClearsTheSelection)
{
    Load("one two three", {}, {soOverwriteBlocks});
    clipboard.SetForeignText("2");
    source.Select({0, 4}, {0, 7});
    source.Paste();
    EXPECT_EQ(Contents(source), "one 2 three");
    EXPECT_FALSE(source.HasSelection());
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 5}));
}

TEST_F(MemoEditTest, PasteKeepsAPersistentBlock)
{
    Load("one two", {}, {soOverwriteBlocks, soPersistentBlocks});
    clipboard.SetForeignText("X");
    source.Select({0, 0}, {0, 3});
    source.SetCaretPos({0, 7});
    source.Paste();
    // soPersistentBlocks wins over soOverwriteBlocks: the text goes in at the caret and "one"
    // stays selected.
    EXPECT_EQ(Contents(source), "one twoX");
    ExpectSelection({0, 0}, {0, 3});
}

TEST_F(MemoEditTest, PasteNeedsClipboardText)
{
    Load("one", {});
    source.Select({0, 0}, {0, 3});
    source.Copy();
    EXPECT_TRUE(source.CanPaste());
    // Clears the clipboard; it is not a query.
    clipboard.Empty();
    EXPECT_FALSE(source.CanPaste());
    source.Paste();
    EXPECT_EQ(Contents(source), "one");
}

TEST_F(MemoEditTest, CutIsOneUndoStep)
{
    Load("one\ntwo\nthree", {});
    source.Select({0, 1}, {2, 2});
    source.Cut();
    EXPECT_EQ(clipboard.Content().text, "ne\r\ntwo\r\nth");
    // What is left is "o" from the first line joined to "ree" from the third.
    EXPECT_EQ(Contents(source), "oree");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 1}));
    source.Undo();
    EXPECT_EQ(Contents(source), "one\ntwo\nthree");
    ExpectSelection({0, 1}, {2, 2});
    EXPECT_EQ(source.CaretPos(), (TextPosition{2, 2}));
    EXPECT_FALSE(source.CanUndo());
}

TEST_F(MemoEditTest, UndoAndRedoRestoreTheCaretOfACompoundEdit)
{
    Load("    if x then y", {0, 13}, {soAutoIndent, soOverwriteBlocks});
    source.InsertReturn();
    // The return breaks the line at column 13, drops the blank before "y" and adds the four blanks
    // of the indent. These changes form one step, which Undo takes back whole.
    ASSERT_EQ(Contents(source), "    if x then\n    y");
    source.SetCaretPos({0, 0});
    source.Undo();
    EXPECT_EQ(Contents(source), "    if x then y");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 13}));
    EXPECT_TRUE(source.CanRedo());
    source.Redo();
    EXPECT_EQ(Contents(source), "    if x then\n    y");
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 4}));
}

TEST_F(MemoEditTest, AnOutsideEditInAnUndoStepIsUndoneWithTheCaret)
{
    Load("alpha\nbeta\ngamma", {}, {soGroupUndo});
    // Gives the history an earlier step and marks the text as modified before the handler is set.
    source.InsertChar('x');
    source.Select({1, 1}, {2, 3});
    std::vector<uint32_t> states;
    source.Text().Events().SetHandler([&](uint32_t state) { states.push_back(state); });
    {
        // Edits made directly on the text join one undo step while this object lives. It also
        // holds back events until the end of its scope, which is why the inner check expects none
        // yet.
        TMemoSource::UndoStep step(source);
        source.Text().ReplaceLine(0, "ALPHA");
        source.Text().InsertLine(1, "new");
        source.Text().DeleteText({3, 0}, {3, 2});
        source.ClearSelection();
        source.SetCaretPos({0, 0});
        EXPECT_TRUE(states.empty());
    }
    // One event for three edits. It lacks msModifiedChanged because the typed "x" had already
    // modified the text.
    EXPECT_EQ(states, std::vector<uint32_t>{msCaretMoved});
    source.Text().Events().SetHandler({});
    ASSERT_EQ(Contents(source), "ALPHA\nnew\nbeta\nmma");
    source.Undo();
    EXPECT_EQ(Contents(source), "xalpha\nbeta\ngamma");
    EXPECT_EQ(source.CaretPos(), (TextPosition{2, 3}));
    // Caret and selection return to their state at the start of the step, although both were
    // changed inside it.
    ExpectSelection({1, 1}, {2, 3});
    source.Redo();
    EXPECT_EQ(Contents(source), "ALPHA\nnew\nbeta\nmma");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 0}));
    EXPECT_FALSE(source.HasSelection());
    source.Undo();
    source.Undo();
    EXPECT_EQ(Contents(source), "alpha\nbeta\ngamma");
    EXPECT_FALSE(source.CanUndo());
}

TEST_F(MemoEditTest, GroupUndoTakesBackTheTypedRun)
{
    Load("", {}, {soGroupUndo});
    for (char c : std::string("abc"))
        source.InsertChar(c);
    // A caret move ends the typed run, so "X" becomes a step of its own and "abc" remains one.
    source.MoveCaret(TCaretMove::LineBegin);
    source.InsertChar('X');
    source.Undo();
    EXPECT_EQ(Contents(source), "abc");
    source.Undo();
    EXPECT_EQ(Contents(source), "");
    EXPECT_FALSE(source.CanUndo());
}

TEST_F(MemoEditTest, WithoutGroupUndoEachCharacterIsAStep)
{
    Load("", {}, {});
    for (char c : std::string("abc"))
        source.InsertChar(c);
    source.Undo();
    EXPECT_EQ(Contents(source), "ab");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 2}));
}

TEST_F(MemoEditTest, EachOperationRaisesItsStateOnce)
{
    Load("one", {0, 3});
    std::vector<uint32_t> states;
    source.Text().Events().SetHandler([&](uint32_t state) { states.push_back(state); });
    source.InsertText("a\nb\nc");
    EXPECT_EQ(states, std::vector<uint32_t>{msCaretMoved | msModifiedChanged});
    source.InsertTab();
    source.MoveCaret(TCaretMove::FileBegin);
    source.MoveCaret(TCaretMove::FileBegin);
    // The tab raises only msCaretMoved, as the text is already modified, and the second move to
    // the file start changes nothing and raises nothing.
    EXPECT_EQ(states, (std::vector<uint32_t>{msCaretMoved | msModifiedChanged, msCaretMoved, msCaretMoved}));
    // The handler refers to a local vector, while the source belongs to the fixture and outlives
    // it.
    source.Text().Events().SetHandler({});
}

TEST_F(MemoEditTest, ReadOnlyTextRefusesEditsButMoves)
{
    Load("one\ntwo", {0, 1});
    source.SetReadOnly(true);
    source.Select({0, 0}, {0, 2});
    // Cut stands before Paste so that the clipboard holds text by then, and the refusal is due to
    // the read-only state alone.
    const std::vector<Operation> edits{
        [](TMemoSource& s) { s.InsertChar('x'); }, [](TMemoSource& s) { s.InsertReturn(); },
        [](TMemoSource& s) { s.DeleteCharacter(); }, [](TMemoSource& s) { s.DeleteCharacterToLeft(); },
        [](TMemoSource& s) { s.DeleteLine(); }, [](TMemoSource& s) { s.InsertTab(); },
        [](TMemoSource& s) { s.QuoteSelected(); }, [](TMemoSource& s) { s.SetSelectedToUpperCase(); },
        [](TMemoSource& s) { s.Cut(); }, [](TMemoSource& s) { s.Paste(); }};
    for (const Operation& edit : edits) {
        edit(source);
        EXPECT_EQ(Contents(source), "one\ntwo");
        EXPECT_EQ(source.CaretPos(), (TextPosition{0, 2}));
    }
    // Cut still copies "on", though it removes nothing.
    EXPECT_EQ(clipboard.Content().text, "on");
    source.MoveCaret(TCaretMove::Down);
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 2}));
}

TEST_F(MemoEditTest, BookmarksMoveWithTheirLines)
{
    Load("a\nb\nc\nd", {2, 1});
    source.SetBookmark(3);
    source.SetCaretPos({0, 0});
    source.InsertText("x\ny\n");
    source.GotoBookmark(3);
    EXPECT_EQ(source.CaretPos(), (TextPosition{4, 1}));
    source.SetCaretPos({1, 0});
    // Setting a number again moves that bookmark. Once removed, going to it leaves the caret where
    // it is.
    source.SetBookmark(3);
    source.SetCaretPos({5, 1});
    source.GotoBookmark(3);
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 0}));
    source.RemoveBookmark(3);
    source.SetCaretPos({5, 1});
    source.GotoBookmark(3);
    EXPECT_EQ(source.CaretPos(), (TextPosition{5, 1}));
}

TEST_F(MemoEditTest, LoadingPutsTheCaretAtTheStart)
{
    Load("one\ntwo", {});
    source.Select({0, 1}, {1, 2});
    source.Text().LoadFromBytes("new");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 0}));
    EXPECT_FALSE(source.HasSelection());
}

TEST_F(MemoEditTest, InvalidTabStopsRaiseAndKeepTheRack)
{
    source.SetTabStops("3");
    // Tab stops must ascend. A refused list leaves the old one in force, so the tab below still
    // goes to column 3.
    EXPECT_THROW(source.SetTabStops("5,2"), std::invalid_argument);
    EXPECT_EQ(source.TabStops(), "3");
    Load("", {0, 0});
    source.InsertTab();
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 3}));
}

}  // namespace

namespace {

TEST_F(MemoEditTest, LineStatesMoveWithEditsAndVanishWithTheirLine)
{
    Load("a\nb\nc\nd", {0, 1}, {});
    LineStates& states = source.Text().GetLineStates();
    states.SetMark(2, 0);
    states.SetStyle(2, 1);
    source.InsertReturn();
    EXPECT_FALSE(states.HasMark(2, 0));
    EXPECT_TRUE(states.HasMark(3, 0));
    EXPECT_EQ(states.Style(3), 1);
    source.SetCaretPos({3, 0});
    source.DeleteLine();
    // The states are deleted with their line and do not pass to a neighbour; -1 means that no line
    // has the mark.
    EXPECT_EQ(states.FirstLineWithMark(0), -1);
}

// A storage subclass that replaces the left move and its extension, as the
// server's text source does.
class LeftCountingSource : public TMemoSource {
public:
    int moves = 0;
    int extensions = 0;

    void MoveCursorLeft() override
    {
        ++moves;
        TMemoSource::MoveCursorLeft();
    }
    void ExtendSelectionLeftOneCharacter() override
    {
        ++extensions;
        TMemoSource::ExtendSelectionLeftOneCharacter();
    }
};

TEST(MemoSourceSubclass, LeftMovesGoThroughTheReplaceableOperations)
{
    LeftCountingSource source;
    source.Text().LoadFromBytes("abc");
    source.SetCaretPos({0, 3});
    source.MoveCaret(TCaretMove::Left);
    source.ExtendSelection(TCaretMove::Left, stStream);
    source.ExtendSelection(TCaretMove::Left, stColumn);
    // Three left steps take the caret from 3 to 0, yet each counter shows one. Extending a stream
    // selection does not go through MoveCursorLeft, and extending a column selection goes through
    // neither override.
    EXPECT_EQ(source.moves, 1);
    EXPECT_EQ(source.extensions, 1);
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 0}));
}

}  // namespace
