/*
 * Shows the host's dialogs as Qt widgets on top of the main window. A file request goes through
 * fileFilters into a TFileDialog, and the chosen paths come back as standard strings. An empty
 * optional or an empty vector means the user cancelled. The help window differs from the rest: it
 * is created at the first topic, kept in helpWindow_ and reused for later topics.
 */
#include "HostWindowDialogs.h"

#include "HostHelpWindow.h"
#include "framework/forms/FileDialogs.h"
#include "platform/vcl/qt/QtColors.h"

#include <QColorDialog>
#include <QMessageBox>

THostWindowDialogs::~THostWindowDialogs()
{
    // The help window is handed owner_ as well, so it may already be gone. The QPointer is then
    // null, and deleting null does nothing.
    delete helpWindow_.data();
}

QString THostWindowDialogs::fileFilters(const TFileRequest& request)
{
    QStringList filters;
    for (const std::string& type : request.FileTypes) {
        // "*.*" means every file, also those without an extension.
        QString filter = QString::fromStdString(type).trimmed().replace("*.*", "*");
        // With the document type "Text", "*.vhd *.v" becomes "Text (*.vhd *.v)", while an entry
        // that already has a bracket is kept. Blank entries are dropped.
        if (filter.contains('('))
            filters << filter;
        else if (!filter.isEmpty())
            filters << QString::fromStdString(request.DocumentType) + " (" + filter + ")";
    }
    return filters.join(";;");
}

std::optional<std::string> THostWindowDialogs::chooseFile(const TFileRequest& request)
{
    TFileDialog dialog(owner_, QString::fromStdString(request.Prompt), QString::fromStdString(request.StartPath),
                       fileFilters(request));
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (RunFileDialog(dialog) != QDialog::Accepted || dialog.chosenFiles().isEmpty())
        return std::nullopt;
    return dialog.chosenFiles().front().toStdString();
}

// The last filter is where the dialog starts: the language filters come
// first, "All files" last.
std::vector<std::string> THostWindowDialogs::chooseFilesToOpen(const TFileRequest& request)
{
    const QString filters = fileFilters(request);
    TFileDialog dialog(owner_, QString::fromStdString(request.Prompt), QString::fromStdString(request.StartPath),
                       filters);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Section -1 is the text after the last ";;", so "A (*.a);;All files (*)" selects "All files
    // (*)".
    dialog.selectNameFilter(filters.section(";;", -1));
    std::vector<std::string> files;
    if (RunFileDialog(dialog) != QDialog::Accepted)
        return files;
    for (const QString& path : dialog.chosenFiles())
        files.push_back(path.toStdString());
    return files;
}

std::optional<uint32_t> THostWindowDialogs::chooseColor(uint32_t initial)
{
    // A system colour starts the dialog at the colour it stands for now.
    const QColor color = QColorDialog::getColor(ToQColor(static_cast<TColor>(initial)), owner_);
    // Qt answers an invalid colour when the user cancels. Testing for it keeps a cancel apart from
    // choosing black.
    if (!color.isValid())
        return std::nullopt;
    return static_cast<uint32_t>(RGBColor(color.red(), color.green(), color.blue()));
}

void THostWindowDialogs::showHelpTopic(const std::string& topic)
{
    if (!helpWindow_)
        helpWindow_ = new THostHelpWindow(helpFolder_, owner_);
    helpWindow_->showTopic(topic);
}

THostQuestions::TAnswer THostWindowDialogs::askToSaveChanges(const std::string& documentName)
{
    const auto button = QMessageBox::question(
        owner_, "Save Changes", QString("Save the changes to %1?").arg(QString::fromStdString(documentName)),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Whatever is neither Yes nor No counts as Cancel, so a box closed without a choice never
    // discards changes.
    return button == QMessageBox::Yes ? TAnswer::Yes : button == QMessageBox::No ? TAnswer::No : TAnswer::Cancel;
}

void THostWindowDialogs::showError(const std::string& text)
{
    QMessageBox::critical(owner_, "texthost", QString::fromStdString(text));
}
