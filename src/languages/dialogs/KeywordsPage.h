#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QListWidget;
class QPushButton;
class TKeywordSet;
class TSchemeEditSession;

// The keyword tab of the scheme editor: the keyword sets of the block and
// the sorted keywords of the selected set, loaded from and saved to text
// files through the host's file dialog.
class TKeywordsPage : public QWidget {
public:
    // `changed` is told after every change of the scheme.
    TKeywordsPage(TSchemeEditSession& session, std::function<void()> changed, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKeywordSet* CurrentKeywordSet() const;
    void RefillSets(int row);
    void SetSelected();
    void RefillKeywords(int row);
    void FitKeywordList();
    void UpdateEnabling();
    void ApplySetStyle();

    void AddSetClicked();
    void EditSetClicked();
    void RemoveSetClicked();
    void AddKeywordClicked();
    void EditKeywordClicked();
    void RemoveKeywordClicked();
    void LoadClicked();
    void SaveClicked();
    void StyleClicked();

    TSchemeEditSession& session_;
    std::function<void()> changed_;
    QCheckBox* highlight_;
    QListWidget* sets_;
    QPushButton* addSet_;
    QPushButton* editSet_;
    QPushButton* removeSet_;
    QListWidget* keywords_;
    QPushButton* addKeyword_;
    QPushButton* editKeyword_;
    QPushButton* removeKeyword_;
    QPushButton* load_;
    QPushButton* save_;
    QPushButton* style_;
};

// Asks the host's file dialog for a keyword file: the path, or none when the
// user cancelled. The buffer holds the longest path the host answers; an
// answer without a path, or one cut at the buffer's end, is shown as an
// error and gives none.
std::optional<std::string> AskKeywordFile(bool save);
