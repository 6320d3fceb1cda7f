#pragma once

#include "view/dialogs/SearchTextDialog.h"

// " Replace Text": search text, replacement and options; "Replace All"
// confirms like OK but asks for every match in the scope.
class TReplaceDialog : public TSearchTextDialog {
public:
    explicit TReplaceDialog(TSearchOptions& options = TSearchOptions::Shared());

private:
    void FillControls() override;
    void ReadControls(TSearchOptions& options) const override;
    void ConfirmWith(bool replaceAll);

    QLineEdit* ReplText;
    QCheckBox* PromptRepl;
    bool replaceAll_ = false;
};
