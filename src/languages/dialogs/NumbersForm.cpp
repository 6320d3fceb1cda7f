#include "languages/dialogs/NumbersForm.h"

#include "framework/forms/ModalRunner.h"
#include "languages/dialogs/DialogParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TNumbersForm::TNumbersForm(bool allowPrefixAndSuffix, const std::string& left, int kind,
                           const std::string& right)
    : TServerDialog(),
      leftEdit_(NewTextEdit("Left", this)),
      rightEdit_(NewTextEdit("Right", this)),
      leftLabel_(new QLabel(this)),
      rightLabel_(new QLabel(this)),
      kinds_(new QButtonGroup(this))
{
    setObjectName("NumbersForm");
    setWindowTitle("Edit Number");
    leftEdit_->setText(ToQString(left));
    rightEdit_->setText(ToQString(right));
    leftLabel_->setObjectName("LeftLabel");
    rightLabel_->setObjectName("RightLabel");
    leftLabel_->setMinimumWidth(leftLabel_->fontMetrics().horizontalAdvance("Suffix :") + 4);

    auto* fields = new QGridLayout;
    fields->addWidget(leftLabel_, 0, 0);
    fields->addWidget(leftEdit_, 0, 1);
    fields->addWidget(rightLabel_, 1, 0);
    fields->addWidget(rightEdit_, 1, 1);
    fields->setRowMinimumHeight(1, rightEdit_->sizeHint().height());
    fields->setRowStretch(2, 1);

    auto* group = new QGroupBox("Special Number Type", this);
    group->setObjectName("KindGroup");
    auto* radios = new QVBoxLayout(group);
    const char* names[] = {"Prefix", "Suffix", "PrefixAndSuffix"};
    const char* captions[] = {"Prefix", "Suffix", "Prefix and Suffix"};
    for (int i = nkPrefix; i <= nkPrefixAndSuffix; ++i) {
        auto* radio = new QRadioButton(captions[i], group);
        radio->setObjectName(names[i]);
        kinds_->addButton(radio, i);
        radios->addWidget(radio);
    }
    kinds_->button(nkPrefixAndSuffix)->setEnabled(kind == nkPrefixAndSuffix || allowPrefixAndSuffix);
    if (QAbstractButton* selected = kinds_->button(kind))
        selected->setChecked(true);
    connect(kinds_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            KindChanged();
    });

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(group);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto* buttons = new QHBoxLayout;
    connect(AddOkCancelRow(*this, *buttons).ok, &QPushButton::clicked, this, &TNumbersForm::OkClicked);
    layout->addLayout(buttons);
    KindChanged();
    setFixedSize(sizeHint());
}

std::string TNumbersForm::Left() const
{
    return FromQString(leftEdit_->text());
}

std::string TNumbersForm::Right() const
{
    return FromQString(rightEdit_->text());
}

int TNumbersForm::Kind() const
{
    const int checked = kinds_->checkedId();
    return checked == nkPrefix || checked == nkSuffix ? checked : nkPrefixAndSuffix;
}

void TNumbersForm::KindChanged()
{
    const int checked = kinds_->checkedId();
    leftLabel_->setText(checked == nkSuffix ? "Suffix :" : "Prefix :");
    rightLabel_->setText(checked == nkPrefixAndSuffix ? "Suffix :" : "");
    rightEdit_->setVisible(checked == nkPrefixAndSuffix);
}

void TNumbersForm::OkClicked()
{
    if (!FocusFirstBlank({leftEdit_, Kind() == nkPrefixAndSuffix ? rightEdit_ : nullptr}))
        accept();
}

bool EditNumber(bool allowPrefixAndSuffix, std::string& left, int& kind, std::string& right)
{
    TNumbersForm form(allowPrefixAndSuffix, left, kind, right);
    if (form.ShowModal() != mrOk)
        return false;
    left = form.Left();
    right = form.Right();
    kind = form.Kind();
    return true;
}
