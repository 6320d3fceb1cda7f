// What a keystroke asks the window to repaint: the rows of the caret's line
// before and after it when all it changed lies there, the rows below too
// when a wrapped line gained or lost a row, the whole window when more may
// have changed.

#include "WidgetSupport.h"

#include "platform/memo/widget/MemoRows.h"

#include <QApplication>
#include <QScreen>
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

enum class TRepaint {
    CaretRows,    // the rows of the caret's line before the key and after it
    RowsBelowToo, // those and all below them
    Window,
};

struct TRepaintCase {
    const char* name;
    const char* text;
    TextPosition caret;
    int key;
    const char* character;
    TRepaint expected;
    std::optional<TextPosition> selectedFrom = std::nullopt;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The rows a line is shown in, across the window.
QRegion RowsOf(TDCMemo& memo, int32_t line)
{
    const TMemoRows rows(memo);
    const int32_t first = rows.ScreenRowOf({line, 0});
    const int32_t last = rows.ScreenRowOf({line, memo.WrappedLine(line).RowCount() - 1});
    const TMemoGeometry& geometry = memo.Geometry();
    return QRect(0, geometry.RowTop(first), memo.viewport()->width(), geometry.RowTop(last + 1) - geometry.RowTop(first));
}

// Types the key and checks what was repainted, and that the rest of the
// picture is what a whole paint makes of the new text.
void ExpectRepainted(Editor& editor, const TRepaintCase& given)
{
    TDCMemo& memo = editor.memo();
    editor.source().SetCaretPos(given.caret);
    if (given.selectedFrom)
        editor.source().Select(*given.selectedFrom, given.caret);
    memo.ViewChanged();
    QApplication::processEvents();
    const QImage before = editor.grab();
    QRegion expected = RowsOf(memo, given.caret.line);

    PaintWatch watch(*memo.viewport());
    editor.key(given.key, given.modifiers, given.character);
    QApplication::processEvents();
    const QRect window = memo.viewport()->rect();
    expected += RowsOf(memo, editor.source().CaretLine());
    if (given.expected == TRepaint::RowsBelowToo)
        expected += QRect(0, expected.boundingRect().top(), window.width(), window.height());
    if (given.expected == TRepaint::Window)
        expected = window;
    expected &= window;
    ASSERT_FALSE(watch.painted.isEmpty());
    EXPECT_EQ(watch.painted, expected) << "painted " << watch.painted.boundingRect().top() << ".."
                                       << watch.painted.boundingRect().bottom() << ", expected "
                                       << expected.boundingRect().top() << ".." << expected.boundingRect().bottom();
    const QImage after = editor.grab();
    for (int y = 0; y < window.height(); ++y) {
        if (!expected.contains(QPoint(0, y))) {
            ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(after.constScanLine(y)), after.bytesPerLine()),
                      QByteArray(reinterpret_cast<const char*>(before.constScanLine(y)), before.bytesPerLine()))
                << "row " << y;
        }
    }
}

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
    ExpectRepainted(editor, given);
}

const TRepaintCase RepaintCases[] = {
    {"ALetterInALine", "entity top is\nend top;\nsignal a : bit;\n", {1, 3}, Qt::Key_X, "x", TRepaint::CaretRows},
    {"ABlankAtTheLineEnd", "entity top is\nend top;\n", {0, 13}, Qt::Key_Space, " ", TRepaint::CaretRows},
    {"TheLastLetterOfTheLineDeleted", "entity top is\nend top;\n", {1, 8}, Qt::Key_Backspace, "",
     TRepaint::CaretRows},
    {"ANewLine", "entity top is\nend top;\n", {0, 6}, Qt::Key_Return, "\r", TRepaint::Window},
    {"TwoLinesJoined", "entity top is\nend top;\n", {1, 0}, Qt::Key_Backspace, "", TRepaint::Window},
    // A comment opened runs on over the lines below.
    {"ACommentOpener", "entity top is\n/ top;\nsignal a : bit;\n", {1, 1}, Qt::Key_Asterisk, "*", TRepaint::Window},
    // The partner of the bracket beside the caret is boxed on another line.
    {"ABracketWhosePartnerIsBelow", "port (\n a : in bit\n);\n", {0, 6}, Qt::Key_X, "x", TRepaint::Window},
    {"ACaretMovedAlongItsLine", "entity top is\nend top;\n", {1, 3}, Qt::Key_Right, "", TRepaint::CaretRows},
    {"ACaretMovedToAnotherLine", "entity top is\nend top;\n", {1, 3}, Qt::Key_Up, "", TRepaint::CaretRows},
    {"ACaretMovedTwoLinesDown", "entity top is\n\nend top;\n", {0, 3}, Qt::Key_Down, "", TRepaint::CaretRows},
    // Leaving a bracket whose partner is boxed below takes the box away.
    {"ACaretMovedOffABracketPair", "port (\n a : in bit\n);\n", {0, 6}, Qt::Key_Down, "", TRepaint::Window},
    {"ASelectionOnTheLineLeftByAMove", "entity top is\nend top;\n", {0, 3}, Qt::Key_Down, "", TRepaint::CaretRows,
     TextPosition{0, 1}},
    {"ASelectionGrownToTheNextLine", "entity top is\nend top;\n", {0, 3}, Qt::Key_Down, "", TRepaint::Window,
     TextPosition{0, 1}, Qt::ShiftModifier},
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

// What the screen shows of the viewport: the picture as painted bit by bit,
// not painted anew as a grab is.
QImage OnScreen(TDCMemo& memo)
{
    QWidget& viewport = *memo.viewport();
    const QPoint at = viewport.mapTo(viewport.window(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(viewport.window()->winId(), at.x(), at.y(), viewport.width(), viewport.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Typed at the window's right edge, each key moves the window a cell: the
// picture moves along, and only the cells that come in, the indent and the
// caret's row are painted. The screen then shows what a whole paint shows,
// also when keys come faster than paints.
TEST(SidewaysRepaint, ThePictureMovesAndTheCellsThatComeInArePainted)
{
    const std::unique_ptr<TSyntaxParser> parser = widgettest::ShippedParser("VHDL");
    Editor editor;
    TDCMemo& memo = editor.memo();
    memo.SetOptions({moColorSyntax, moDrawGutter, moLineNumbersOnGutter, moDrawMargin});
    memo.SetKeyMapping("Default");
    std::string text;
    for (int line = 0; line < 30; ++line) {
        for (int word = 0; word < 40; ++word)
            text += word % 3 ? "signal s" + std::to_string(line * word) + " : bit; " : std::string("\tx := (a); ");
        text += "\n";
    }
    editor.setText(text);
    editor.source().SetSyntaxParser(parser.get());
    memo.SetMarginPos(120);
    editor.source().SetCaretPos({5, 200});
    memo.ViewChanged();
    QApplication::processEvents();
    ASSERT_GT(editor.source().Viewport().LeftColumn(), 0);

    const TMemoGeometry& geometry = memo.Geometry();
    const QRect window = memo.viewport()->rect();
    const int32_t left = editor.source().Viewport().LeftColumn();
    PaintWatch watch(*memo.viewport());
    editor.key(Qt::Key_X, Qt::NoModifier, "x");
    QApplication::processEvents();
    EXPECT_EQ(watch.paints, 1);
    const int moved = (editor.source().Viewport().LeftColumn() - left) * geometry.charWidth;
    ASSERT_GT(moved, 0);
    const QRegion caretRow = QRect(0, geometry.RowTop(5), window.width(), geometry.lineHeight);
    const QRegion sides = QRegion(geometry.GutterWidth(), 0, TMemoGeometry::kTextIndent + geometry.charWidth,
                                  window.height()) +
                          QRegion(window.width() - moved, 0, moved, window.height());
    EXPECT_EQ(watch.painted, caretRow + sides);
    EXPECT_EQ(OnScreen(memo), editor.grab().convertToFormat(QImage::Format_RGB32));

    for (int keys : {2, 3}) {
        SCOPED_TRACE(keys);
        for (int key = 0; key < keys; ++key)
            editor.key(Qt::Key_X, Qt::NoModifier, "x");
        QApplication::processEvents();
        EXPECT_EQ(OnScreen(memo), editor.grab().convertToFormat(QImage::Format_RGB32));
    }
}

INSTANTIATE_TEST_SUITE_P(Keystrokes, Repaint, testing::ValuesIn(RepaintCases),
                         [](const testing::TestParamInfo<TRepaintCase>& info) { return info.param.name; });

// With word wrap at eight cells: "aaa bbb " "ccc dddd" are the first line's rows.
class WrappedRepaint : public testing::TestWithParam<TRepaintCase> {};

TEST_P(WrappedRepaint, AKeystrokeRepaintsTheRowsItChanged)
{
    Editor editor;
    TDCMemo& memo = editor.memo();
    memo.SetOptions({moDrawGutter, moLineNumbersOnGutter, moBreakWordAtMargin});
    memo.SetKeyMapping("Default");
    memo.SetMarginPos(8);
    memo.SetWordWrap(true);
    editor.setText(GetParam().text);
    ExpectRepainted(editor, GetParam());
}

const TRepaintCase WrappedRepaintCases[] = {
    {"ALetterInARow", "aaa bbb ccc dd\nnext\nlast\n", {0, 12}, Qt::Key_X, "x", TRepaint::CaretRows},
    {"ALetterThatMakesARowMore", "aaa bbb ccc dddd\nnext\nlast\n", {0, 16}, Qt::Key_X, "x", TRepaint::RowsBelowToo},
    {"ALetterDeletedThatMakesARowLess", "aaa bbb ccc ddddx\nnext\nlast\n", {0, 17}, Qt::Key_Backspace, "",
     TRepaint::RowsBelowToo},
    {"ALetterInALineBelowAWrappedOne", "aaa bbb ccc dddd\nnext\nlast\n", {1, 2}, Qt::Key_X, "x", TRepaint::CaretRows},
    {"ACaretMovedToTheNextRow", "aaa bbb ccc dddd\nnext\nlast\n", {0, 1}, Qt::Key_Down, "", TRepaint::CaretRows},
    {"ACaretMovedToTheNextLine", "aaa bbb ccc dddd\nnext\nlast\n", {0, 9}, Qt::Key_Down, "", TRepaint::CaretRows},
    {"ANewLine", "aaa bbb ccc dddd\nnext\nlast\n", {0, 3}, Qt::Key_Return, "\r", TRepaint::Window},
};

INSTANTIATE_TEST_SUITE_P(Keystrokes, WrappedRepaint, testing::ValuesIn(WrappedRepaintCases),
                         [](const testing::TestParamInfo<TRepaintCase>& info) { return info.param.name; });

}  // namespace
