/*
 * Sends mouse, key, drop and clipboard input to an editor and checks the caret, the selection, the
 * text and the window that result. Most tests go through the Editor helper, which works in
 * character positions; some build Qt events themselves or call TMemoMouse directly. The fixture
 * makes a new editor for each test, but the insert mode and the system clipboard are shared beyond
 * it. The last test maps Qt keys to virtual key codes without any editor.
 */
#include "WidgetSupport.h"

#include "platform/vcl/qt/QtColors.h"
#include "platform/memo/widget/MemoMouse.h"
#include "platform/memo/widget/QtClipboard.h"
#include "platform/vcl/qt/QtMime.h"
#include "platform/memo/widget/VirtualKeyMap.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>

#include <gtest/gtest.h>

using widgettest::Editor;

namespace {

// Saving writes each break as CR LF, so taking out the CRs lets the expected texts use "\n" alone.
// A break that ended the loaded text is not in the result.
std::string Lines(const TMemoSource& source)
{
    std::string text = source.Text().SaveToBytes();
    std::erase(text, '\r');
    return text;
}

// "line 0", "line 1"... each ended by a line break.
std::string NumberedLines(int count)
{
    std::string text;
    for (int line = 0; line < count; ++line)
        text += "line " + std::to_string(line) + "\n";
    return text;
}

class InputTest : public ::testing::Test {
protected:
    Editor editor_;
};

TEST_F(InputTest, ClicksPlaceTheCaretOnTheCellHit)
{
    struct Case {
        const char* text;
        TextPosition target;  // the cell clicked, in characters
        bool cursorOnTabs;
        TextPosition caret;
    };
    // "\tab": the tab takes cells 0 to 3; a hit on cell 3 lies inside it.
    const Case cases[] = {
        {"abc\ndefgh", {1, 3}, false, {1, 3}},
        {"abc", {0, 6}, false, {0, 6}},  // beyond the line end
        {"\tab", {0, 1}, false, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        editor_.setText(c.text);
        editor_.press(c.target);
        editor_.release(c.target);
        EXPECT_EQ(editor_.source().CaretPos(), c.caret);
    }
    // Inside a tab: before it, or with the option to its nearer side.
    editor_.setText("\tab");
    // The rectangle of the tab character spans all four of its cells; only its middle height is
    // used.
    const QRect tab = editor_.memo().CellRect({0, 0});
    for (bool onTabs : {false, true}) {
        TStringsOptions options = editor_.source().Options();
        options.Set(soCursorOnTabs, onTabs);
        editor_.source().SetOptions(options);
        // Boundaries 3 (nearer the tab's end) and 1 (nearer its start).
        const TMemoGeometry& grid = editor_.memo().Geometry();
        // Cell boundary 3 is three cells from the tab's start and one from its end, so with the
        // option the hit goes to column 1. Boundary 1 is nearer the start and gives column 0
        // either way.
        const QPoint nearEnd(grid.XOfCell(3, 0) + 1, tab.center().y());
        const QPoint nearStart(grid.XOfCell(1, 0) + 1, tab.center().y());
        EXPECT_EQ(editor_.memo().PositionAt(nearEnd), (TextPosition{0, onTabs ? 1 : 0})) << onTabs;
        EXPECT_EQ(editor_.memo().PositionAt(nearStart), (TextPosition{0, 0}));
    }
}

TEST_F(InputTest, DraggingSelectsAStreamOrWithAltAColumnBlock)
{
    editor_.setText("abcdef\nghijkl\nmnopqr\n");
    editor_.press({0, 1});
    editor_.dragTo({2, 3});
    editor_.release({2, 3});
    EXPECT_EQ(editor_.source().Selection().Type(), stStream);
    EXPECT_EQ(editor_.source().SelectedText(), "bcdef\r\nghijkl\r\nmno");

    // The same drag with Alt takes columns 1 to 3 of each line instead of the running text between
    // the two points.
    editor_.press({0, 1}, Qt::AltModifier);
    editor_.dragTo({2, 3}, Qt::AltModifier);
    editor_.release({2, 3}, Qt::AltModifier);
    EXPECT_EQ(editor_.source().Selection().Type(), stColumn);
    EXPECT_EQ(editor_.source().SelectedText(), "bc\r\nhi\r\nno");
}

TEST_F(InputTest, AnAltDragBlockIsTheSameCellsOnEveryLineOverTabs)
{
    TDCMemo& memo = editor_.memo();
    memo.SetColor(clWhite);
    memo.SetSelBackColor(clYellow);
    memo.SetTabStops("4");
    // Tabs reach to cell 4: on line 0 from cell 2, on line 2 from cell 1.
    editor_.setText("ab\tcdef\n0123456\na\tz\n");
    editor_.press({2, 3}, Qt::AltModifier);  // cell 5
    editor_.dragTo({0, 2}, Qt::AltModifier);  // the middle of the tab: cell 2, before it
    editor_.release({0, 2}, Qt::AltModifier);
    EXPECT_EQ(editor_.source().SelectedText(), "\tc\r\n234\r\nz");

    const QImage image = editor_.grab();
    const auto background = [&](int32_t line, int32_t cell) {
        // The right half: the caret bar stands at the left edge.
        return image.pixelColor(memo.Geometry().XOfCell(cell + 1, 0) - 2, memo.CellRect({line, 0}).top());
    };
    for (int32_t line = 0; line < 3; ++line)
        for (int32_t cell = 0; cell < 7; ++cell)
            EXPECT_EQ(background(line, cell), cell >= 2 && cell < 5 ? QColor(Qt::yellow) : QColor(Qt::white))
                << line << ":" << cell;

    editor_.key(Qt::Key_Delete);
    EXPECT_EQ(Lines(editor_.source()), "abdef\n0156\na\t");
}

TEST_F(InputTest, AColumnBlockGoesThroughTheSystemClipboardAsABlock)
{
    editor_.setText("abcdef\nghijkl\nmnopqr\n");
    editor_.press({0, 1}, Qt::AltModifier);
    editor_.dragTo({1, 3}, Qt::AltModifier);
    editor_.release({1, 3}, Qt::AltModifier);
    editor_.source().Copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QString("bc\r\nhi"));
    // The plain text alone cannot tell a block from a stream, so this extra format marks it for
    // pasting.
    EXPECT_TRUE(data->hasFormat(kColumnBlockMimeType));

    editor_.source().ClearSelection();
    editor_.source().SetCaretPos({1, 6});
    editor_.source().Paste();
    EXPECT_EQ(Lines(editor_.source()), "abcdef\nghijklbc\nmnopqrhi");

    // Text from elsewhere is a stream. A Latin-1 text takes no character
    // beyond Latin-1 (never a "?" for it); a UTF-8 text takes every one.
    QApplication::clipboard()->setText(QString::fromUtf8("x\xC3\xA9\xD0\x96\r\ny"));
    editor_.source().SetCaretPos({0, 0});
    editor_.source().Paste();
    // One character beyond Latin-1 refuses the whole paste, so the "x" and the e acute stay out
    // too.
    EXPECT_EQ(Lines(editor_.source()), "abcdef\nghijklbc\nmnopqrhi");
    QApplication::clipboard()->setText(QString::fromUtf8("x\xC3\xA9\r\ny"));
    editor_.source().Paste();
    EXPECT_EQ(Lines(editor_.source()), "x\xE9\nyabcdef\nghijklbc\nmnopqrhi");
    // Changing the encoding leaves the bytes as they are: the lone E9 pasted before is still there
    // at the end.
    editor_.source().SetEncoding(TTextEncoding::Utf8);
    QApplication::clipboard()->setText(QString::fromUtf8("\xD0\x96"));
    editor_.source().Paste();
    // The literal is split after \x96 because the "abcdef" behind it would be read as further
    // hexadecimal digits.
    EXPECT_EQ(Lines(editor_.source()), "x\xE9\ny\xD0\x96" "abcdef\nghijklbc\nmnopqrhi");
}

TEST_F(InputTest, DoubleClickSelectsTheWordOrTheLine)
{
    editor_.setText("one two three\nnext\n");
    editor_.doubleClick({0, 5});
    EXPECT_EQ(editor_.source().SelectedText(), "two");
    editor_.memo().SetOptions({moDblClickLine});
    editor_.doubleClick({0, 5});
    // The line is selected together with its break.
    EXPECT_EQ(editor_.source().SelectedText(), "one two three\r\n");
}

TEST_F(InputTest, DroppingTheSelectionElsewhereMovesIt)
{
    editor_.setText("abc XYZ def\n");
    editor_.source().Select({0, 4}, {0, 7});
    // The events only refer to the data, so it has to outlive all three of them, and the test
    // deletes it itself.
    auto* data = new QMimeData;
    data->setText("XYZ");
    // A drop from outside inserts a copy at the cell hit.
    const QPoint at = editor_.memo().CellRect({0, 11}).topLeft() + QPoint(1, 2);
    // Qt sends enter, then move, then drop to a real target, and the events here keep that order.
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor_.memo().viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor_.memo().viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor_.memo().viewport(), &drop);
    // Column 11 is the end of the line, so the copy goes in after "def". The selected "XYZ" stays
    // where it was.
    EXPECT_EQ(Lines(editor_.source()), "abc XYZ defXYZ");
    delete data;
}

TEST_F(InputTest, TypedCharactersGoInAsLatin1AndOthersAreRefused)
{
    editor_.setText("");
    editor_.key(Qt::Key_A, Qt::NoModifier, "a");
    editor_.key(Qt::Key_E, Qt::NoModifier, QString(QChar(0xE9)));
    editor_.key(0, Qt::NoModifier, QString(QChar(0x416)));  // Cyrillic Zhe
    editor_.key(0, Qt::NoModifier, QString::fromUtf8("\xE2\x82\xAC"));  // the euro sign
    editor_.key(Qt::Key_X, Qt::AltModifier, "x");  // Alt makes no character
    // Each accepted character is stored as one byte, so the caret stands at column 2; the three
    // refused keys move neither text nor caret.
    EXPECT_EQ(editor_.source().Text().Line(0), "a\xE9");
    EXPECT_EQ(editor_.source().CaretPos(), (TextPosition{0, 2}));
}

TEST_F(InputTest, KeysRunTheirBindingsAndTabsGoInWhenWanted)
{
    editor_.setText("abc\ndef\n");
    editor_.key(Qt::Key_Right);
    editor_.key(Qt::Key_Down);
    EXPECT_EQ(editor_.source().CaretPos(), (TextPosition{1, 1}));
    editor_.key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(editor_.source().SelectedText(), "ef");

    editor_.memo().SetWantTabs(true);
    editor_.source().ClearSelection();
    editor_.source().SetCaretPos({0, 0});
    editor_.key(Qt::Key_Tab, Qt::NoModifier, "\t");
    // Only the fact that the line changed is checked, not whether a tab or blanks went in. The
    // focus check shows that the key did not move on to another widget.
    EXPECT_NE(editor_.source().Text().Line(0), "abc");
    EXPECT_TRUE(editor_.memo().hasFocus());
}

TEST_F(InputTest, TheTemplateChooserPicksWhatGoesIn)
{
    editor_.setText("pro");
    editor_.source().CodeTemplates().Items() = {{"process", "a process", {"process begin", "end process;"}},
                                                {"procedure", "", {"procedure"}}};
    std::vector<std::string> offered;
    // The chooser gets the templates that fit "pro" and answers with an index into them, so 0
    // picks "process".
    editor_.memo().SetTemplateChooser([&](const std::vector<const TMemoCodeTemplate*>& choices) {
        for (const TMemoCodeTemplate* code : choices)
            offered.push_back(code->Name);
        return 0;
    });
    editor_.source().SetCaretPos({0, 3});
    EXPECT_TRUE(editor_.memo().ShowCodeTemplates());
    EXPECT_EQ(offered, (std::vector<std::string>{"process", "procedure"}));
    // The template's lines take the place of the typed "pro" instead of following it.
    EXPECT_EQ(Lines(editor_.source()), "process begin\nend process;");
}

TEST_F(InputTest, ScrollBarsFollowTheCaretAndMoveTheWindow)
{
    editor_.setText(NumberedLines(500));
    TDCMemo& memo = editor_.memo();
    editor_.source().SetCaretPos({300, 0});
    const TMemoViewport& view = editor_.source().Viewport();
    EXPECT_TRUE(view.ShowsLine(300));
    // The vertical bar counts in lines: its value is the number of the top line.
    EXPECT_EQ(memo.verticalScrollBar()->value(), view.TopLine());
    memo.verticalScrollBar()->setValue(10);
    EXPECT_EQ(view.TopLine(), 10);
    // Going from a cell to its pixels and back must give the same line while the window is
    // scrolled.
    EXPECT_EQ(memo.PositionAt(memo.CellRect({12, 0}).center()).line, 12);

    // The horizontal range reaches the end of the widest line shown, its tabs expanded.
    editor_.setText(std::string(20, '\t') + "x\nshort\n");
    memo.SetTabStops("8");
    editor_.grab();
    // Twenty tabs of eight cells make 160, "x" one more and the range another one beyond it, 162
    // in all. The bar moves the left edge, so the columns already shown are taken off.
    EXPECT_EQ(memo.horizontalScrollBar()->maximum(), 20 * 8 + 2 - view.ColumnsShown());
}

}  // namespace

namespace {

TEST_F(InputTest, ADragHeldBelowTheWindowScrollsOnWhileTheButtonIsDown)
{
    editor_.setText(NumberedLines(200));
    TDCMemo& memo = editor_.memo();
    const TMemoViewport& view = editor_.source().Viewport();
    // A mouse handler of the test's own, fed directly, so that the test itself can call each
    // scrolling step.
    TMemoMouse mouse(memo);
    // The button that caused the event is the left one throughout; buttons tells which are held
    // during it, none of them on release.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, memo.viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        if (type == QEvent::MouseButtonPress)
            mouse.Press(event);
        else if (type == QEvent::MouseMove)
            mouse.Move(event);
        else
            mouse.Release(event);
    };
    send(QEvent::MouseButtonPress, memo.CellRect({2, 1}).center(), Qt::LeftButton);
    send(QEvent::MouseMove, memo.CellRect({3, 1}).center(), Qt::LeftButton);
    EXPECT_FALSE(mouse.AutoScrolls());
    // Four pixels below the window's height is outside it, which is what starts the scrolling; the
    // move before stayed inside.
    send(QEvent::MouseMove, QPoint(memo.CellRect({0, 1}).center().x(), memo.viewport()->height() + 4), Qt::LeftButton);
    EXPECT_TRUE(mouse.AutoScrolls());
    for (int step = 0; step < 3; ++step) {
        const int32_t before = editor_.source().CaretPos().line;
        mouse.AutoScroll();
        EXPECT_GT(editor_.source().CaretPos().line, before);
        // After each step the caret is on the last line shown, so text and selection move on
        // together.
        EXPECT_EQ(view.TopLine() + view.LinesShown() - 1, editor_.source().CaretPos().line);
    }
    EXPECT_EQ(editor_.source().Selection().Anchor(), (TextPosition{2, 1}));
    // It ends at the text's last line, even where the caret may go beyond it.
    TStringsOptions options = editor_.source().Options();
    options.Set(soBeyondFileEnd, true);
    editor_.source().SetOptions(options);
    // 300 steps are more than the 200 lines, so the later ones run against the end and must not
    // move past it.
    for (int step = 0; step < 300; ++step)
        mouse.AutoScroll();
    EXPECT_EQ(editor_.source().CaretPos(), (TextPosition{199, 8}));  // the end of "line 199"
    send(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
    EXPECT_FALSE(mouse.AutoScrolls());
}

TEST_F(InputTest, APressInsideTheSelectionStartsADragUnlessDraggingIsOff)
{
    editor_.setText("abc XYZ def");
    for (bool disabled : {false, true}) {
        SCOPED_TRACE(disabled);
        editor_.memo().SetOptions(disabled ? TMemoOptions{moDisableDrag} : TMemoOptions{});
        editor_.source().Select({0, 4}, {0, 7});
        editor_.press({0, 5});
        // Dragging may start: the selection stays until the button goes up.
        EXPECT_EQ(editor_.source().HasSelection(), !disabled);
        editor_.release({0, 5});
        EXPECT_FALSE(editor_.source().HasSelection());
        EXPECT_EQ(editor_.source().CaretPos(), (TextPosition{0, 5}));
    }
}

TEST_F(InputTest, TheInsertModeReachesEveryEditor)
{
    Editor other;
    std::vector<uint32_t> seen;
    for (TDCMemo* memo : {&editor_.memo(), &other.memo()})
        memo->OnStateChange = [&](TDCMemo&, uint32_t state) { seen.push_back(state & msInsertModeChanged); };
    // The mode is static and shared by all editors. Two changes seen by two editors make four
    // entries, which needs the mode to be on at the start; ending with true leaves it so for other
    // tests.
    TMemoSource::SetInsertMode(false);
    TMemoSource::SetInsertMode(true);
    // The handler records every notification with the other bits masked out, so one without the
    // insert mode bit would add a 0 and fail here.
    EXPECT_EQ(seen, (std::vector<uint32_t>(4, msInsertModeChanged)));
}

}  // namespace

namespace {

TEST(VirtualKeyMapTest, QtKeysBecomeVirtualKeyCodes)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        uint16_t code;
    };
    // The keypad modifier picks a different code for the same Qt key, as 187 and 107 for plus.
    // Shift does not change a letter's code, Backtab gives 9, and a key without a code gives 0.
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, 37},     {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},     {Qt::Key_A, Qt::ShiftModifier, 'A'},
        {Qt::Key_7, Qt::NoModifier, '7'},       {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Plus, Qt::NoModifier, 187},    {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Delete, Qt::NoModifier, 46},   {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_Eacute, Qt::NoModifier, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.qtKey, c.modifiers), c.code) << c.qtKey;
    const TShiftState all = ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(all, (TShiftState{ssShift, ssCtrl, ssAlt}));
    // The keypad modifier matters for the key code only and adds nothing to the shift state.
    EXPECT_EQ(ShiftStateOf(Qt::KeypadModifier), TShiftState{});
}

}  // namespace
