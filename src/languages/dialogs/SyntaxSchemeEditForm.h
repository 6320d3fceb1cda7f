#pragma once

#include "languages/dialogs/SchemeEditSession.h"
#include "syntax/SyntaxParser.h"

#include "framework/forms/ServerDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDCMemo;

// The scheme editor: five tabs over a private copy of a scheme, and a
// sample of the language coloured as the scheme stands.
class TSyntaxSchemeEditForm : public TServerDialog {
public:
    TSyntaxSchemeEditForm(TColor defaultForeground, TColor defaultBackground,
                          const TSyntaxScheme& scheme);
    ~TSyntaxSchemeEditForm() override;

    TSchemeEditSession& Session() { return session_; }

private:
    QWidget* NewOptionsPage();
    QGroupBox* NewSyntaxGroup(QWidget* page);
    QGroupBox* NewDirectiveGroup(QWidget* page);
    QGroupBox* NewStylesGroup(QWidget* page);
    // The check sets the block's switch and refreshes what depends on it.
    void BindSwitch(QCheckBox* check, bool TBlockSwitches::*field);
    void UpdateOptionEnabling();
    void EditBlockStyle(int32_t TSyntaxBlock::*styleID);
    // Colours the sample of the edited block with the scheme as it stands.
    void RefreshPreview();

    TSchemeEditSession session_;
    QCheckBox* useMetaSymbol_ = nullptr;
    QLineEdit* metaSymbol_ = nullptr;
    QCheckBox* metaToWrapLines_ = nullptr;
    QCheckBox* useDirectives_ = nullptr;
    QLabel* prefixLabel_ = nullptr;
    QLineEdit* directivePrefix_ = nullptr;
    QPushButton* directiveStyle_ = nullptr;
    QCheckBox* useSymbols_ = nullptr;
    QPushButton* symbolStyle_ = nullptr;
    QCheckBox* useIdentifiers_ = nullptr;
    QPushButton* identifierStyle_ = nullptr;
    TSyntaxParser previewParser_;
    TDCMemo* preview_ = nullptr;  // coloured by previewParser_ until the form goes
};

// Edits a copy of `scheme`. On OK after a change `scheme` takes what the user
// changed, all else as it was, and the answer is true; on OK without a change
// and on Cancel `scheme` is left exactly as it was and the answer is false,
// so that nothing is written.
bool ShowSyntaxSchemeEditor(TColor defaultForeground, TColor defaultBackground,
                            TSyntaxScheme& scheme);
