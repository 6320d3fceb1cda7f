/*
 * Checks how a line of UTF-8 text is divided into runs of display cells. Each case gives a text,
 * its attributes and a byte range, and lists the runs expected for that range. A run pairs a range
 * of bytes with a range of cells, and the two differ wherever there are tabs, wide characters or
 * combining marks. Comparison and printing of runs are defined here so that the test framework can
 * compare whole vectors and show them on failure.
 */
#include "platform/memo/LineLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Declared outside the unnamed namespace, beside the global TCellRun, so that argument-dependent
// lookup finds it when two vectors of runs are compared.
bool operator==(const TCellRun& a, const TCellRun& b)
{
    return a.from == b.from && a.to == b.to && a.cell == b.cell && a.cells == b.cells && a.attr == b.attr &&
           a.alone == b.alone;
}

// The brackets show that the byte range includes its start and excludes its end.
std::ostream& operator<<(std::ostream& out, const TCellRun& run)
{
    return out << "[" << run.from << "," << run.to << ") at " << run.cell << "+" << run.cells << " attr "
               << int{run.attr} << (run.alone ? " alone" : "");
}

namespace {

struct RunsCase {
    const char* name;
    std::string text;
    // One attribute per byte of the text, matched by position.
    std::string attrs;
    // Byte offsets into the text, with the end excluded; a three-byte character moves them by
    // three.
    int32_t from;
    int32_t to;
    std::vector<TCellRun> runs;
};

class LineLayoutRuns : public testing::TestWithParam<RunsCase> {};

// Tab stops every 4 cells, UTF-8 text.
TEST_P(LineLayoutRuns, LayOutEachCharacterInItsCells)
{
    TTabRack tabs;
    tabs.SetTabStops("4");
    tabs.SetCharacters(TCharacters(TTextEncoding::Utf8));
    const RunsCase& c = GetParam();
    const TLineLayout layout(tabs, c.text);
    // The starting cell is taken from the layout of the whole line, so a run that begins inside
    // the line still has cells counted from the line's start.
    EXPECT_EQ(layout.Runs(c.from, c.to, layout.CellOf(c.from), c.attrs), c.runs);
}

// "漢" is three bytes and two cells; "é" as e and a combining acute is one.
const std::string Wide = "\xE6\xBC\xA2";
const std::string Acute = "e\xCC\x81";

// In "ab\tc" the tab runs from cell 2 to the stop at 4, so the line takes five cells; begun at
// byte 1 it takes four. Behind a wide character the tab also starts at cell 2, which gives it two
// cells and the run with "x" three. Characters whose byte count differs from their cell count get
// a run alone. The attribute string has an explicit length because it contains a zero byte, at
// which a plain literal would end.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineLayoutRuns,
    testing::Values(RunsCase{"OneAttribute", "abc", "", 0, 3, {{0, 3, 0, 3, 0, false}}},
                    RunsCase{"AttributesSplitRuns", "ab cd", std::string("\1\1\0\2\2", 5), 0, 5,
                             {{0, 2, 0, 2, 1, false}, {2, 3, 2, 1, 0, false}, {3, 5, 3, 2, 2, false}}},
                    RunsCase{"TabReachesTheNextStop", "ab\tc", "", 0, 4, {{0, 4, 0, 5, 0, false}}},
                    // From the middle of a line a tab still ends at the line's stop.
                    RunsCase{"TabAfterAStartInside", "ab\tc", "", 1, 4, {{1, 4, 1, 4, 0, false}}},
                    RunsCase{"WideCharacterAloneInTwoCells", "a" + Wide + "b", "", 0, 5,
                             {{0, 1, 0, 1, 0, false}, {1, 4, 1, 2, 0, true}, {4, 5, 3, 1, 0, false}}},
                    RunsCase{"TabAfterAWideCharacter", Wide + "\tx", "", 0, 5,
                             {{0, 3, 0, 2, 0, true}, {3, 5, 2, 3, 0, false}}},
                    RunsCase{"MarkDrawnWithItsBase", Acute + "x", "", 0, 4,
                             {{0, 3, 0, 1, 0, true}, {3, 4, 1, 1, 0, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
