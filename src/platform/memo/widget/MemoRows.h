#pragma once

#include "platform/memo/TextPosition.h"
#include "platform/memo/widget/WrappedLine.h"

#include <compare>
#include <cstdint>

class TDCMemo;

// A display row: a line and one of its wrapped rows.
struct TMemoRow {
    int32_t line = 0;
    int32_t row = 0;

    friend auto operator<=>(const TMemoRow&, const TMemoRow&) = default;
};

// The display rows of an editor's text, from the window's top row on.
// Without word wrap every line is one row.
class TMemoRows {
public:
    explicit TMemoRows(const TDCMemo& memo) : memo_(memo) {}

    TWrappedLine Wrapped(int32_t line) const;
    TMemoRow Top() const;
    TMemoRow Next(TMemoRow row) const { return Next(row, Wrapped(row.line)); }
    // The same when row's line is wrapped already.
    static TMemoRow Next(TMemoRow row, const TWrappedLine& wrapped);
    // The row before (the first row stays).
    TMemoRow Previous(TMemoRow row) const;
    TMemoRow RowOf(TextPosition position) const;
    // How many rows below the top row a row is shown: negative above the
    // window, beyond the window's rows (by one) below it.
    int32_t ScreenRowOf(TMemoRow row) const;
    TMemoRow AtScreenRow(int32_t screenRow) const;
    // The top row that shows row as the window's last.
    TMemoRow TopShowingLast(TMemoRow row) const;
    // The top row that shows row in the window's middle, or higher when
    // the window would show space beyond the text's end.
    TMemoRow TopCentring(TMemoRow row) const;

private:
    // count rows up, or the first row.
    TMemoRow RowsAbove(TMemoRow row, int32_t count) const;

    const TDCMemo& memo_;
};
