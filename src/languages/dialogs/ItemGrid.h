#pragma once

#include <QTableWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TAttrItem;

// The two-column list of the language dialogs ("Name" and "Type" under a
// sizable header): whole-row selection, rows 16 pixels high, no fixed rows or
// columns. The column widths follow the grid's width by a rule of the owner,
// but the "Type" column is never narrower than its texts.
class TItemGrid : public QTableWidget {
public:
    // Widths of both columns for a grid of that inner width.
    using TColumnRule = std::function<std::pair<int, int>(int width)>;

    TItemGrid(const char* name, TColumnRule columnRule, QWidget* parent);

    // Refills the rows; an empty list leaves one empty row and disables the
    // grid (`enabled` says whether a non-empty grid is enabled).
    void Fill(const std::vector<std::pair<std::string, std::string>>& rows, bool enabled = true);
    bool HasRows() const { return hasRows_; }
    // -1 when no row is selected or the grid is empty.
    int SelectedRow() const;
    // Selects the row and scrolls it into view: a row outside the visible
    // ones becomes the last visible row, or the grid shows its top when the
    // row lies within the first screenful.
    void SelectRow(int row);
    int TopRow() const;
    int VisibleRows() const;

    // Cells drawn in the font style of `style` (unselected ones also in its
    // colour) on `background`.
    void SetCellStyle(const TAttrItem& style, int32_t background);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyColumnRule();
    // The top row that brings `row` into view; none when it is in view.
    std::optional<int> TopRowShowing(int row) const;

    TColumnRule columnRule_;
    bool hasRows_ = false;
};

// Column rules: the first column a share of the width, the second running to
// the edge; or the second column of a fixed width.
TItemGrid::TColumnRule ShareColumnRule(int percent);
TItemGrid::TColumnRule FixedSecondColumnRule(int secondWidth);
