#include "framework/forms/FileDialogs.h"

#include "framework/forms/DialogPlacement.h"
#include "framework/forms/ModalRunner.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

// The toolkit's names for the parts of its dialog.
constexpr const char* FileNameEditName = "fileNameEdit";
constexpr const char* FileTypeComboName = "fileTypeCombo";

bool AnswersYes(QWidget* parent, const QString& caption, const QString& question)
{
    QMessageBox box(QMessageBox::Warning, caption, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return RunModal(box) == QMessageBox::Yes;
}

void Warn(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    RunModal(box);
}

}  // namespace

TFileDialog::TFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filters)
    : QFileDialog(parent, caption, start, filters)
{
    // Typed names reach accept() only in our own dialog.
    setOption(QFileDialog::DontUseNativeDialog);
    // Every filter given can be read, as far as the screen allows.
    if (auto* types = findChild<QComboBox*>(FileTypeComboName)) {
        types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        const int screenWidth = screen() ? screen()->availableGeometry().width() : types->sizeHint().width();
        types->setMinimumWidth(std::min(types->sizeHint().width(), screenWidth * 3 / 4));
    }
}

QStringList TFileDialog::chosenFiles() const
{
    return typedPath_.isEmpty() ? selectedFiles() : QStringList{typedPath_};
}

void TFileDialog::accept()
{
    typedPath_.clear();
    const auto* edit = findChild<QLineEdit*>(FileNameEditName);
    const QString typed = edit ? edit->text() : QString();
    if (!typed.contains('"')) {
        QFileDialog::accept();
        return;
    }
    QString path = QDir(directory()).absoluteFilePath(typed);
    if (!defaultSuffix().isEmpty() && !QFileInfo(path).isDir() && !QFileInfo(path).fileName().contains('.'))
        path += '.' + defaultSuffix();
    if (fileMode() == ExistingFiles && !QFileInfo(path).isFile()) {
        QFileDialog::accept();
        return;
    }
    if (acceptTypedPath(path)) {
        typedPath_ = path;
        // The toolkit's own accept would read the typed text as a list again.
        QDialog::accept();
    }
}

// The checks the toolkit makes of a chosen name: a folder is entered, a
// missing file refused where one must exist, an existing one replaced only
// when the user says so.
bool TFileDialog::acceptTypedPath(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir()) {
        setDirectory(path);
        if (auto* edit = findChild<QLineEdit*>(FileNameEditName))
            edit->clear();
        return false;
    }
    if (!file.exists() && fileMode() == ExistingFile) {
        Warn(this, windowTitle(),
             tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(file.fileName()));
        return false;
    }
    if (file.exists() && acceptMode() == AcceptSave && !testOption(DontConfirmOverwrite))
        return AnswersYes(this, windowTitle(),
                          tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()));
    return true;
}

int32_t RunFileDialog(QFileDialog& dialog)
{
    // Our own dialog, so that its window goes where it is put.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (const auto monitor = ActiveMonitorGeometry()) {
        if (!dialog.testAttribute(Qt::WA_Resized))
            dialog.resize(dialog.sizeHint().boundedTo(monitor->size()));
        dialog.move(FileDialogPositionOnMonitor(*monitor, dialog.frameGeometry().size()));
    }
    return RunModal(dialog);
}
