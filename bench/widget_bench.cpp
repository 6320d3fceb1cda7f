// Frames of the editor widget on a text of two million lines, painted under
// the offscreen platform: each iteration is one frame (the operation and
// the paint of the whole window that follows it).

#include "ByteWalk.h"
#include "VhdlCorpus.h"

#include "platform/memo/widget/DCMemo.h"
#include "platform/win/Folders.h"
#include "syntax/SyntaxParser.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr int32_t kLines = 2'000'000;

// Two million lines of VHDL, the corpus repeated.
std::string HugeText(std::size_t lineLength = 0)
{
    const std::string unit = vhdlcorpus::Generator(7).Make(1 << 20);
    const auto unitLines = static_cast<int32_t>(std::count(unit.begin(), unit.end(), '\n'));
    std::string text;
    text.reserve(static_cast<std::size_t>(kLines / unitLines + 1) * unit.size());
    int32_t lines = 0;
    if (lineLength > 0) {
        // A first screen of long lines.
        for (; lines < 100; ++lines) {
            std::string line;
            while (line.size() < lineLength)
                line += "sum := sum + resize(unsigned(data_in(7 downto 0)), 16); -- accumulate ";
            text += line + "\r\n";
        }
    }
    while (lines + unitLines <= kLines) {
        text += unit;
        lines += unitLines;
    }
    return text;
}

// The installation tree lies beside the executable, as for the host.
std::filesystem::path SchemeFile()
{
    return std::filesystem::path(ExecutableFolder()) / "System" / "Languages" / "VHDL.syn";
}

// One line of ten megabytes, words and blanks.
std::string TenMegabyteLine()
{
    std::string line;
    while (line.size() < (10u << 20))
        line += "sum := sum + resize(unsigned(data_in(7 downto 0)), 16); -- accumulate ";
    return line + "\r\n";
}

// An editor of 1000 by 800 pixels with the VHDL colouring.
struct Frame {
    explicit Frame(std::string text)
    {
        parser.SyntaxScheme().LoadFromFile(SchemeFile().string());
        parser.UpdateFonts();
        memo.SetOptions({moColorSyntax, moDrawGutter, moLineNumbersOnGutter, moDrawMargin});
        memo.SetKeyMapping("Default");
        memo.resize(1000, 800);
        // Read as a document reads it: ASCII is UTF-8.
        memo.MemoSource().SetEncoding(EncodingOf(text));
        memo.MemoSource().Text().LoadFromBytes(std::move(text));
        memo.MemoSource().SetSyntaxParser(&parser);
        image = QImage(memo.viewport()->size(), QImage::Format_RGB32);
    }

    void Paint()
    {
        memo.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }

    TSyntaxParser parser;
    TDCMemo memo;
    QImage image;
};

Frame& Shared()
{
    static Frame frame(HugeText());
    return frame;
}

void BM_PaintAfterJumpToMiddle(benchmark::State& state)
{
    Frame& frame = Shared();
    TMemoSource& source = frame.memo.MemoSource();
    for (auto _ : state) {
        state.PauseTiming();
        source.Colouring().InvalidateAll();
        source.SetCaretPos({0, 0});
        frame.Paint();
        state.ResumeTiming();
        source.SetCaretPos({kLines / 2, 0});
        frame.Paint();
    }
}
BENCHMARK(BM_PaintAfterJumpToMiddle)->Unit(benchmark::kMillisecond);

// The yardstick of that jump: the byte walk over the text above the middle,
// whose lines the first paint there parses for their states.
void BM_ByteWalkAboveTheMiddle(benchmark::State& state)
{
    static const std::string above(bytewalk::LeadingLines(HugeText(), kLines / 2));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            bytewalk::SumOfClasses(reinterpret_cast<const unsigned char*>(above.data()), above.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(above.size()));
}
BENCHMARK(BM_ByteWalkAboveTheMiddle)->Unit(benchmark::kMillisecond);

void BM_PaintMiddleAgain(benchmark::State& state)
{
    Frame& frame = Shared();
    frame.memo.MemoSource().SetCaretPos({kLines / 2, 0});
    frame.Paint();
    for (auto _ : state)
        frame.Paint();
}
BENCHMARK(BM_PaintMiddleAgain)->Unit(benchmark::kMillisecond);

void BM_PaintAfterTypingCommentOpenerOnLine1(benchmark::State& state)
{
    Frame& frame = Shared();
    TMemoSource& source = frame.memo.MemoSource();
    for (auto _ : state) {
        state.PauseTiming();
        source.SetCaretPos({0, 0});
        frame.Paint();
        state.ResumeTiming();
        source.InsertChar('/');
        source.InsertChar('*');
        frame.Paint();
        state.PauseTiming();
        source.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaintAfterTypingCommentOpenerOnLine1)->Unit(benchmark::kMillisecond);

void BM_PageDownThrough1000Pages(benchmark::State& state)
{
    Frame& frame = Shared();
    TMemoSource& source = frame.memo.MemoSource();
    source.SetCaretPos({0, 0});
    frame.Paint();
    for (auto _ : state) {
        source.MoveCaret(TCaretMove::PageDown);
        frame.Paint();
    }
}
BENCHMARK(BM_PageDownThrough1000Pages)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_TypeOneCharacterOnLongLines(benchmark::State& state)
{
    static Frame frame(HugeText(4000));
    TMemoSource& source = frame.memo.MemoSource();
    source.SetCaretPos({50, 2000});
    frame.Paint();
    for (auto _ : state) {
        source.InsertChar('x');
        frame.Paint();
    }
}
BENCHMARK(BM_TypeOneCharacterOnLongLines)->Unit(benchmark::kMillisecond);

// The window as the screen gets it: a key event typed into the shown
// editor, then the paint of what the editor asked to repaint (the idle
// colouring ahead is not part of it).
void BM_TypeKeyOnLongLinesShown(benchmark::State& state)
{
    static Frame frame(HugeText(4000));
    frame.memo.MemoSource().SetCaretPos({50, 2000});
    frame.memo.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(&frame.memo, &press);
        QApplication::sendPostedEvents(&frame.memo, QEvent::UpdateRequest);
    }
    frame.memo.hide();
}
BENCHMARK(BM_TypeKeyOnLongLinesShown)->Unit(benchmark::kMillisecond);

// With word wrap the scroll bar counts rows: when wrap comes on, the rows
// of the window's block of lines, the rest in idle time.
void BM_WordWrapOn(benchmark::State& state)
{
    Frame& frame = Shared();
    frame.memo.MemoSource().SetCaretPos({kLines / 2, 0});
    for (auto _ : state) {
        frame.memo.SetWordWrap(true);
        frame.Paint();
        state.PauseTiming();
        frame.memo.SetWordWrap(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WordWrapOn)->Unit(benchmark::kMillisecond);

// The shared frame with wrap on, painted at its middle line.
Frame& WrappedAtTheMiddle()
{
    Frame& frame = Shared();
    frame.memo.SetWordWrap(true);
    frame.memo.MemoSource().SetCaretPos({kLines / 2, 0});
    frame.Paint();
    return frame;
}

// A window one cell narrower or wider, with wrap on, and its paint.
void BM_WrappedResize(benchmark::State& state)
{
    Frame& frame = WrappedAtTheMiddle();
    int width = frame.memo.width();
    for (auto _ : state) {
        width += width % 2 ? -9 : 9;
        frame.memo.resize(width, frame.memo.height());
        frame.Paint();
    }
    frame.memo.resize(1000, 800);
    frame.memo.SetWordWrap(false);
}
BENCHMARK(BM_WrappedResize)->Unit(benchmark::kMillisecond);

// A font a point larger or smaller, with wrap on, and its paint.
void BM_WrappedFontChange(benchmark::State& state)
{
    Frame& frame = WrappedAtTheMiddle();
    const TFont normal = frame.memo.Font();
    TFont larger = normal;
    larger.Height = FontHeightFromSize(normal.Size() + 1);
    bool large = false;
    for (auto _ : state) {
        large = !large;
        frame.memo.SetFont(large ? larger : normal);
        frame.Paint();
    }
    frame.memo.SetFont(normal);
    frame.memo.SetWordWrap(false);
}
BENCHMARK(BM_WrappedFontChange)->Unit(benchmark::kMillisecond);

Frame& TenMegabyteLineFrame()
{
    static Frame frame(TenMegabyteLine());
    frame.memo.SetWordWrap(true);
    return frame;
}

// A character typed into a line of ten megabytes with wrap on, at its end
// (the rows before stay) and at its start (all rows after it move).
void TypeIntoTheTenMegabyteLine(benchmark::State& state, bool atTheEnd)
{
    Frame& frame = TenMegabyteLineFrame();
    TMemoSource& source = frame.memo.MemoSource();
    source.SetCaretPos({0, atTheEnd ? source.Text().LineLength(0) : 0});
    frame.Paint();
    for (auto _ : state) {
        source.InsertChar('x');
        frame.Paint();
    }
}
void BM_WrappedTypeAtTheEndOfATenMegabyteLine(benchmark::State& state) { TypeIntoTheTenMegabyteLine(state, true); }
BENCHMARK(BM_WrappedTypeAtTheEndOfATenMegabyteLine)->Unit(benchmark::kMillisecond);
void BM_WrappedTypeAtTheStartOfATenMegabyteLine(benchmark::State& state) { TypeIntoTheTenMegabyteLine(state, false); }
BENCHMARK(BM_WrappedTypeAtTheStartOfATenMegabyteLine)->Unit(benchmark::kMillisecond);

// Page Down through the rows of that line.
void BM_WrappedPageDownATenMegabyteLine(benchmark::State& state)
{
    Frame& frame = TenMegabyteLineFrame();
    frame.memo.MemoSource().SetCaretPos({0, 0});
    frame.Paint();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&frame.memo, &press);
        frame.Paint();
    }
}
BENCHMARK(BM_WrappedPageDownATenMegabyteLine)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_WrappedTypeOneCharacterInTheMiddle(benchmark::State& state)
{
    Frame& frame = WrappedAtTheMiddle();
    TMemoSource& source = frame.memo.MemoSource();
    for (auto _ : state) {
        source.InsertChar('x');
        frame.Paint();
    }
    frame.memo.SetWordWrap(false);
}
BENCHMARK(BM_WrappedTypeOneCharacterInTheMiddle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
