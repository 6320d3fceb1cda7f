/*
 * Paints a memo into an image and reads single pixels or whole cells back, so a colour or a
 * position is tested as it appears on screen and not as it is stored. Each test sets text and
 * options on the fixture's editor, then asks the editor's helpers or grabs an image itself. An
 * image is a snapshot: after a change to the memo a new one has to be grabbed. Positions are line
 * and column from zero, and the memo's geometry turns them into pixels.
 */
#include "WidgetSupport.h"

#include "platform/vcl/qt/QtColors.h"
#include "platform/vcl/qt/QtFonts.h"

#include <gtest/gtest.h>

using widgettest::Editor;
using widgettest::Near;

namespace {

// Takes the cell's attribute byte from the source's colouring and looks up the colour of the
// parser's font for it. The column has to lie inside the line's text, as it indexes the attributes
// directly.
QColor SyntaxColourAt(TDCMemo& memo, TSyntaxParser& parser, TextPosition at)
{
    const auto attr = static_cast<uint8_t>(memo.MemoSource().Colouring().Attributes(at.line)[static_cast<size_t>(at.column)]);
    return ToQColor(parser.GetAttrFont(attr)->Color);
}

class PaintTest : public ::testing::Test {
protected:
    // Plain, distinct colours let the tests compare a background pixel for equality, with white as
    // unselected and yellow as selected.
    void SetUp() override
    {
        editor_.memo().SetColor(clWhite);
        editor_.memo().SetSelColor(clBlack);
        editor_.memo().SetSelBackColor(clYellow);
    }

    Editor editor_;
};

TEST_F(PaintTest, KeywordsAndCommentsOverLinesTakeTheSchemeColours)
{
    const auto parser = widgettest::ShippedParser("VHDL");
    editor_.setText("entity counter is\n/* open\nstill */ end\n");
    editor_.source().SetSyntaxParser(parser.get());
    editor_.grab();
    const QColor keyword = SyntaxColourAt(editor_.memo(), *parser, {0, 0});
    const QColor comment = SyntaxColourAt(editor_.memo(), *parser, {1, 3});
    // Were two of these colours alike, the checks below could not tell a keyword from a comment or
    // from plain text.
    ASSERT_FALSE(Near(keyword, comment));
    ASSERT_FALSE(Near(keyword, ToQColor(editor_.memo().Font().Color)));
    EXPECT_TRUE(editor_.cellShows({0, 1}, keyword));
    EXPECT_FALSE(editor_.cellShows({0, 1}, comment));
    // The comment goes on over the line break until its end.
    EXPECT_TRUE(editor_.cellShows({2, 1}, comment));
    EXPECT_FALSE(editor_.cellShows({2, 1}, keyword));
    EXPECT_TRUE(editor_.cellShows({2, 10}, keyword));

    // Without syntax colouring the text takes the editor's font colour.
    editor_.memo().SetOptions({});
    EXPECT_FALSE(editor_.cellShows({0, 1}, keyword));
}

TEST_F(PaintTest, SelectionsShowInTheSelectionColours)
{
    struct Case {
        const char* name;
        TextPosition anchor, head;
        TSelectionType type;
        std::vector<TextPosition> selected, unselected;
    };
    const Case cases[] = {
        {"stream", {0, 2}, {1, 3}, stStream, {{0, 2}, {0, 9}, {0, 30}, {1, 0}, {1, 2}}, {{0, 1}, {1, 3}, {2, 0}}},
        {"column", {0, 1}, {2, 3}, stColumn, {{0, 1}, {1, 2}, {2, 2}}, {{0, 0}, {0, 3}, {2, 3}, {1, 3}}},
    };
    editor_.setText("abcdefgh\nab\nabcdefgh\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Line 1 is short: both show in the free space beyond it.
        editor_.source().Select(c.anchor, c.head, c.type);
        for (TextPosition at : c.selected)
            EXPECT_EQ(editor_.backgroundAt(at), QColor(Qt::yellow)) << at.line << ":" << at.column;
        for (TextPosition at : c.unselected)
            EXPECT_EQ(editor_.backgroundAt(at), QColor(Qt::white)) << at.line << ":" << at.column;
    }
}

TEST_F(PaintTest, LineStylesMarginAndGutterPictures)
{
    TDCMemo& memo = editor_.memo();
    memo.SetOptions({moDrawGutter, moDrawMargin});
    memo.SetMarginPos(10);
    editor_.setText("one\ntwo\nthree\n");
    const int style = memo.TextStyles().IndexOf("BreakPoint");
    const int picture = memo.GutterImgs().IndexOf("BreakPoint");
    ASSERT_GE(style, 0);
    ASSERT_GE(picture, 0);
    editor_.source().Text().GetLineStates().SetStyle(1, style);
    editor_.source().Text().GetLineStates().SetMark(2, picture);
    const QImage image = editor_.grab();

    // Column 20 lies far beyond "two": the style's background fills the row past the end of the
    // text.
    EXPECT_EQ(editor_.backgroundAt({1, 20}), ToQColor(memo.TextStyles().At(style)->BackColor));
    EXPECT_EQ(editor_.backgroundAt({0, 20}), QColor(Qt::white));

    // The margin is one pixel wide at the left edge of cell 10; the pixel after it is background
    // again. "one" ends at cell 3, so no letter reaches there.
    const int marginX = memo.Geometry().XOfCell(10, 0);
    EXPECT_EQ(image.pixelColor(marginX, 2), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(marginX + 1, 2), QColor(Qt::white));

    const QRect row2 = memo.CellRect({2, 0});
    const QRect row0 = memo.CellRect({0, 0});
    const int slot = TMemoGeometry::kPictureSlot;
    // A point nine pixels into the second picture slot. The state's picture stands there even
    // while the first slot has no bookmark.
    const QPoint stateCentre(slot + 2 + 7, row2.center().y());
    EXPECT_EQ(image.pixelColor(stateCentre), QColor(Qt::red));
    // Row 0 has no mark, which shows that the red comes from the picture and not from the gutter.
    EXPECT_NE(image.pixelColor(stateCentre.x(), row0.center().y()), QColor(Qt::red));

    // A bookmark on the same line goes first, beside the line state's picture.
    editor_.source().Text().GetBookmarks().Set(1, {2, 0});
    const QImage both = editor_.grab();
    const QColor bookmark(0, 128, 128);
    EXPECT_EQ(both.pixelColor(2 + 2, row2.center().y()), bookmark);
    // Adding the bookmark must not shift the state's picture.
    EXPECT_EQ(both.pixelColor(stateCentre), QColor(Qt::red));
    EXPECT_GE(memo.Geometry().GutterWidth(), 2 * slot);
    EXPECT_GE(row2.left(), 2 * slot);
}

TEST_F(PaintTest, LineNumbersShowOnlyWhenAsked)
{
    TDCMemo& memo = editor_.memo();
    editor_.setText("one\ntwo\n");
    // The option for numbers on the gutter is set in both measurements, so the difference in the
    // text's left edge comes from moLineNumbers alone.
    memo.SetOptions({moDrawGutter, moLineNumbersOnGutter});
    const int textLeftWithout = memo.CellRect({0, 0}).left();
    memo.SetOptions({moDrawGutter, moLineNumbersOnGutter, moLineNumbers});
    const QRect first = memo.CellRect({0, 0});
    EXPECT_GE(first.left() - textLeftWithout, 3 * memo.Geometry().charWidth);

    // The number "1" leaves ink between the pictures and the text.
    const QImage image = editor_.grab();
    bool ink = false;
    // Scans just the strip that the numbers added, over the height of the first row, and stops at
    // the first dark pixel.
    for (int x = textLeftWithout; x < first.left() && !ink; ++x)
        for (int y = first.top(); y < first.bottom() && !ink; ++y)
            ink = image.pixelColor(x, y).lightness() < 160;
    EXPECT_TRUE(ink);
}

TEST_F(PaintTest, TabsReachToTheStopsOfTheRack)
{
    struct Case {
        const char* text;
        const char* stops;
        int32_t cell;  // where the X after the tab is drawn
    };
    // A tab goes to the next stop after its own cell: from 0 or 2 to 4, but from 4, itself a stop,
    // on to 7. Past the last stop the gap of three between 4 and 7 repeats, which gives 10.
    const Case cases[] = {
        {"\tX", "4,7", 4}, {"ab\tX", "4,7", 4}, {"abcd\tX", "4,7", 7}, {"abcdefg\tX", "4,7", 10}, {"\tX", "8", 8},
    };
    TDCMemo& memo = editor_.memo();
    memo.SetOptions({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        memo.SetTabStops(c.stops);
        editor_.setText(c.text);
        const QImage image = editor_.grab();
        const auto inkIn = [&](int32_t cell) {
            const QRect rect(memo.Geometry().XOfCell(cell, 0), 0, memo.Geometry().charWidth, memo.Geometry().lineHeight);
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    if (image.pixelColor(x, y) != QColor(Qt::white))
                        return true;
            return false;
        };
        EXPECT_TRUE(inkIn(c.cell));
        EXPECT_FALSE(inkIn(c.cell - 1));
        // CellRect takes a column of the text, not a cell: in "ab\tX" the X is column 3 but is
        // drawn at cell 4.
        EXPECT_EQ(memo.CellRect({0, static_cast<int32_t>(std::string(c.text).size()) - 1}).left(),
                  memo.Geometry().XOfCell(c.cell, 0));
    }
}

TEST_F(PaintTest, CaretIsABarInInsertModeAndABlockInOverwriteMode)
{
    TDCMemo& memo = editor_.memo();
    memo.SetOptions({moOverwriteCaret});
    editor_.setText("abc\n");
    // Column 5 is past the end of "abc", so no letter can colour the pixels tested.
    editor_.source().SetCaretPos({0, 5});
    ASSERT_TRUE(memo.hasFocus());
    const QRect cell = memo.CellRect({0, 5});
    QImage image = editor_.grab();
    EXPECT_EQ(image.pixelColor(cell.left(), cell.center().y()), ToQColor(memo.Font().Color));
    // Four pixels in is beyond the bar but inside the block, so this same pixel tells the two
    // shapes apart.
    EXPECT_EQ(image.pixelColor(cell.left() + 4, cell.center().y()), QColor(Qt::white));

    TMemoSource::SetInsertMode(false);
    image = editor_.grab();
    // The insert mode is static, shared beyond this editor, so it is put back at once, before
    // later tests can meet overwrite mode.
    TMemoSource::SetInsertMode(true);
    EXPECT_EQ(image.pixelColor(cell.left() + 4, cell.center().y()), QColor(Qt::black));
}

TEST_F(PaintTest, SpecialSymbolsShowBlanksTabsAndLineEnds)
{
    TDCMemo& memo = editor_.memo();
    // The length is given because the text holds a NUL, at which a plain C string would end.
    editor_.setText(std::string("a \tb\nc\0d", 8));
    // Grabs anew on each call, so the answer follows the options set at that moment.
    const auto inked = [&](TextPosition at) {
        const QImage image = editor_.grab();
        const QRect cell = memo.CellRect(at);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    memo.SetColor(clWhite);
    // Any pixel that isn't white counts as ink, which would include a caret.
    memo.clearFocus();
    memo.SetOptions({});
    EXPECT_FALSE(inked({0, 1}));
    EXPECT_FALSE(inked({0, 2}));
    EXPECT_FALSE(inked({0, 4}));
    EXPECT_FALSE(inked({1, 1}));
    memo.SetOptions({moDrawSpecialSymbols});
    EXPECT_TRUE(inked({1, 1}));  // the NUL byte
    EXPECT_TRUE(inked({0, 1}));
    EXPECT_TRUE(inked({0, 2}));
    EXPECT_TRUE(inked({0, 4}));  // the line end
}

// Underline and strike-out run through a word's blanks as through its letters.
TEST_F(PaintTest, UnderlineAndStrikeOutRunUnderBlanksToo)
{
    TDCMemo& memo = editor_.memo();
    editor_.setText("ab cd\n");
    memo.SetColor(clWhite);
    memo.clearFocus();
    const QColor ink = ToQColor(memo.Font().Color);
    // The empty style is the counter-check: the letter at column 0 still shows ink, but the blank
    // at column 2 must not.
    for (const TFontStyles style : {TFontStyles{fsUnderline}, TFontStyles{fsStrikeOut}, TFontStyles{0}}) {
        SCOPED_TRACE(style);
        TFont font = memo.Font();
        font.Style = style;
        memo.SetFont(font);
        EXPECT_TRUE(editor_.cellShows({0, 0}, ink));
        EXPECT_EQ(editor_.cellShows({0, 2}, ink), style != 0);
    }
}

}  // namespace

namespace {

TEST_F(PaintTest, LineStylesFollowTheEditorsColoursAsTheyAsk)
{
    struct Case {
        TUpdateMemoColors update;
        bool text, back;  // whether each follows
    };
    const Case cases[] = {{mcNone, false, false}, {mcFont, true, false}, {mcColor, false, true}, {mcBoth, true, true}};
    TDCMemo& memo = editor_.memo();
    for (const Case& c : cases) {
        // The style starts red on blue, and the editor then turns green on aqua. With mcFont, for
        // example, the style ends green on blue. From the second round on the editor already has
        // these colours, and the new style must still take them.
        const int index = memo.TextStyles().Put({"Mine", clRed, clBlue, 0, false, false, c.update});
        memo.SetColor(clAqua);
        TFont font = memo.Font();
        font.Color = clGreen;
        memo.SetFont(font);
        const TTextStyle& style = *memo.TextStyles().At(index);
        EXPECT_EQ(style.FontColor, c.text ? clGreen : clRed) << c.update;
        EXPECT_EQ(style.BackColor, c.back ? clAqua : clBlue) << c.update;
    }
}

}  // namespace
