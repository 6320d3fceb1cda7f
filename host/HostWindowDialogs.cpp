#include "HostWindowDialogs.h"

#include "HostHelpWindow.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Windows colour values: red + green * 256 + blue * 65536. A system colour
// (high byte 0x80) has no fixed value; the dialog starts from white then.
QColor colorOfValue(uint32_t value)
{
    if ((value & 0xFF000000u) != 0)
        return Qt::white;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

uint32_t valueOfColor(const QColor& color)
{
    return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8
         | static_cast<uint32_t>(color.blue()) << 16;
}

}  // namespace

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
    const QString path = request.Save ? QFileDialog::getSaveFileName(owner_, caption, QString(), filters)
                                      : QFileDialog::getOpenFileName(owner_, caption, QString(), filters);
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

std::optional<uint32_t> THostWindowDialogs::chooseColor(uint32_t initial)
{
    const QColor color = QColorDialog::getColor(colorOfValue(initial), owner_);
    if (!color.isValid())
        return std::nullopt;
    return valueOfColor(color);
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
