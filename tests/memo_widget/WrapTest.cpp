#include "WidgetSupport.h"

#include "platform/memo/widget/MemoRows.h"
#include "platform/memo/widget/WrappedLine.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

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
