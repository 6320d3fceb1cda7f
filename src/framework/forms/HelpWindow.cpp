/*
 * Turns a help request into a page file and shows it, either as a bubble or in a single browser
 * window. The window is made on demand and reached through a guarded pointer, and installing or
 * removing the display connects all this to the help requests.
 */
#include "framework/forms/HelpWindow.h"

#include "platform/win/HelpTopics.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QWhatsThis>
#include <QWidget>

namespace {

const QString NoTopicText = QStringLiteral("<p>No help is available for this item.</p>");

QPointer<QTextBrowser>& helpWindow()
{
    static QPointer<QTextBrowser> window;
    return window;
}

QTextBrowser& shownHelpWindow()
{
    // Closing the window deletes it, which sets the QPointer to null, so the next topic builds a
    // new window.
    QPointer<QTextBrowser>& window = helpWindow();
    if (!window) {
        window = new QTextBrowser;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("Help"));
        window->setOpenLinks(true);
        window->resize(640, 480);
    }
    return *window;
}

QString pageText(const std::string& page)
{
    QFile file(QString::fromStdString(page));
    // A page that cannot be opened reads the same as a missing topic.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : NoTopicText;
}

}  // namespace

void ShowHelpRequest(const THelpRequest& request)
{
    const std::string page = HelpTopicPage(request.helpFile, request.context);
    if (request.kind == THelpRequest::Popup) {
        QWhatsThis::showText(QPoint(request.x, request.y), page.empty() ? NoTopicText : pageText(page),
                             QWidget::find(static_cast<WId>(request.owner)));
        return;
    }
    QTextBrowser& window = shownHelpWindow();
    if (page.empty())
        window.setHtml(NoTopicText);
    else
        window.setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
    window.show();
    window.raise();
    window.activateWindow();
}

void InstallHelpWindow()
{
    SetHelpDisplay(ShowHelpRequest);
}

void RemoveHelpWindow()
{
    // The display is taken away first, so that no later request builds the window again. Deleting
    // null is harmless when none is open.
    SetHelpDisplay({});
    delete helpWindow().data();
}
