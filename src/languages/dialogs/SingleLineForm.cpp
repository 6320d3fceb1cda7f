#include "languages/dialogs/SingleLineForm.h"

#include "framework/forms/ModalRunner.h"
#include "languages/dialogs/DialogParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSingleLineForm::TSingleLineForm(const std::string& caption, const std::string& labelText,
                                 const std::string& value)
    : TServerDialog(), label_(new QLabel(ToQString(labelText), this)), edit_(NewTextEdit("Edit", this))
{
    setObjectName("SingleLineForm");
    setWindowTitle(ToQString(caption));
    label_->setObjectName("Label");
    label_->setBuddy(edit_);
    edit_->setText(ToQString(value));
    edit_->setMinimumWidth(220);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QHBoxLayout;
    fields->addWidget(label_);
    fields->addWidget(edit_, 1);
    layout->addLayout(fields);
    layout->addStretch(1);
    connect(AddOkCancelRow(*this, *layout).ok, &QPushButton::clicked, this, &TSingleLineForm::OkClicked);
    setFixedSize(sizeHint());
}

std::string TSingleLineForm::Value() const
{
    return FromQString(edit_->text());
}

void TSingleLineForm::OkClicked()
{
    if (!FocusFirstBlank({edit_}))
        accept();
}

bool EditSingleLine(const std::string& caption, const std::string& labelText, std::string& value)
{
    TSingleLineForm form(caption, labelText, value);
    if (form.ShowModal() != mrOk)
        return false;
    value = form.Value();
    return true;
}
