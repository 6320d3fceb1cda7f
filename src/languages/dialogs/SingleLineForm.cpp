/*
 * Asks for one line of text in a modal form. The std::string overload of EditSingleLine converts
 * and calls the QString one, which runs the form; both leave `value` alone unless the user
 * confirms.
 */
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
    // Lets a shortcut letter in the label move the focus to the field.
    label_->setBuddy(edit_);
    edit_->setText(ToQString(value));
    edit_->setMinimumWidth(220);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QHBoxLayout;
    fields->addWidget(label_);
    fields->addWidget(edit_, 1);
    layout->addLayout(fields);
    layout->addStretch(1);
    // Connected to OkClicked and not straight to accept, so that a blank text can keep the form
    // open.
    connect(AddOkCancelRow(*this, *layout).ok, &QPushButton::clicked, this, &TSingleLineForm::OkClicked);
    // Comes last, as the size hint depends on everything in the layout.
    setFixedSize(sizeHint());
}

std::string TSingleLineForm::Value() const
{
    return FromQString(Text());
}

QString TSingleLineForm::Text() const
{
    return edit_->text();
}

void TSingleLineForm::SetText(const QString& text)
{
    edit_->setText(text);
}

void TSingleLineForm::OkClicked()
{
    if (!FocusFirstBlank({edit_}))
        accept();
}

bool EditSingleLine(const std::string& caption, const std::string& labelText, std::string& value)
{
    QString text = ToQString(value);
    if (!EditSingleLine(caption, labelText, text))
        return false;
    value = FromQString(text);
    return true;
}

bool EditSingleLine(const std::string& caption, const std::string& labelText, QString& value)
{
    // The text is set separately because the constructor takes 8-bit text, and passing `value`
    // through it would lose characters outside Latin-1.
    TSingleLineForm form(caption, labelText, {});
    form.SetText(value);
    if (form.ShowModal() != mrOk)
        return false;
    value = form.Text();
    return true;
}
