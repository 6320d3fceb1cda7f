#include "platform/memo/widget/WrappedLine.h"

#include <algorithm>

namespace {

const std::shared_ptr<const TWrappedRows>& OneRow()
{
    static const auto rows = std::make_shared<const TWrappedRows>(TWrappedRows{{0}, {0}});
    return rows;
}

// The cells of the characters of a line, as the wrap asks for them.
struct TLineStepper {
    const TDisplayColumns& columns;
    std::string_view text;

    TWrapStep operator()(int32_t column, int32_t cell) const { return columns.Step(text, column, cell); }
};

// Where the rows after an edit meet the rows before it again: at a row that
// starts past the edit where one started before, its bytes moved by delta.
// The rows after it are then those before, moved along: a row's start and
// position decide the rows after it, and the text there is the same, but
// for the cells of tabs when the row's position moved too.
class TRowsAfterEdit {
public:
    TRowsAfterEdit(std::string_view text, const TWrappedRows& before, int32_t editEnd, int32_t delta)
        : text_(text), before_(before), editEnd_(editEnd), delta_(delta)
    {
    }

    // The stop of the wrap: true when the rows after start are taken.
    bool operator()(int32_t start, int32_t position)
    {
        const std::vector<int32_t>& starts = before_.starts;
        const auto same = std::lower_bound(starts.begin(), starts.end(), start - delta_);
        if (start < editEnd_ || same == starts.end() || *same != start - delta_)
            return false;
        const auto index = static_cast<std::size_t>(same - starts.begin());
        const int32_t cells = position - before_.positions[index];
        if (cells != 0 && TabFrom(start))
            return false;
        for (std::size_t row = index + 1; row < starts.size(); ++row) {
            after_.starts.push_back(starts[row] + delta_);
            after_.positions.push_back(before_.positions[row] + cells);
        }
        return true;
    }

    void AppendTo(TWrappedRows& rows) const
    {
        rows.starts.insert(rows.starts.end(), after_.starts.begin(), after_.starts.end());
        rows.positions.insert(rows.positions.end(), after_.positions.begin(), after_.positions.end());
    }

private:
    // Whether a tab stands at start or after it; the text is searched once
    // as the starts come in order.
    bool TabFrom(int32_t start)
    {
        if (!searched_ || (tab_ != std::string_view::npos && tab_ < static_cast<std::size_t>(start))) {
            tab_ = text_.find('\t', static_cast<std::size_t>(start));
            searched_ = true;
        }
        return tab_ != std::string_view::npos;
    }

    std::string_view text_;
    const TWrappedRows& before_;
    int32_t editEnd_;
    int32_t delta_;
    TWrappedRows after_;
    bool searched_ = false;
    std::size_t tab_ = std::string_view::npos;
};

}  // namespace

TWrappedLine::TWrappedLine(std::string_view text, const TDisplayColumns& columns, int32_t width)
    : text_(text), columns_(&columns), width_(width), rows_(OneRow())
{
    if (width != kNoWrap)
        Wrap({{0}, {0}});
}

TWrappedLine::TWrappedLine(std::string_view text, const TWrappedLine& before, int32_t editColumn)
    : text_(text), columns_(before.columns_), width_(before.width_), rows_(OneRow())
{
    if (width_ == kNoWrap)
        return;
    // A row's end depends on the characters up to the one that did not fit
    // and the byte after it, which lie no further than three rows on: an
    // edit reaches back three rows at most.
    const auto kept = static_cast<std::size_t>(std::max(before.RowOf(editColumn) - 3, 0)) + 1;
    const TWrappedRows& old = *before.rows_;
    const auto delta = static_cast<int32_t>(text.size()) - static_cast<int32_t>(before.text_.size());
    TRowsAfterEdit after(text, old, editColumn + std::max(delta, 0), delta);
    TWrappedRows rows = WrappedRows(
        text_, width_, TLineStepper{*columns_, text_},
        {{old.starts.begin(), old.starts.begin() + static_cast<std::ptrdiff_t>(kept)},
         {old.positions.begin(), old.positions.begin() + static_cast<std::ptrdiff_t>(kept)}},
        std::ref(after));
    after.AppendTo(rows);
    rows_ = std::make_shared<const TWrappedRows>(std::move(rows));
}

void TWrappedLine::Wrap(TWrappedRows rows)
{
    rows_ = std::make_shared<const TWrappedRows>(
        WrappedRows(text_, width_, TLineStepper{*columns_, text_}, std::move(rows)));
}

int32_t TWrappedLine::RowOf(int32_t column) const
{
    const auto after = std::upper_bound(rows_->starts.begin(), rows_->starts.end(), column);
    return static_cast<int32_t>(after - rows_->starts.begin()) - 1;
}

int32_t TWrappedLine::RowEnd(int32_t row) const
{
    return row + 1 < RowCount() ? RowStart(row + 1) : static_cast<int32_t>(text_.size());
}

int32_t TWrappedLine::CellOf(int32_t column) const
{
    const int32_t row = std::max(RowOf(column), 0);
    const int32_t inText = std::min(column, static_cast<int32_t>(text_.size()));
    int32_t cell = RowCell(row);
    for (int32_t at = RowStart(row); at < inText;) {
        const TWrapStep step = columns_->Step(text_, at, cell);
        cell += step.width;
        at = step.next;
    }
    return cell + std::max(column - inText, 0);
}

int32_t TWrappedLine::CellInRow(int32_t column) const
{
    return CellOf(column) - RowCell(std::max(RowOf(column), 0));
}

int32_t TWrappedLine::WidthAt(int32_t column) const
{
    if (column < 0 || column >= static_cast<int32_t>(text_.size()))
        return 1;
    return columns_->Step(text_, column, CellOf(column)).width;
}

int32_t TWrappedLine::ColumnAt(int32_t row, int32_t cell, bool cursorOnTabs) const
{
    const int32_t column = columns_->ColumnAt(text_, RowCell(row) + std::max(cell, 0), cursorOnTabs);
    const int32_t start = RowStart(row);
    if (row + 1 < RowCount())
        return std::clamp(column, start, columns_->Previous(text_, RowEnd(row)));
    return std::max(column, start);
}
