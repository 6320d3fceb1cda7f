#pragma once

#include <QDialog>

#include <string>

class QTextBrowser;

// The host's help window over the installation's "Help/" folder. A topic is
// shown from the page of that name anywhere below it (".html", ".htm" or
// ".txt", case ignored); a word without a page shows which pages there are.
class THostHelpWindow final : public QDialog {
public:
    THostHelpWindow(const std::string& helpFolder, QWidget* parent = nullptr);

    void showTopic(const std::string& topic);
    // The page shown for `topic`, empty when there is none.
    QString pageFor(const std::string& topic) const;

private:
    QString contentsPage(const QString& topic) const;

    QString helpFolder_;
    QTextBrowser* browser_;
};
