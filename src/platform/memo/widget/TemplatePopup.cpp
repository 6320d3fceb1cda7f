/*
 * Makes a pop-up list work like a blocking call: ChooseTemplateAtCaret fills the list and runs a
 * local event loop until the list hides. A choice or Escape stores the row first and then hides
 * the list; hiding, for whatever reason, ends the loop, after which the stored row is read.
 */
#include "platform/memo/widget/TemplatePopup.h"

#include "platform/memo/widget/DCMemo.h"
#include "platform/vcl/qt/QtText.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>

namespace {

// A list in a pop-up frame that ends its loop with the chosen row.
class TemplateList final : public QListWidget {
public:
    explicit TemplateList(QEventLoop& loop) : QListWidget(nullptr), loop_(loop)
    {
        // A Qt popup closes itself on a click outside, and chosen_ then still holds -1.
        setWindowFlags(Qt::Popup);
        connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Finish(row(item)); });
    }

    int Chosen() const { return chosen_; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            return Finish(-1);
        // Return and the keypad's Enter are separate keys in Qt.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            return Finish(currentRow());
        QListWidget::keyPressEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        QListWidget::hideEvent(event);
        loop_.exit();
    }

private:
    void Finish(int row)
    {
        chosen_ = row;
        hide();
    }

    QEventLoop& loop_;
    int chosen_ = -1;
};

}  // namespace

int ChooseTemplateAtCaret(TDCMemo& memo, const std::vector<const TMemoCodeTemplate*>& offered)
{
    if (offered.empty())
        return -1;
    QEventLoop loop;
    TemplateList list(loop);
    list.setFont(memo.PaintFont());
    for (const TMemoCodeTemplate* code : offered) {
        const std::string label = code->Description.empty() ? code->Name : code->Name + "  " + code->Description;
        list.addItem(ToQString(label));
    }
    // With a current row from the start, Enter picks the first template at once.
    list.setCurrentRow(0);
    const QRect caret = memo.CellRect(memo.MemoSource().CaretPos());
    list.move(memo.viewport()->mapToGlobal(caret.bottomLeft()));
    // At least 200 pixels wide and at most ten rows high; a longer list scrolls.
    list.resize(std::max(200, list.sizeHintForColumn(0) + 24),
                std::min(10, static_cast<int>(offered.size())) * list.sizeHintForRow(0) + 6);
    list.show();
    list.setFocus();
    loop.exec();
    return list.Chosen();
}
