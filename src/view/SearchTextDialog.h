#pragma once

#include "platform/memo/SearchOptions.h"

#include "framework/forms/ServerDialog.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TRadioGroup;

// The controls the find and the replace dialog share, and how they show and
// set search options.
struct TSearchControls {
    QLineEdit* SearText = nullptr;
    QCheckBox* CaseSens = nullptr;
    QCheckBox* WholeWord = nullptr;
    QCheckBox* RegExpr = nullptr;
    QRadioButton* dirForward = nullptr;
    QRadioButton* dirBackward = nullptr;
    TRadioGroup* ScopeGroup = nullptr;
    TRadioGroup* OriginGroup = nullptr;

    void Fill(const TSearchOptions& options) const;
    void Read(TSearchOptions& options) const;
};

// Base of the find and replace dialogs: they edit a private copy of the
// search options and write it back into the options they were opened on
// only when confirmed with a search text.
class TSearchTextDialog : public TServerDialog {
public:
    const TSearchOptions& PrivateOptions() const { return copy_; }

protected:
    explicit TSearchTextDialog(TSearchOptions& options);

    // Fills the controls from the private copy; called once the derived
    // form has built them.
    virtual void FillControls();
    virtual void ReadControls(TSearchOptions& options) const;
    // An empty search text keeps the dialog open; anything else, blanks
    // too, is read into the private copy, written back, and closes with OK.
    void Confirm();

    // The frame around the controls, and the buttons below it.
    QFrame* AddTabControl(int left, int top, int width, int height);
    QPushButton* AddButton(const char* name, const QString& caption, int left, int top);
    void AddOptionControls(QWidget* tabControl, int labelLeft, int editLeft, int editWidth);

    void showEvent(QShowEvent* event) override;

    TSearchControls controls_;

private:
    TSearchOptions& options_;
    TSearchOptions copy_;
};
