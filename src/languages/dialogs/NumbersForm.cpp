/*
 * Edits one number entry as a prefix, a suffix or a pair of both. The radio group holds the kind,
 * and KindChanged fits the labels and the right edit to it, once during construction and again on
 * later changes. The left edit holds the suffix when the kind is suffix alone. OkClicked accepts
 * only when the edits in use are filled, and EditNumber passes the values in and out through
 * RunPairForm.
 */
#include "languages/dialogs/NumbersForm.h"

#include "languages/dialogs/DialogParts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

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
    // Wide enough for the "Suffix :" caption, so the edits do not shift when the caption changes.
    leftLabel_->setMinimumWidth(leftLabel_->fontMetrics().horizontalAdvance("Suffix :") + 4);

    QGridLayout* fields = NewPairFields(leftLabel_, leftEdit_, rightLabel_, rightEdit_);
    // Keeps the height of the right edit reserved while it is hidden, as the form's size is fixed
    // below.
    fields->setRowMinimumHeight(1, rightEdit_->sizeHint().height());
    fields->setRowStretch(2, 1);

    QGroupBox* group = NewKindGroup("Special Number Type",
                                    {{"Prefix", "Prefix"}, {"Suffix", "Suffix"}, {"PrefixAndSuffix", "Prefix and Suffix"}},
                                    *kinds_, kind, this, [this] { KindChanged(); });
    kinds_->button(nkPrefixAndSuffix)->setEnabled(kind == nkPrefixAndSuffix || allowPrefixAndSuffix);
    LayOutFieldsAndGroup(*this, fields, group, [this] { OkClicked(); });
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
    // checkedId is -1 when no button is checked; that too counts as a pair.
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
    // For a single prefix or suffix the hidden right edit is passed as null, so its being blank
    // does not hold up the dialog.
    if (!FocusFirstBlank({leftEdit_, Kind() == nkPrefixAndSuffix ? rightEdit_ : nullptr}))
        accept();
}

bool EditNumber(bool allowPrefixAndSuffix, std::string& left, int& kind, std::string& right)
{
    TNumbersForm form(allowPrefixAndSuffix, left, kind, right);
    return RunPairForm(form, left, right, kind);
}
