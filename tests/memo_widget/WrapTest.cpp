#include "WidgetSupport.h"

#include "platform/memo/widget/MemoRowCounts.h"
#include "platform/memo/widget/MemoRows.h"
#include "platform/memo/widget/WrappedLine.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <random>

using widgettest::Editor;

namespace {

TEST(WrappedLineTest, RowsBreakAfterTheLastBlankThatFits)
{
    struct Case {
        const char* text;
        int32_t width;
        std::vector<int32_t> starts;
    };
    const Case cases[] = {
        {"one two three", 8, {0, 8}},
        {"one two three", 7, {0, 4, 8}},
        {"abcdefghij", 4, {0, 4, 8}},  // no blank: the word is cut
        {"ab cdefghij", 4, {0, 3, 7}},
        {"\tab", 4, {0, 1}},           // the tab takes the whole first row
        {"a\tbcdefgh", 6, {0, 2, 8}},  // a row after a tab counts its cells from the stop
        {"short", 10, {0}},
        {"", 3, {0}},
    };
    TTabRack tabs;
    tabs.SetTabStops("4");
    const TDisplayColumns columns(tabs);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.width));
        const TWrappedLine wrapped(c.text, columns, c.width);
        std::vector<int32_t> starts;
        for (int32_t row = 0; row < wrapped.RowCount(); ++row)
            starts.push_back(wrapped.RowStart(row));
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(wrapped.RowOf(100), wrapped.RowCount() - 1);
        EXPECT_EQ(TWrappedLine(c.text, columns, TWrappedLine::kNoWrap).RowCount(), 1);
    }
}

TEST(WrappedLineTest, RowsCountCellsOfCharactersAndNeverBreakInsideOne)
{
    struct Case {
        std::string text;
        int32_t width;
        std::vector<int32_t> starts;
    };
    const Case cases[] = {
        {"a\xE6\xB8\xA9" "b", 2, {0, 1, 4}},                          // a 温 b: the wide one moves down whole
        {"caf\xC3\xA9 d\xC3\xA9lai", 6, {0, 6}},                       // café délai: é takes one cell
        {"e\xCC\x81" "e\xCC\x81" "e\xCC\x81", 2, {0, 6}},               // marks stay with their base
        {" bc\xE6\xB8\xA9", 3, {0, 1, 3}},  // bc goes down a row, and the wide one after it one more
    };
    TTabRack tabs;
    tabs.SetCharacters(TCharacters(TTextEncoding::Utf8));
    const TDisplayColumns columns(tabs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TWrappedLine wrapped(c.text, columns, c.width);
        std::vector<int32_t> starts;
        for (int32_t row = 0; row < wrapped.RowCount(); ++row)
            starts.push_back(wrapped.RowStart(row));
        EXPECT_EQ(starts, c.starts);
    }
}

// A row's questions are answered walking that row alone: the answers are
// those a walk from the line's start gives.
TEST(WrappedLineTest, ARowAnswersAsTheWholeLineDoes)
{
    const std::string texts[] = {
        "a\tbb\tccc dd\te f\tg",
        "\xE6\xB8\xA9 ab\t\xE6\xB8\xA9\xE6\xB8\xA9 x\t\ty z",  // wide characters among tabs
        "abcdefghijklmnop",
    };
    TTabRack tabs;
    tabs.SetTabStops("4");
    tabs.SetCharacters(TCharacters(TTextEncoding::Utf8));
    const TDisplayColumns columns(tabs);
    for (const std::string& text : texts) {
        for (const int32_t width : {3, 5, 8}) {
            SCOPED_TRACE(text + " / " + std::to_string(width));
            const TWrappedLine wrapped(text, columns, width);
            ASSERT_GT(wrapped.RowCount(), 1);
            for (int32_t row = 0; row < wrapped.RowCount(); ++row)
                EXPECT_EQ(wrapped.RowCell(row), columns.CellOf(text, wrapped.RowStart(row)));
            for (int32_t column = 0; column <= static_cast<int32_t>(text.size()) + 2; ++column) {
                SCOPED_TRACE(column);
                const int32_t cell = columns.CellOf(text, column);
                EXPECT_EQ(wrapped.CellOf(column), cell);
                EXPECT_EQ(wrapped.CellInRow(column), cell - wrapped.RowCell(wrapped.RowOf(column)));
                EXPECT_EQ(wrapped.WidthAt(column), columns.WidthAt(text, column));
            }
        }
    }
}

// After an edit a line is wrapped again from the rows the edit may reach:
// the rows are those of a wrap from the start, for any edit anywhere.
TEST(WrappedLineTest, AnEditWrapsAgainAsAWholeWrapDoes)
{
    const std::string pieces[] = {"a", "bc", " ", "\t", "\xE6\xB8\xA9", "e\xCC\x81", "word", "  "};
    TTabRack tabs;
    tabs.SetTabStops("4");
    tabs.SetCharacters(TCharacters(TTextEncoding::Utf8));
    const TDisplayColumns columns(tabs);
    std::mt19937 random(24);
    const auto piece = [&] { return pieces[random() % std::size(pieces)]; };
    const auto rowsOf = [](const TWrappedLine& wrapped) {
        std::vector<std::pair<int32_t, int32_t>> rows;
        for (int32_t row = 0; row < wrapped.RowCount(); ++row)
            rows.emplace_back(wrapped.RowStart(row), wrapped.RowCell(row));
        return rows;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int count = 0; count < 60; ++count)
            text += piece();
        const int32_t width = 2 + static_cast<int32_t>(random() % 12);
        const TWrappedLine before(text, columns, width);
        // An edit between characters: a piece put in, or bytes up to a piece taken out.
        std::size_t at = random() % text.size();
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            --at;
        std::string edited = text;
        if (random() % 2)
            edited.insert(at, piece());
        else
            edited.erase(at, std::min<std::size_t>(1 + random() % 6, text.size() - at));
        SCOPED_TRACE(edited + " / " + std::to_string(width) + " at " + std::to_string(at));
        const TWrappedLine again(edited, before, static_cast<int32_t>(at));
        ASSERT_EQ(rowsOf(again), rowsOf(TWrappedLine(edited, columns, width)));
    }
}

class WrapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDCMemo& memo = editor_.memo();
        memo.SetOptions({moBreakWordAtMargin});
        memo.SetMarginPos(8);
        memo.SetWordWrap(true);
        // Rows of line 0: "one two " "three " "four"; line 1 is one row.
        editor_.setText("one two three four\nnext\nlast");
    }

    Editor editor_;
};

TEST_F(WrapTest, RowsAreShownBelowEachOther)
{
    TDCMemo& memo = editor_.memo();
    const QRect three = memo.CellRect({0, 8});
    EXPECT_EQ(three.left(), memo.Geometry().XOfCell(0, 0));
    EXPECT_EQ(three.top(), memo.Geometry().RowTop(1));
    EXPECT_EQ(memo.CellRect({1, 0}).top(), memo.Geometry().RowTop(3));
    EXPECT_EQ(memo.PositionAt(memo.CellRect({0, 15}).center()), (TextPosition{0, 15}));
    // A hit beyond a row's end stays in that row.
    EXPECT_EQ(memo.PositionAt(QPoint(memo.Geometry().XOfCell(20, 0), three.center().y())), (TextPosition{0, 13}));
    // What is painted there is the row's text.
    memo.SetColor(clWhite);
    memo.clearFocus();
    const QImage image = editor_.grab();
    const auto inked = [&](QRect cell) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(three));
    EXPECT_FALSE(inked(memo.CellRect({0, 13})));  // the blank ending row 1
    EXPECT_FALSE(inked(three.translated(9 * memo.Geometry().charWidth, 0)));
}

TEST_F(WrapTest, TheCaretMovesOverRowsKeepingItsCell)
{
    editor_.source().SetCaretPos({0, 1});
    const TextPosition expected[] = {{0, 9}, {0, 15}, {1, 1}, {2, 1}, {2, 1}};
    for (TextPosition at : expected) {
        editor_.key(Qt::Key_Down);
        EXPECT_EQ(editor_.source().CaretPos(), at);
    }
    editor_.key(Qt::Key_Up);
    editor_.key(Qt::Key_Up);
    EXPECT_EQ(editor_.source().CaretPos(), (TextPosition{0, 15}));
    editor_.key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(editor_.source().SelectedText(), "hree f");
}

TEST_F(WrapTest, PagesAndTheWindowCountRows)
{
    std::string text;
    for (int line = 0; line < 60; ++line)
        text += "aaa bbb ccc\n";  // two rows each
    editor_.setText(text);
    TDCMemo& memo = editor_.memo();
    const int32_t shown = editor_.source().Viewport().LinesShown();
    editor_.source().SetCaretPos({0, 0});
    editor_.key(Qt::Key_PageDown);
    EXPECT_EQ(editor_.source().CaretPos(), (TextPosition{shown / 2, shown % 2 ? 8 : 0}));
    EXPECT_EQ(memo.TopRow() + 2 * editor_.source().Viewport().TopLine(), shown);
    // Going down row by row scrolls one row at a time.
    editor_.source().SetCaretPos({0, 0});
    memo.SetTop({0, 0});
    for (int32_t row = 0; row < shown; ++row)
        editor_.key(Qt::Key_Down);
    EXPECT_EQ(memo.TopRow() + 2 * editor_.source().Viewport().TopLine(), 1);
    EXPECT_EQ(memo.CellRect(editor_.source().CaretPos()).top(), memo.Geometry().RowTop(shown - 1));
}

}  // namespace

namespace {

TEST_F(WrapTest, TheScrollBarCountsRowsToTheLastOne)
{
    std::string text;
    for (int line = 0; line < 60; ++line)
        text += "aaa bbb ccc\n";  // two rows each
    text += "end";
    editor_.setText(text);
    TDCMemo& memo = editor_.memo();
    QScrollBar& bar = *memo.verticalScrollBar();
    const int32_t shown = editor_.source().Viewport().LinesShown();
    ASSERT_LT(shown, 100);
    EXPECT_EQ(bar.maximum(), 121 - shown);

    // The thumb at the end shows the last row at the window's bottom.
    bar.setValue(bar.maximum());
    const TMemoRows rows(memo);
    EXPECT_EQ(rows.AtScreenRow(shown - 1), (TMemoRow{60, 0}));
    // In between, each step is one row.
    bar.setValue(3);
    EXPECT_EQ(rows.Top(), (TMemoRow{1, 1}));
    EXPECT_EQ(memo.CellRect({2, 0}).top(), memo.Geometry().RowTop(1));

    // Edits keep the count: a line more, and one row less where a line became shorter.
    editor_.source().SetCaretPos({60, 3});
    editor_.key(Qt::Key_Return);
    EXPECT_EQ(bar.maximum(), 122 - shown);
    editor_.source().Select({0, 7}, {0, 11});
    editor_.key(Qt::Key_Delete);
    EXPECT_EQ(bar.maximum(), 121 - shown);
    // The wheel goes by rows too, and stops at the last.
    for (int turn = 0; turn < 100; ++turn) {
        QWheelEvent wheel(QPointF(5, 5), memo.viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo.viewport(), &wheel);
    }
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(rows.AtScreenRow(shown - 1), (TMemoRow{61, 0}));
}

}  // namespace

namespace {

// A new width counts no rows at once: the scroll bar comes right as idle
// time counts them.
TEST_F(WrapTest, RowsAreCountedAgainInIdleTimeAfterAWidthChange)
{
    constexpr int32_t kLines = 3 * TMemoRowCounts::kBlockLines;
    std::string text;
    for (int32_t line = 0; line < kLines; ++line)
        text += "aaa bbb ccc\n";  // two rows at eight cells, one at twelve
    text += "end";
    editor_.setText(text);
    TDCMemo& memo = editor_.memo();
    QScrollBar& bar = *memo.verticalScrollBar();
    const int32_t shown = editor_.source().Viewport().LinesShown();
    const auto idle = [&](int32_t expected) {
        for (int round = 0; round < 1000 && bar.maximum() != expected; ++round)
            QCoreApplication::processEvents();
        EXPECT_EQ(bar.maximum(), expected);
    };
    idle(2 * kLines + 1 - shown);
    memo.SetMarginPos(12);
    idle(kLines + 1 - shown);
    // The window's own rows stay where they are while the rest is counted.
    memo.SetTop({kLines / 2, 0});
    memo.ViewChanged();
    memo.SetMarginPos(8);
    EXPECT_EQ(TMemoRows(memo).Top(), (TMemoRow{kLines / 2, 0}));
    idle(2 * kLines + 1 - shown);
    EXPECT_EQ(bar.value(), 2 * (kLines / 2));
    EXPECT_EQ(TMemoRows(memo).Top(), (TMemoRow{kLines / 2, 0}));
}

}  // namespace

namespace {

// A long line is kept wrapped, and wrapped again in part as it is typed
// into: its rows are those of a wrap from the start.
TEST_F(WrapTest, ALongLineTypedIntoKeepsItsRowsRight)
{
    std::string line;
    while (line.size() < 9000)
        line += "sum := sum + resize(data(7 downto 0), 16); ";
    editor_.setText(line + "\nnext");
    TDCMemo& memo = editor_.memo();
    const auto rowsOf = [](const TWrappedLine& wrapped) {
        std::vector<int32_t> starts;
        for (int32_t row = 0; row < wrapped.RowCount(); ++row)
            starts.push_back(wrapped.RowStart(row));
        return starts;
    };
    for (const int32_t column : {9000, 4500, 1, 0}) {
        SCOPED_TRACE(column);
        editor_.source().SetCaretPos({0, column});
        memo.WrappedLine(0);
        editor_.key(Qt::Key_X, Qt::NoModifier, "x");
        editor_.key(Qt::Key_Space, Qt::NoModifier, " ");
        editor_.key(Qt::Key_Backspace);
        const TWrappedLine fresh(editor_.source().Text().Line(0), memo.Columns(), memo.WrapWidth());
        EXPECT_EQ(rowsOf(memo.WrappedLine(0)), rowsOf(fresh));
        EXPECT_EQ(memo.verticalScrollBar()->maximum() + editor_.source().Viewport().LinesShown(), fresh.RowCount() + 1);
    }
}

}  // namespace
