#pragma once

#include <QGroupBox>

#include <initializer_list>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A group box of radio buttons, one under the other, of which at most one
// is chosen; items are counted from 0, -1 is none.
class TRadioGroup : public QGroupBox {
public:
    TRadioGroup(const QString& caption, std::initializer_list<QString> items, QWidget* parent);

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return items_.at(static_cast<size_t>(index)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeItems();

    QButtonGroup* buttons_;
    std::vector<QRadioButton*> items_;
};
