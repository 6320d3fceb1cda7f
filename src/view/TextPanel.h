#pragma once

#include "framework/Interfaces.h"
#include "model/TextModel.h"
#include "platform/vcl/TextEncoding.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <string_view>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The search panel beside a text document: a search text with its options,
// the history of texts searched for, and the lines that hold a match. It
// searches nothing itself: it runs the text processes on its editor view,
// whose window asks it for the search (SearchQuery) and hands it the
// found instances. Its controls are its own.
class TTextPanel : public QWidget {
public:
    explicit TTextPanel(QWidget* parent = nullptr);

    // Held without a count: the document owns both views.
    IServerDocumentView* EditorView() const { return editorView; }
    void SetEditorView(IServerDocumentView* view);

    // The search text (UTF-8, at most 255 characters) with the options
    // checked, and whether the search covers every text document.
    TInstanceQuery SearchQuery() const;
    bool SearchesAllDocuments() const;
    // The found instances come between these two: the list is emptied and
    // locked first, then unlocked with the entry selected before selected
    // again when it is still there.
    void BeginFoundInstances();
    void EndFoundInstances();
    void FocusFoundInstances();
    // The selected found instance, at most 255 characters; empty when none.
    std::string GetSelectedFoundInstance() const;
    // The file of the selected found instance; empty when none is selected
    // or the entry names none.
    std::string GetSelectedFoundDocument() const;
    // An entry for a match on the one-based line of the named file: the
    // line number, ":" and the bare file name, with the line's text (in its
    // document's encoding) beside.
    void AddFoundInstance(int32_t line, const std::string& fileName, std::string_view lineText,
                          TTextEncoding encoding);
    // The search text, options, found instances and their selection of
    // another panel, so that the search goes on from here.
    void TakeSearchFrom(const TTextPanel& other);
    // Selects the entry equal to text without regard to case, or none.
    void SelectFoundInstance(const std::string& text);
    void EnableHistoryList();
    void ShowLocationMark(int index, bool isSet) {}

    // The user's actions.
    void Search();
    void ClearLists();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The search text, at most 255 characters.
    QString searchText() const;
    void runProcess(const char* name);
    void historyClicked();
    void layOut();

    QLineEdit* ebSearchText;
    QPushButton* butSearch;
    QPushButton* butClear;
    QListWidget* lbSearchHistoryList;
    QListWidget* lbFoundInstanceList;
    QPushButton* butGoto;
    QCheckBox* chkCaseSensitive;
    QCheckBox* chkWholeWord;
    QCheckBox* chkRegularExpression;
    QCheckBox* chkDoAllTextDocument;
    QFrame* searchForBevel;
    QFrame* searchResultsBevel;
    QFrame* searchOptionsBevel;
    QLabel* image1;
    IServerDocumentView* editorView = nullptr;
    // The entry selected when the found instances were asked for.
    std::string selectedBeforeSearch_;
};
