#pragma once

#include "framework/Interfaces.h"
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
// whose window reads the controls and fills the result list.
class TTextPanel : public QWidget {
public:
    explicit TTextPanel(QWidget* parent = nullptr);

    // Held without a count: the document owns both views.
    IServerDocumentView* EditorView() const { return editorView; }
    void SetEditorView(IServerDocumentView* view);

    // The search text, at most 255 characters.
    QString SearchText() const;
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runProcess(const char* name);
    void historyClicked();
    void layOut();

    QFrame* searchForBevel;
    QFrame* searchResultsBevel;
    QFrame* searchOptionsBevel;
    QLabel* image1;
    IServerDocumentView* editorView = nullptr;
};
