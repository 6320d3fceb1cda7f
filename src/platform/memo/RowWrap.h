#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// One character of a line as the wrapping rule sees it: how wide it is where
// it starts, and the column after it.
struct TWrapStep {
    int32_t width;
    int32_t next;
};

// The rows of a line: where each starts, as a column and as a position.
struct TWrappedRows {
    std::vector<int32_t> starts;
    std::vector<int32_t> positions;
};

// Where the rows of a line start when no row may be wider than `width`: a
// row ends after the last blank that fits, or inside a word longer than a
// row, and holds at least one character. `step(column, position)` measures
// the character at `column` that starts `position` after the line's start,
// in the units of `width` (cells, on the screen and on paper alike).
// The first row starts at 0.
//
// A row's start and position decide all rows after it, so the walk may
// start at the last of the rows given in `rows` (by default the first), and
// ends early at a row start for which `stop(start, position)` holds.
struct TWrapToTheEnd {
    bool operator()(int32_t, int32_t) const { return false; }
};

template <class Step, class Stop = TWrapToTheEnd>
TWrappedRows WrappedRows(std::string_view text, int32_t width, Step step, TWrappedRows rows = {{0}, {0}},
                         Stop stop = {})
{
    width = std::max(width, 1);
    int32_t breakAfterBlank = -1;  // the column after the row's last blank
    int32_t breakPosition = 0;     // and its position
    int32_t position = rows.positions.back();
    const auto overflows = [&](const TWrapStep& character, int32_t column) {
        return position + character.width - rows.positions.back() > width && column > rows.starts.back();
    };
    for (int32_t column = rows.starts.back(); column < static_cast<int32_t>(text.size());) {
        const TWrapStep character = step(column, position);
        if (overflows(character, column)) {
            const bool atBlank = breakAfterBlank > rows.starts.back();
            rows.starts.push_back(atBlank ? breakAfterBlank : column);
            rows.positions.push_back(atBlank ? breakPosition : position);
            breakAfterBlank = -1;
            if (stop(rows.starts.back(), rows.positions.back()))
                return rows;
            // Its word went down a row, and the character may still not fit.
            if (overflows(character, column)) {
                rows.starts.push_back(column);
                rows.positions.push_back(position);
                if (stop(column, position))
                    return rows;
            }
        }
        position += character.width;
        const char c = text[static_cast<std::size_t>(column)];
        if (c == ' ' || c == '\t') {
            breakAfterBlank = character.next;
            breakPosition = position;
        }
        column = character.next;
    }
    return rows;
}

template <class Step>
std::vector<int32_t> WrappedRowStarts(std::string_view text, int32_t width, Step step)
{
    return WrappedRows(text, width, step).starts;
}
