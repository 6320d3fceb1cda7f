#include "HostWindowDialogs.h"

#include "HostHelpWindow.h"
#include "platform/vcl/qt/QtColors.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

THostWindowDialogs::~THostWindowDialogs()
{
    delete helpWindow_.data();
}

QString THostWindowDialogs::fileFilters(const TFileRequest& request)
{
    QStringList filters;
    for (const std::string& type : request.FileTypes) {
        // "*.*" means every file, also those without an extension.
        QString filter = QString::fromStdString(type).trimmed().replace("*.*", "*");
        if (filter.contains('('))
            filters << filter;
        else if (!filter.isEmpty())
            filters << QString::fromStdString(request.DocumentType) + " (" + filter + ")";
    }
    return filters.join(";;");
}

std::optional<std::string> THostWindowDialogs::chooseFile(const TFileRequest& request)
{
    const QString caption = QString::fromStdString(request.Prompt);
    const QString filters = fileFilters(request);
    const QString start = QString::fromStdString(request.StartPath);
    const QString path = request.Save ? QFileDialog::getSaveFileName(owner_, caption, start, filters)
                                      : QFileDialog::getOpenFileName(owner_, caption, start, filters);
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

// The last filter is where the dialog starts: the language filters come
// first, "All files" last.
std::vector<std::string> THostWindowDialogs::chooseFilesToOpen(const TFileRequest& request)
{
    const QString filters = fileFilters(request);
    QString selected = filters.section(";;", -1);
    const QStringList paths = QFileDialog::getOpenFileNames(owner_, QString::fromStdString(request.Prompt),
                                                            QString::fromStdString(request.StartPath), filters,
                                                            &selected);
    std::vector<std::string> files;
    for (const QString& path : paths)
        files.push_back(path.toStdString());
    return files;
}

std::optional<uint32_t> THostWindowDialogs::chooseColor(uint32_t initial)
{
    // A system colour starts the dialog at the colour it stands for now.
    const QColor color = QColorDialog::getColor(ToQColor(static_cast<TColor>(initial)), owner_);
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
    return button == QMessageBox::Yes ? TAnswer::Yes : button == QMessageBox::No ? TAnswer::No : TAnswer::Cancel;
}

void THostWindowDialogs::showError(const std::string& text)
{
    QMessageBox::critical(owner_, "texthost", QString::fromStdString(text));
}
