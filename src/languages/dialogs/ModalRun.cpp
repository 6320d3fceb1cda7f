/*
 * Runs dialogs modally and shows question and error boxes, whose text is read as Latin-1 up to its
 * first null character.
 */
#include "languages/dialogs/ModalRun.h"

#include <QDialog>
#include <QMessageBox>

bool RunModal(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

bool ConfirmMessage(const std::string& text)
{
    return QMessageBox::question(nullptr, "Confirm", QString::fromLatin1(text.c_str())) == QMessageBox::Yes;
}

void ShowErrorMessage(const std::string& text)
{
    QMessageBox::critical(nullptr, "Halvorn Error", QString::fromLatin1(text.c_str()));
}
