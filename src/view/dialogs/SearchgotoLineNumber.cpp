/*
 * Asks for a line number in a small modal form and hands back the text as it was typed.
 * AskLineNumber sets the field, runs the form and reads the field after OK; whether the text is a
 * number is left to the caller.
 */
#include "view/dialogs/SearchgotoLineNumber.h"

#include "framework/forms/ModalRunner.h"
#include "platform/vcl/qt/FormLayout.h"
#include "platform/vcl/qt/QtText.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>


TSearchgotoLineNumber::TSearchgotoLineNumber()
{
    UseDesignFont(*this);
    setObjectName("SearchgotoLineNumber");
    setWindowTitle("Go to Line Number");
    setFixedSize(277, 117);
    QWidget* tabControl = AddTabControl(this, 8, 8, 263, 71);
    QGroupBox* group = AddGroup(tabControl, "GroupBox", QString(), 9, 10, 242, 48);
    LineNumberEdit =
        AddLabelledEdit(group, "LineNumberLabel", "New Line Number ", 11, 17, "LineNumberEdit", 109, 12, 121);

    connect(AddDefaultButton(this, "OK", "OK", 114, 85), &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(AddButton(this, "Cancel", "Cancel", 195, 85), &QPushButton::clicked, this, &TServerDialog::reject);
}

void TSearchgotoLineNumber::showEvent(QShowEvent* event)
{
    TServerDialog::showEvent(event);
    LineNumberEdit->setFocus();
    LineNumberEdit->selectAll();
}

std::optional<std::string> AskLineNumber(int32_t shownLine)
{
    TSearchgotoLineNumber dialog;
    // Set before the form is shown, because showEvent selects the text that is in the field at
    // that time.
    dialog.LineNumberEdit->setText(QString::number(shownLine));
    if (dialog.ShowModal() != mrOk)
        return std::nullopt;
    // The form is a local object, so its field can still be read after it has closed.
    return FromQString(dialog.LineNumberEdit->text());
}
