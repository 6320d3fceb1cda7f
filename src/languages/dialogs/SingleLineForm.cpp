#include "languages/dialogs/SingleLineForm.h"

#include "languages/dialogs/DialogParts.h"
#include "languages/dialogs/ModalRun.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSingleLineForm::TSingleLineForm(QWidget* owner, const std::string& caption, const std::string& labelText,
                                 const std::string& value)
    : QDialog(owner), label_(new QLabel(ToQString(labelText), this)), edit_(NewTextEdit("Edit", this))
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
    auto* buttons = new QHBoxLayout;
    connect(AddOkCancelRow(*this, *buttons).ok, &QPushButton::clicked, this, &TSingleLineForm::OkClicked);
    layout->addLayout(buttons);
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

bool EditSingleLine(QWidget* owner, const std::string& caption, const std::string& labelText, std::string& value)
{
    TSingleLineForm form(owner, caption, labelText, value);
    if (!RunModal(form))
        return false;
    value = form.Value();
    return true;
}
