/*
 * Asks for two labelled texts in a modal dialog of fixed size. EditDualLine fills the form from
 * the caller's strings, shows it, and copies the texts back only after OK. OkClicked stands
 * between the OK button and accept(), so a blank text keeps the dialog open.
 */
#include "languages/dialogs/DualLineForm.h"

#include "framework/forms/ModalRunner.h"
#include "languages/dialogs/DialogParts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDualLineForm::TDualLineForm(const std::string& caption, const std::string& leftLabel,
                             const std::string& rightLabel, const std::string& leftValue,
                             const std::string& rightValue)
    : TServerDialog(), leftEdit_(NewTextEdit("LeftEdit", this)), rightEdit_(NewTextEdit("RightEdit", this))
{
    setObjectName("DualLineForm");
    setWindowTitle(ToQString(caption));
    leftEdit_->setText(ToQString(leftValue));
    rightEdit_->setText(ToQString(rightValue));
    leftEdit_->setMinimumWidth(240);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    auto* left = new QLabel(ToQString(leftLabel), this);
    auto* right = new QLabel(ToQString(rightLabel), this);
    left->setObjectName("LeftLabel");
    right->setObjectName("RightLabel");
    fields->addRow(left, leftEdit_);
    fields->addRow(right, rightEdit_);
    layout->addLayout(fields);
    layout->addStretch(1);
    connect(AddOkCancelRow(*this, *layout).ok, &QPushButton::clicked, this, &TDualLineForm::OkClicked);
    // Has to come after all rows are added, because the size hint is taken from the finished
    // layout, including the left edit's minimum width.
    setFixedSize(sizeHint());
}

std::string TDualLineForm::LeftValue() const
{
    return FromQString(leftEdit_->text());
}

std::string TDualLineForm::RightValue() const
{
    return FromQString(rightEdit_->text());
}

void TDualLineForm::OkClicked()
{
    // The left edit is tried first. If both are blank it gets the focus, and the right one is
    // reached on a later OK.
    if (!FocusFirstBlank({leftEdit_, rightEdit_}))
        accept();
}

bool EditDualLine(const std::string& caption, const std::string& leftLabel,
                  const std::string& rightLabel, std::string& leftValue, std::string& rightValue)
{
    TDualLineForm form(caption, leftLabel, rightLabel, leftValue, rightValue);
    // On Cancel the caller's strings keep their old values, since the form worked on copies.
    if (form.ShowModal() != mrOk)
        return false;
    leftValue = form.LeftValue();
    rightValue = form.RightValue();
    return true;
}
