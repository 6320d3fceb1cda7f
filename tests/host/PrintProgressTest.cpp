// How far the host's own printing is, as --print-to-pdf tells it.

#include "host/PrintToPdf.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::chrono_literals;

TEST(PrintProgress, TellsThePagesDoneAtMostOnceASecond)
{
    std::chrono::steady_clock::time_point now{};
    std::ostringstream told;
    // The clock reads now by reference, so the test moves time without waiting.
    hostprint::TProgressReport progress(told, "big.vhd", [&] { return now; });
    const struct {
        std::chrono::milliseconds after;  // since the start
        int32_t pages;
        const char* line;  // empty: nothing told
    } steps[] = {
        {300ms, 1, ""},
        {999ms, 2, ""},
        {1000ms, 3, "texthost: printing big.vhd: 3 pages, line 300 of 5000\n"},
        {1500ms, 4, ""},
        {2100ms, 5, "texthost: printing big.vhd: 5 pages, line 500 of 5000\n"},
        {9000ms, 6, "texthost: printing big.vhd: 6 pages, line 600 of 5000\n"},
    };
    // After the line at 1000 ms, 1500 ms is too early, while 2100 ms is 1100 ms later and is told.
    for (const auto& step : steps) {
        now = std::chrono::steady_clock::time_point{} + step.after;
        told.str("");
        // Lines go in counted from 0 and are told counted from 1: page 3 passes 299 and shows 300.
        EXPECT_EQ(progress.PageDone(step.pages, step.pages * 100 - 1, 5000), HostTrue);
        EXPECT_EQ(told.str(), step.line) << step.after.count();
    }
}

}  // namespace
