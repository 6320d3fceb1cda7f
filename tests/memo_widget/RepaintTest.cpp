// What a keystroke asks the window to repaint: the row of the caret's line
// when all it changed lies there, the whole window when more may have.

#include "WidgetSupport.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using widgettest::Editor;

namespace {

// The region of each paint the viewport gets.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& viewport) { viewport.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
    QRegion painted;
    int paints = 0;
};

enum class TRepaint { Row, Window };

struct TRepaintCase {
    const char* name;
    const char* text;
    TextPosition caret;
    int key;
    const char* character;
    TRepaint expected;
    std::optional<TextPosition> selectedFrom = std::nullopt;
};

class Repaint : public testing::TestWithParam<TRepaintCase> {};

TEST_P(Repaint, AKeystrokeRepaintsWhatItChanged)
{
    const TRepaintCase& given = GetParam();
    const std::unique_ptr<TSyntaxParser> parser = widgettest::ShippedParser("VHDL");
    Editor editor;
    editor.memo().SetOptions({moColorSyntax, moDrawGutter, moLineNumbersOnGutter});
    editor.memo().SetKeyMapping("Default");
    editor.setText(given.text);
    editor.source().SetSyntaxParser(parser.get());
    editor.source().SetCaretPos(given.caret);
    if (given.selectedFrom)
        editor.source().Select(*given.selectedFrom, given.caret);
    editor.memo().ViewChanged();
    QApplication::processEvents();
    const QImage before = editor.grab();

    PaintWatch watch(*editor.memo().viewport());
    editor.key(given.key, Qt::NoModifier, given.character);
    QApplication::processEvents();
    const QRect window = editor.memo().viewport()->rect();
    const QRect row(0, editor.memo().Geometry().RowTop(given.caret.line), window.width(),
                    editor.memo().Geometry().lineHeight);
    ASSERT_FALSE(watch.painted.isEmpty());
    if (given.expected == TRepaint::Row) {
        EXPECT_EQ(watch.painted.boundingRect(), row);
        // Everything else stays as it was: the picture is what a whole
        // paint makes of the new text.
        const QImage after = editor.grab();
        for (int y = 0; y < window.height(); ++y) {
            if (y < row.top() || y > row.bottom()) {
                ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(after.constScanLine(y)), after.bytesPerLine()),
                          QByteArray(reinterpret_cast<const char*>(before.constScanLine(y)), before.bytesPerLine()))
                    << "row " << y;
            }
        }
    } else {
        EXPECT_EQ(watch.painted.boundingRect(), window);
    }
}

const TRepaintCase RepaintCases[] = {
    {"ALetterInALine", "entity top is\nend top;\nsignal a : bit;\n", {1, 3}, Qt::Key_X, "x", TRepaint::Row},
    {"ABlankAtTheLineEnd", "entity top is\nend top;\n", {0, 13}, Qt::Key_Space, " ", TRepaint::Row},
    {"TheLastLetterOfTheLineDeleted", "entity top is\nend top;\n", {1, 8}, Qt::Key_Backspace, "", TRepaint::Row},
    {"ANewLine", "entity top is\nend top;\n", {0, 6}, Qt::Key_Return, "\r", TRepaint::Window},
    {"TwoLinesJoined", "entity top is\nend top;\n", {1, 0}, Qt::Key_Backspace, "", TRepaint::Window},
    // A comment opened runs on over the lines below.
    {"ACommentOpener", "entity top is\n/ top;\nsignal a : bit;\n", {1, 1}, Qt::Key_Asterisk, "*", TRepaint::Window},
    // The partner of the bracket beside the caret is boxed on another line.
    {"ABracketWhosePartnerIsBelow", "port (\n a : in bit\n);\n", {0, 6}, Qt::Key_X, "x", TRepaint::Window},
    {"ACaretMovedAlongItsLine", "entity top is\nend top;\n", {1, 3}, Qt::Key_Right, "", TRepaint::Row},
    {"ACaretMovedToAnotherLine", "entity top is\nend top;\n", {1, 3}, Qt::Key_Up, "", TRepaint::Window},
    {"ALetterTypedOverASelectionOfTwoLines", "entity top is\nend top;\n", {1, 3}, Qt::Key_X, "x", TRepaint::Window,
     TextPosition{0, 3}},
};

// Typed at the window's right edge of a long line, each key widens the
// scroll range and moves the window by a cell: far less than a pixel of the
// slider, which is then left as it is painted.
TEST(ScrollBarRepaint, FollowsTheSliderNotEachKeystroke)
{
    Editor editor;
    editor.memo().SetKeyMapping("Default");
    editor.setText(std::string(20000, 'a') + "\n");
    editor.source().SetCaretPos({0, 10000});
    editor.memo().ViewChanged();
    QApplication::processEvents();
    QScrollBar& bar = *editor.memo().horizontalScrollBar();
    ASSERT_GT(bar.value(), 0);

    PaintWatch typing(bar);
    constexpr int kKeys = 5;
    for (int key = 0; key < kKeys; ++key) {
        editor.key(Qt::Key_X, Qt::NoModifier, "x");
        QApplication::processEvents();
    }
    EXPECT_EQ(bar.value(), editor.source().Viewport().LeftColumn());
    // At most one key moves the slider over a pixel boundary.
    EXPECT_LE(typing.paints, 1);

    PaintWatch home(bar);
    editor.key(Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(home.paints, 1);
}

INSTANTIATE_TEST_SUITE_P(Keystrokes, Repaint, testing::ValuesIn(RepaintCases),
                         [](const testing::TestParamInfo<TRepaintCase>& info) { return info.param.name; });

}  // namespace
