#pragma once

#include "platform/memo/SearchOptions.h"

#include "framework/forms/ServerDialog.h"

class QCheckBox;
class QGroupBox;
class QRect;
class QLineEdit;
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

    // The search text with its label at the top of the tab control.
    // The groups' controls are placed for a frame whose top line runs through
    // the middle of the caption, not below it: called once every control is in.
    void FrameGroupsThroughCaptions();
    void AddSearchText(QWidget* tabControl, int labelLeft, int editLeft, int editWidth);
    // "Options" with the three search check boxes one under the other
    // from `firstTop`, CheckSpacing apart.
    QGroupBox* AddOptionsGroup(QWidget* tabControl, const QRect& area, int checkLeft, int firstTop,
                               const QString& regExprCaption);
    void AddDirectionGroup(QWidget* tabControl, const QRect& area, int forwardTop, int backwardTop);
    void AddScopeGroup(QWidget* tabControl, const QRect& area);
    void AddOriginGroup(QWidget* tabControl, const QRect& area);

    static constexpr int CheckSpacing = 24;

    void showEvent(QShowEvent* event) override;

    TSearchControls controls_;

private:
    TSearchOptions& options_;
    TSearchOptions copy_;
};
