/*
 * Cuts a column range into runs to draw in one go, walking it by Step.
 */
#include "platform/memo/LineLayout.h"

std::vector<TCellRun> TLineLayout::Runs(int32_t from, int32_t to, int32_t cell, std::string_view attrs) const
{
    std::vector<TCellRun> runs;
    for (int32_t column = from; column < to;) {
        const TWrapStep step = Step(column, cell);
        const auto index = static_cast<std::size_t>(column);
        const auto attr = index < attrs.size() ? static_cast<uint8_t>(attrs[index]) : uint8_t{0};
        const bool alone = step.next - column > 1;
        // A character of several bytes neither joins the run before it nor lets the next one join.
        if (runs.empty() || alone || runs.back().alone || runs.back().attr != attr)
            runs.push_back({column, column, cell, 0, attr, alone});
        runs.back().to = step.next;
        runs.back().cells += step.width;
        // Step needs the current cell, as a tab's width depends on it.
        cell += step.width;
        column = step.next;
    }
    return runs;
}
