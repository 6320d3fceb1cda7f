#pragma once

#include "platform/memo/MemoCodeTemplates.h"
#include "syntax/SyntaxParser.h"

#include "framework/forms/ServerDialog.h"

#include <cstdint>
#include <string>

class QPushButton;
class TItemGrid;
class TDCMemo;

using TColor = int32_t;

// Edits the caller's template collection in place: the list of templates
// and the body of the selected one.
class TCodeTemplateEditorForm : public TServerDialog {
public:
    TCodeTemplateEditorForm(TColor defaultForeground, TColor defaultBackground,
                            TMemoCodeTemplates& templates, const std::string& languageName,
                            const std::string& syntaxFile);
    ~TCodeTemplateEditorForm() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadTemplateScheme(const std::string& syntaxFile);
    void Refill(int row);
    void ShowBody(int row);
    // The body editor's text becomes the Code of the template it shows.
    void StoreBody();
    void AddClicked();
    void EditClicked();
    void RemoveClicked();
    // Asks whether the template of that name may be replaced.
    static bool MayOverwrite(const std::string& name);

    TMemoCodeTemplates& templates_;
    TItemGrid* grid_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* remove_ = nullptr;
    TSyntaxParser templateParser_;
    TDCMemo* templateView_ = nullptr;  // coloured by templateParser_ until the form goes
    int shownTemplate_ = -1;
};

bool ShowCodeTemplateEditor(TColor defaultForeground, TColor defaultBackground,
                            TMemoCodeTemplates& templates, const std::string& languageName,
                            const std::string& syntaxFile);
