/*
 * Implements the two-column list of the dialogs on top of QTableWidget. Fill replaces the texts,
 * SelectRow moves the selection and scrolls, and SetCellStyle changes how cells are drawn through
 * a delegate. Filling, styling and resizing all end in ApplyColumnRule, because each can change
 * the room the columns need. An empty list still shows one blank row, so hasRows_, not the row
 * count, tells whether there is data.
 */
#include "languages/dialogs/ItemGrid.h"

#include "platform/vcl/qt/QtColors.h"
#include "languages/dialogs/DialogParts.h"
#include "syntax/SyntaxScheme.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int RowHeight = 16;

// Draws cells in a scheme style: its font style always, its colour unless
// the row is selected.
class TStyledCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetStyle(const TAttrItem& style)
    {
        fontStyle_ = style.Font.Style;
        color_ = ToQColor(style.Font.Color);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills in the option from the model first. Called later, it could
        // overwrite the font and colour set below.
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setBold(fontStyle_ & fsBold);
        option->font.setItalic(fontStyle_ & fsItalic);
        option->font.setUnderline(fontStyle_ & fsUnderline);
        option->font.setStrikeOut(fontStyle_ & fsStrikeOut);
        if (!(option->state & QStyle::State_Selected))
            option->palette.setColor(QPalette::Text, color_);
    }

private:
    TFontStyles fontStyle_ = 0;
    QColor color_;
};

}  // namespace

TItemGrid::TItemGrid(const char* name, TColumnRule columnRule, QWidget* parent)
    : QTableWidget(0, 2, parent), columnRule_(std::move(columnRule))
{
    setObjectName(name);
    setHorizontalHeaderLabels({"Name", "Type"});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With scrolling per item the scroll bar's value is a row number, which SelectRow relies on
    // when it sets the top row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
}

void TItemGrid::Fill(const std::vector<std::pair<std::string, std::string>>& rows, bool enabled)
{
    hasRows_ = !rows.empty();
    // Removes the cells but keeps the header labels.
    clearContents();
    setRowCount(hasRows_ ? static_cast<int>(rows.size()) : 1);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        setItem(row, 0, new QTableWidgetItem(ToQString(rows[static_cast<size_t>(row)].first)));
        setItem(row, 1, new QTableWidgetItem(ToQString(rows[static_cast<size_t>(row)].second)));
    }
    setEnabled(hasRows_ && enabled);
    if (!hasRows_)
        clearSelection();
    // Comes last because the width of the type column is measured from the new texts.
    ApplyColumnRule();
}

int TItemGrid::SelectedRow() const
{
    if (!hasRows_)
        return -1;
    const auto selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TItemGrid::SelectRow(int row)
{
    if (!hasRows_ || row < 0 || row >= rowCount())
        return;
    // Decided before selecting, which scrolls by rules of its own.
    const std::optional<int> top = TopRowShowing(row);
    selectRow(row);
    setCurrentCell(row, 0);
    if (top)
        verticalScrollBar()->setValue(*top);
}

int TItemGrid::TopRow() const
{
    // rowAt answers -1 where there is no row, which counts as top row 0 here.
    return std::max(rowAt(0), 0);
}

int TItemGrid::VisibleRows() const
{
    // At least 1, even for a viewport lower than one row, so TopRowShowing never works with an
    // empty screen.
    return std::max(viewport()->height() / RowHeight, 1);
}

std::optional<int> TItemGrid::TopRowShowing(int row) const
{
    const int visible = VisibleRows();
    if (row >= TopRow() && row < TopRow() + visible)
        return std::nullopt;
    // With 10 visible rows, row 25 gives top row 16, so rows 16 to 25 show with the wanted one
    // last. Row 4 gives 0.
    return row < visible ? 0 : row - visible + 1;
}

void TItemGrid::SetCellStyle(const TAttrItem& style, int32_t background)
{
    // The first call replaces the default delegate and later calls find and reuse the new one. The
    // view does not own its delegate, so the grid is made its parent to delete it.
    auto* delegate = dynamic_cast<TStyledCellDelegate*>(itemDelegate());
    if (!delegate) {
        delegate = new TStyledCellDelegate(this);
        setItemDelegate(delegate);
    }
    delegate->SetStyle(style);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ToQColor(background));
    setPalette(colours);
    // Bold or italic text can be wider than before, so the type column is measured again.
    ApplyColumnRule();
    viewport()->update();
}

void TItemGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    ApplyColumnRule();
}

void TItemGrid::ApplyColumnRule()
{
    auto [first, second] = columnRule_(viewport()->width());
    // The type column takes the room its texts need, in the cells' style,
    // from the name column.
    const int typeWidth = std::max(sizeHintForColumn(1), horizontalHeader()->sectionSizeHint(1));
    // For example, a rule giving 239 and 60 with type texts 80 wide ends as 219 and 80. In a very
    // narrow grid the first width can fall below zero, hence the clamp below.
    if (second < typeWidth) {
        first -= typeWidth - second;
        second = typeWidth;
    }
    setColumnWidth(0, std::max(first, 0));
    setColumnWidth(1, second);
}

TItemGrid::TColumnRule ShareColumnRule(int percent)
{
    // At 50 percent a width of 301 gives 149 and 300. The second column then reaches past the
    // right edge, where it is cut off, as the grid has no horizontal scroll bar.
    return [percent](int width) { return std::pair{width * percent / 100 - 1, width - 1}; };
}

TItemGrid::TColumnRule FixedSecondColumnRule(int secondWidth)
{
    return [secondWidth](int width) { return std::pair{width - secondWidth - 1, secondWidth}; };
}
