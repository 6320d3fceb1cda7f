/*
 * Drives one source through 1500 random steps that mix edits, selections, caret moves and changes
 * of options and insert mode. After each step it checks that the text has a line and that the
 * caret is not negative. Then it undoes everything and compares with the starting text, and redoes
 * everything and compares with the text the steps had produced. The random numbers come from the
 * test's seed, so a failing run can be repeated.
 */
#include "MemoEditSupport.h"

#include <random>

namespace {

// Seeded random runs of every editing operation under changing options:
// nothing may break the store, and undoing everything must give back the
// starting text while redoing everything gives back the final one.
class RandomEdits : public MemoEditTest, public ::testing::WithParamInterface<unsigned> {
protected:
    std::mt19937 random{GetParam()};

    // Gives 0 to count - 1, so count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // Reaches up to two lines behind the last one and up to column 13, so positions outside the
    // text are tried on purpose. The braces fix the order of the two draws: line first, then
    // column.
    TextPosition AnyPosition()
    {
        return {Pick(source.Text().LineCount() + 2), Pick(14)};
    }

    // Sets each option with even odds. The loop relies on the enumerators from soAutoIndent to
    // soOptimalFill being consecutive; one added outside that range would not be drawn.
    TStringsOptions AnyOptions()
    {
        TStringsOptions options;
        for (int option = soAutoIndent; option <= soOptimalFill; ++option)
            options.Set(static_cast<TStringsOption>(option), Pick(2) == 1);
        return options;
    }
};

TEST_P(RandomEdits, UndoAllRestoresTheStartAndRedoAllTheEnd)
{
    const std::string start = "begin\n  x := foo(bar);\n\tif y then\n\n    z\nend";
    Load(start, {1, 3}, {soGroupUndo});
    // Far more than the 1500 steps can need: if early steps fell out of the history, undoing could
    // not get back to the starting text.
    source.SetUndoLimit(100000);
    // Gives Paste a text with a line break to insert even before the first Copy or Cut.
    clipboard.SetForeignText("p\r\nq");
    const std::vector<Operation> operations{
        [](TMemoSource& s) { s.InsertChar('a'); },
        [](TMemoSource& s) { s.InsertChar(' '); },
        [](TMemoSource& s) { s.InsertReturn(); },
        [](TMemoSource& s) { s.InsertLine(); },
        [](TMemoSource& s) { s.InsertTab(); },
        [](TMemoSource& s) { s.InsertShiftTab(); },
        [](TMemoSource& s) { s.InsertText("u\tv\nw"); },
        [](TMemoSource& s) { s.DeleteCharacter(); },
        [](TMemoSource& s) { s.DeleteCharacterToLeft(); },
        [](TMemoSource& s) { s.DeleteLine(); },
        [](TMemoSource& s) { s.DeleteToEndOfLine(); },
        [](TMemoSource& s) { s.DeleteToEndOfWord(); },
        [](TMemoSource& s) { s.DeleteToBeginningOfWord(); },
        [](TMemoSource& s) { s.Clear(); },
        [](TMemoSource& s) { s.DuplicateSelected(); },
        [](TMemoSource& s) { s.QuoteSelected(); },
        [](TMemoSource& s) { s.IndentTextBlock(); },
        [](TMemoSource& s) { s.UnindentTextBlock(); },
        [](TMemoSource& s) { s.SetSelectedToUpperCase(); },
        [](TMemoSource& s) { s.SetWordToLowerCase(); },
        [](TMemoSource& s) { s.Copy(); },
        [](TMemoSource& s) { s.Cut(); },
        [](TMemoSource& s) { s.Paste(); },
        [](TMemoSource& s) { s.SelectWord(); },
        [](TMemoSource& s) { s.SelectLine(); },
    };
    for (int step = 0; step < 1500; ++step) {
        // Four of the six values change options, selection or caret; the other two reach the
        // default, so about a third of the steps, some 500, run an entry of the list.
        switch (Pick(6)) {
        case 0:
            source.SetOptions(AnyOptions());
            // Insert mode is on in two of three draws, so overwriting gets tested without
            // dominating the run.
            TMemoSource::SetInsertMode(Pick(3) != 0);
            break;
        case 1:
            source.Select(AnyPosition(), AnyPosition(), Pick(2) ? stStream : stColumn);
            break;
        case 2:
            source.ExtendSelection(static_cast<TCaretMove>(Pick(14)), Pick(2) ? stStream : stColumn);
            break;
        case 3:
            source.SetCaretPos(AnyPosition());
            break;
        default:
            operations[static_cast<std::size_t>(Pick(static_cast<int>(operations.size())))](source);
        }
        // Checked after every step, so a failure stops the run at the step that caused it.
        ASSERT_GE(source.Text().LineCount(), 1);
        ASSERT_GE(source.CaretLine(), 0);
        ASSERT_GE(source.CaretColumn(), 0);
    }
    // Taken before undoing starts, as this is the text that redoing has to reach.
    const std::string end = Contents(source);
    // Asks the source instead of counting steps, because many steps change nothing and grouped
    // undo may take back several at once.
    while (source.CanUndo())
        source.Undo();
    EXPECT_EQ(Contents(source), start);
    while (source.CanRedo())
        source.Redo();
    EXPECT_EQ(Contents(source), end);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, ::testing::Values(1u, 7u, 42u, 2024u));

}  // namespace
