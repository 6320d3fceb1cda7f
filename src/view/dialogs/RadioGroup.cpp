/*
 * Builds a column of radio buttons in a group box and reports the chosen one by its position. The
 * constructor gives each button the same number as its id in buttons_ and as its index in items_,
 * so ItemIndex and SetItemIndex mean the same item. Each resize lays the items out again.
 */
#include "view/dialogs/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {
constexpr int CaptionHeight = 14;
constexpr int ItemMargin = 8;
}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, std::initializer_list<QString> items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    int id = 0;
    for (const QString& text : items) {
        auto* item = new QRadioButton(text, this);
        buttons_->addButton(item, id++);
        items_.push_back(item);
    }
}

int TRadioGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    // Any index outside the list, -1 among them, goes on to the clearing below.
    if (index >= 0 && index < static_cast<int>(items_.size())) {
        items_[static_cast<size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; no choice needs it lifted.
    buttons_->setExclusive(false);
    for (QRadioButton* item : items_)
        item->setChecked(false);
    // Back on before the user clicks again, or two items could stay checked together.
    buttons_->setExclusive(true);
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

// The items share the height below the caption in equal rows.
void TRadioGroup::ArrangeItems()
{
    if (items_.empty())
        return;
    // Whole pixels: a height of 73 with two items gives (73 - 14 - 4) / 2 = 27, and the pixel left
    // over stays empty at the bottom.
    const int rowHeight = (height() - CaptionHeight - ItemMargin / 2) / static_cast<int>(items_.size());
    int top = CaptionHeight;
    for (QRadioButton* item : items_) {
        item->setGeometry(ItemMargin, top, width() - 2 * ItemMargin, rowHeight);
        top += rowHeight;
    }
}
