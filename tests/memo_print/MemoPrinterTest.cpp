#include "support/PdfPages.h"

#include "platform/memo/ColouringCache.h"
#include "platform/memo/MemoText.h"
#include "platform/memo/TabRack.h"
#include "platform/memo/print/MemoPrinter.h"
#include "support/TestPaths.h"
#include "syntax/SyntaxParser.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int RenderDpi = 72;

class MemoPrinterTest : public testing::Test {
protected:
    // Prints `text` into a PDF file; its pages as pictures.
    std::vector<QImage> Print(const std::string& text, TPrintOptions options, int32_t indent = 0,
                              std::optional<TMemoSelection> selection = std::nullopt, int dpi = RenderDpi)
    {
        MemoText memo;
        memo.LoadFromBytes(text);
        TPrintSource source(memo);
        tabs.SetTabStops("8");
        source.tabs = &tabs;
        source.font.Name = "Liberation Mono";
        ColouringCache colouring(memo);
        colouring.SetParser(parser);
        source.colouring = parser ? &colouring : nullptr;
        source.selection = selection;
        TPrintSettings settings;
        settings.options = options;
        settings.indent = indent;
        settings.screenPpi = screenPpi;
        settings.headerName = "counter.vhd 21/12/2026 03:00:00";
        const fs::path pdf = testpaths::freshDir("print") / "printed.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        pages = PrintMemo(source, settings, printer);
        printedText = PdfText(pdf);
        return RenderPdf(pdf, dpi);
    }

    static std::string Lines(int count, const std::string& prefix = "line ")
    {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += prefix + std::to_string(i) + "\n";
        return text;
    }

    TSimpleParser* parser = nullptr;
    TTabRack tabs;
    int screenPpi = ScreenPixelsPerInch;
    int pages = 0;
    std::string printedText;
};

TEST_F(MemoPrinterTest, PrintsTheCharactersOfItsEncoding)
{
    const std::string line = "-- caf\xC3\xA9 \xC2\xB5s d\xC3\xA9lai \xE2\x86\x92 ";
    // Two wide characters: each stands in its own two cells, wider than
    // its glyph, so that the text extracted holds them apart.
    const std::vector<std::string> wide = {"\xE6\xB8\xA9", "\xE5\xBA\xA6"};
    const std::string rest = " \xE2\x89\xA5 25 \xC2\xB0" "C";
    tabs.SetCharacters(TCharacters(TTextEncoding::Utf8));
    Print(line + wide[0] + wide[1] + rest + "\n\tx\n", {});
    EXPECT_NE(printedText.find(line), std::string::npos) << printedText;
    EXPECT_NE(printedText.find(rest), std::string::npos) << printedText;
    for (const std::string& character : wide)
        EXPECT_NE(printedText.find(character), std::string::npos) << printedText;
    // Latin-1 bytes print as their Latin-1 characters.
    tabs.SetCharacters(TCharacters(TTextEncoding::Latin1));
    Print("caf\xE9\n", {});
    EXPECT_NE(printedText.find("caf\xC3\xA9"), std::string::npos) << printedText;
}

struct TRowsCase {
    const char* name;
    std::string text;
    TPrintOptions options;
    std::optional<TMemoSelection> selection;
    size_t rows;
};

TMemoSelection Stream(TextPosition anchor, TextPosition head)
{
    TMemoSelection selection;
    selection.Set(anchor, head, stStream);
    return selection;
}

class PrintedRowsTest : public MemoPrinterTest, public testing::WithParamInterface<TRowsCase> {};

// Each printed row is one band of ink across the page.
TEST_P(PrintedRowsTest, PrintsOneRowPerLineOrWrappedPiece)
{
    const auto printed = Print(GetParam().text, GetParam().options, 0, GetParam().selection);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(InkBands(printed[0], 0, printed[0].width()).size(), GetParam().rows);
}

const std::string LongLine = std::string(300, 'x') + "\nshort\n";

INSTANTIATE_TEST_SUITE_P(
    Options, PrintedRowsTest,
    testing::Values(TRowsCase{"Plain", "a\nb\n\nc", {}, std::nullopt, 3},
                    TRowsCase{"NumbersShowEmptyLines", "a\nb\n\nc", {poLineNumbers}, std::nullopt, 4},
                    TRowsCase{"LongLineCut", LongLine, {}, std::nullopt, 2},
                    TRowsCase{"LongLineWrapped", LongLine, {poWrapLines}, std::nullopt, 5},
                    TRowsCase{"SelectionOnly", "one\ntwo\nthree\nfour", {poPrintSel}, Stream({1, 1}, {2, 3}), 2},
                    TRowsCase{"SelectionIgnoredWithoutTheFlag", "one\ntwo\nthree\nfour", {}, Stream({1, 1}, {2, 3}), 4},
                    TRowsCase{"SelectionEndingAtALineStart", "one\ntwo\nthree\nfour", {poPrintSel},
                              Stream({1, 0}, {3, 0}), 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A block is a rectangle of cells, as the editor shows it: after a tab and
// after eight digits, cells 8 and 9 hold other columns of their lines.
TEST_F(MemoPrinterTest, ABlockPrintsTheCharactersInItsCells)
{
    TMemoSelection block;
    block.Set({0, 1}, {1, 10}, stColumn);
    Print("\tab\n12345678cd\n", {poPrintSel}, 0, block);
    std::istringstream printed(printedText);
    std::vector<std::string> words;
    for (std::string word; printed >> word;)
        words.push_back(word);
    EXPECT_EQ(words, (std::vector<std::string>{"ab", "cd"})) << printedText;
}

TEST_F(MemoPrinterTest, HeaderWithPageNumberOnEveryPage)
{
    const auto printed = Print(Lines(150), {poPrintHeader});
    ASSERT_GE(printed.size(), 2u);
    EXPECT_EQ(pages, static_cast<int>(printed.size()));
    for (const QImage& page : printed) {
        const auto bands = InkBands(page, 0, page.width());
        ASSERT_GE(bands.size(), 3u);
        // At the right edge only the page number and the header's rule:
        // no short body line reaches there.
        const auto right = InkBands(page, page.width() * 3 / 4, page.width());
        ASSERT_EQ(right.size(), 2u);
        EXPECT_NEAR(right[0].top, bands[0].top, 2);
        EXPECT_NEAR(right[1].top, bands[1].top, 2);
    }
}

TEST_F(MemoPrinterTest, TheLeftIndentMovesTheTextByItsInches)
{
    const auto flush = Print("text", {});
    ASSERT_EQ(flush.size(), 1u);
    // One inch in the pixels of a screen of 96 and of one of 120 per inch.
    for (const int ppi : {96, 120}) {
        screenPpi = ppi;
        const auto indented = Print("text", {}, ppi);
        ASSERT_EQ(indented.size(), 1u);
        const int moved =
            LeftmostInk(indented[0], 0, indented[0].height()) - LeftmostInk(flush[0], 0, flush[0].height());
        EXPECT_NEAR(moved, RenderDpi, 2) << ppi;
    }
}

// The header and its rule start where the indent puts the printed lines.
TEST_F(MemoPrinterTest, TheHeaderStandsOverTheIndentedLines)
{
    const auto printed = Print("text\n", {poPrintHeader}, ScreenPixelsPerInch);
    ASSERT_EQ(printed.size(), 1u);
    const QImage& page = printed[0];
    const auto bands = InkBands(page, 0, page.width());
    ASSERT_EQ(bands.size(), 3u);  // header, rule, the line
    const int lineLeft = LeftmostInk(page, bands[2].top, bands[2].bottom);
    EXPECT_GE(lineLeft, RenderDpi - 2);
    EXPECT_NEAR(LeftmostInk(page, bands[0].top, bands[0].bottom), lineLeft, 3);
    EXPECT_NEAR(LeftmostInk(page, bands[1].top, bands[1].bottom), lineLeft, 3);
}

// A wrapped line breaks after a blank, as the screen's word wrap does: each
// printed row holds whole words.
TEST_F(MemoPrinterTest, WrappedLinesBreakAfterABlank)
{
    const std::vector<std::string> words = {"counter", "at_end", "std_logic_vector", "value",
                                            "rising_edge", "WIDTH", "downto", "unsigned", "x"};
    std::string line;
    for (size_t i = 0; line.size() < 600; ++i)
        line += words[i % words.size()] + " ";
    Print(line + "\n", {poWrapLines});
    std::istringstream rows(printedText);
    int printedRows = 0;
    for (std::string row; std::getline(rows, row);) {
        std::istringstream pieces(row);
        for (std::string piece; pieces >> piece;)
            EXPECT_NE(std::find(words.begin(), words.end(), piece), words.end()) << piece;
        printedRows += row.find_first_not_of(" \f") != std::string::npos;
    }
    EXPECT_GE(printedRows, 6);
}

class VhdlPrintTest : public MemoPrinterTest {
protected:
    void SetUp() override
    {
        vhdl.SyntaxScheme().LoadFromFile((testpaths::sourceDir() / "host/install/System/Languages/VHDL.syn").string());
        parser = &vhdl;
        text = testpaths::readFile(testpaths::sourceDir() / "examples/counter.vhd");
    }

    TSyntaxParser vhdl;
    std::string text;
};

// The first line is a comment, green in the scheme; the header and the
// line numbers print in black.
TEST_F(VhdlPrintTest, SyntaxColoursOnlyInColour)
{
    constexpr int dpi = 150;
    const auto coloured = Print(text, {poPrintHeader, poLineNumbers, poPrintSyntax, poInColor}, 0, {}, dpi);
    ASSERT_FALSE(coloured.empty());
    const QImage& page = coloured[0];
    const auto bands = InkBands(page, 0, page.width());
    ASSERT_GE(bands.size(), 6u);
    const TInkBand header = bands[0];
    const TInkBand comment = bands[2];  // below the header's rule
    EXPECT_FALSE(HasColouredInk(page, QRect(0, header.top, page.width(), header.bottom - header.top + 1)));
    EXPECT_TRUE(HasInkNear(page, QRect(0, comment.top, page.width(), comment.bottom - comment.top + 1), QColor(0, 128, 0)));
    // The line number "1" is black, left of the comment's text.
    const int numberLeft = LeftmostInk(page, comment.top, comment.bottom);
    EXPECT_FALSE(HasColouredInk(page, QRect(numberLeft, comment.top, 10, comment.bottom - comment.top + 1)));

    const auto black = Print(text, {poPrintHeader, poLineNumbers, poPrintSyntax}, 0, {}, dpi);
    ASSERT_EQ(black.size(), coloured.size());
    for (const QImage& blackPage : black)
        EXPECT_FALSE(HasColouredInk(blackPage, blackPage.rect()));
    EXPECT_EQ(InkBands(black[0], 0, black[0].width()).size(), bands.size());
}

// The second line of a block comment, printed alone, is still all comment:
// it starts from the state the lines above it leave.
TEST_F(VhdlPrintTest, ASelectedLineGoesOnFromTheLinesAboveIt)
{
    const auto printed = Print(text, {poPrintSel, poPrintSyntax, poInColor}, 0, Stream({27, 0}, {28, 0}), 150);
    ASSERT_EQ(printed.size(), 1u);
    const QImage& page = printed[0];
    ASSERT_EQ(InkBands(page, 0, page.width()).size(), 1u);
    EXPECT_TRUE(HasInkNear(page, page.rect(), QColor(0, 128, 0)));
    EXPECT_FALSE(HasInkNear(page, page.rect(), QColor(Qt::black)));
}

struct TCellsCase {
    const char* name;
    std::string text;
    std::optional<TMemoSelection> selection;
};

class PrintedCellsTest : public MemoPrinterTest, public testing::WithParamInterface<TCellsCase> {};

// Both printed rows end in an x in the same cell, as they do on the screen,
// whatever tabs and wide characters stand before it.
TEST_P(PrintedCellsTest, CharactersStandInTheCellsOfTheScreen)
{
    tabs.SetCharacters(TCharacters(TTextEncoding::Utf8));
    const auto printed = Print(GetParam().text, {poPrintSel}, 0, GetParam().selection, 150);
    ASSERT_EQ(printed.size(), 1u);
    const QImage& page = printed[0];
    const auto bands = InkBands(page, 0, page.width());
    ASSERT_EQ(bands.size(), 2u);
    const auto rightEnd = [&](TInkBand band) {
        return InkedArea(page.copy(0, band.top, page.width(), band.bottom - band.top + 1)).right();
    };
    EXPECT_NEAR(rightEnd(bands[0]), rightEnd(bands[1]), 2);
}

// "漢" and "字" take two cells each.
const std::string WideWord = "\xE6\xBC\xA2\xE5\xAD\x97";

INSTANTIATE_TEST_SUITE_P(
    Lines, PrintedCellsTest,
    testing::Values(TCellsCase{"WideCharacters", WideWord + "x\nabcdx\n", std::nullopt},
                    TCellsCase{"TabAfterAWideCharacter", WideWord + "\tx\n12345678x\n", std::nullopt},
                    // The tab still ends at the stop of its line: x stands in
                    // cell 8 of the line, 7 of the selection.
                    TCellsCase{"TabInASelectionFromInsideALine", "ab\tx\n1234567x\n", Stream({0, 1}, {1, 8})}),
    [](const auto& info) { return std::string(info.param.name); });

// A parser that keeps the lines it was asked to parse.
class TRecordingParser : public TSimpleParser {
public:
    void SetLineIndex(int32_t line) override
    {
        lines.push_back(line);
        TSimpleParser::SetLineIndex(line);
    }

    std::vector<int32_t> lines;
};

// Deep in a text, a printed selection parses its own lines only: the
// states above it come from the editor's cache, whether the editor coloured
// ahead or an earlier print left them there.
class PrintedStatesTest : public MemoPrinterTest, public testing::WithParamInterface<bool> {};

TEST_P(PrintedStatesTest, ASelectionGoesOnFromTheStatesTheCacheKeeps)
{
    MemoText memo;
    memo.LoadFromBytes(Lines(2000));
    TRecordingParser recording;
    ColouringCache colouring(memo);
    colouring.SetParser(&recording);
    TPrintSource source(memo);
    source.colouring = &colouring;
    source.selection = Stream({1500, 0}, {1503, 0});
    TPrintSettings settings;
    settings.options = {poPrintSel, poPrintSyntax, poInColor};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((testpaths::freshDir("print") / "deep.pdf").string()));
    const bool colouredAhead = GetParam();
    if (colouredAhead)
        colouring.ColourAhead(std::numeric_limits<std::size_t>::max());
    else
        PrintMemo(source, settings, printer);
    recording.lines.clear();
    EXPECT_EQ(PrintMemo(source, settings, printer), 1);
    EXPECT_EQ(recording.lines, (std::vector<int32_t>{1500, 1501, 1502}));
}

INSTANTIATE_TEST_SUITE_P(Cache, PrintedStatesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ColouredAhead" : "PrintedBefore"; });

}  // namespace
