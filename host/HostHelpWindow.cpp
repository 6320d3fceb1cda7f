/*
 * Shows help pages from a folder tree in a text browser. showTopic asks pageFor for a file whose
 * base name equals the topic and loads it; without a match it shows a generated list of links to
 * the pages there are. The folder is searched anew for each lookup, so pages added while the
 * window exists are found.
 */
#include "HostHelpWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QStringList pageFilters = {"*.html", "*.htm", "*.txt"};

// Every page below the folder, in the order of their paths.
QFileInfoList pagesBelow(const QString& folder)
{
    QFileInfoList pages;
    QDirIterator found(folder, pageFilters, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        pages << QFileInfo(found.next());
    // The directory iterator promises no order; sorting makes the list stable and settles which
    // page wins when two folders hold the same name.
    std::sort(pages.begin(), pages.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.filePath() < b.filePath(); });
    return pages;
}

}  // namespace

THostHelpWindow::THostHelpWindow(const std::string& helpFolder, QWidget* parent)
    : QDialog(parent), helpFolder_(QString::fromStdString(helpFolder)), browser_(new QTextBrowser(this))
{
    setObjectName("HelpWindow");
    setWindowTitle("Help");
    setModal(false);
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({helpFolder_});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
}

QString THostHelpWindow::pageFor(const std::string& topic) const
{
    const QString wanted = QString::fromStdString(topic).trimmed();
    if (wanted.isEmpty())
        return {};
    for (const QFileInfo& page : pagesBelow(helpFolder_))
        if (page.completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0)
            return page.absoluteFilePath();
    return {};
}

void THostHelpWindow::showTopic(const std::string& topic)
{
    const QString page = pageFor(topic);
    // An empty or blank topic has no page either and lands on the contents list.
    if (page.isEmpty())
        browser_->setHtml(contentsPage(QString::fromStdString(topic)));
    else
        browser_->setSource(QUrl::fromLocalFile(page));
    setWindowTitle("Help - " + QString::fromStdString(topic));
    show();
    raise();
    activateWindow();
}

QString THostHelpWindow::contentsPage(const QString& topic) const
{
    // Topic, paths and names are escaped, so that a word such as "a<b" shows as text instead of
    // being read as markup.
    QString html = "<h2>" + topic.toHtmlEscaped() + "</h2><p>There is no help page for this word.</p>";
    const QFileInfoList pages = pagesBelow(helpFolder_);
    if (pages.isEmpty())
        return html + "<p>The help folder " + helpFolder_.toHtmlEscaped() + " holds no pages.</p>";
    html += "<p>Help pages:</p><ul>";
    for (const QFileInfo& page : pages)
        html += "<li><a href=\"" + QUrl::fromLocalFile(page.absoluteFilePath()).toString().toHtmlEscaped() + "\">"
              + page.completeBaseName().toHtmlEscaped() + "</a></li>";
    return html + "</ul>";
}
