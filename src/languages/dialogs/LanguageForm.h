#pragma once

#include "framework/forms/ServerDialog.h"

#include <cstdint>
#include <functional>
#include <string>

class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class TLanguageManager;

using TColor = int32_t;

// The language setup: every action goes straight to the language manager
// and to the language files; there is nothing to cancel.
class TLanguageForm : public TServerDialog {
public:
    // schemeSaved: run whenever the scheme editor's result went into its file.
    TLanguageForm(TColor defaultForeground, TColor defaultBackground, TLanguageManager& manager,
                  const std::string& currentExtension, std::function<void()> schemeSaved = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillMenu();
    void LayOutControls();
    std::string SelectedLanguage() const;
    void Refill(const std::string& select);
    void RefillAt(int row);
    void UpdateControls();
    // Asks for a new language name; false when cancelled, invalid, or an
    // existing language of that name may not be replaced (which is deleted
    // otherwise, unless it is `keep`).
    bool AskNewName(const char* caption, std::string& name, const std::string& keep);

    void NewClicked();
    void RemoveClicked();
    void DuplicateClicked();
    void RenameClicked();
    void RestoreClicked();
    // The shipped language Restore puts back: the one chosen in the list, or
    // while some are removed, the one named, the last one removed offered.
    // False when none is.
    bool AskLanguageToRestore(std::string& name);
    void SyntaxClicked();
    void TemplatesClicked();
    void AssociationsClicked();

    TLanguageManager& manager_;
    std::function<void()> schemeSaved_;
    TColor defaultForeground_;
    TColor defaultBackground_;
    QListWidget* list_ = nullptr;
    QLineEdit* associations_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* duplicate_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* syntax_ = nullptr;
    QPushButton* templates_ = nullptr;
    QPushButton* associate_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* menuButton_ = nullptr;
    QMenu* menu_ = nullptr;
};

// True when closed with "Exit". schemeSaved runs as soon as a scheme the
// user confirmed in the scheme editor is saved, while the setup stays open.
bool ShowLanguageSetup(TColor defaultForeground, TColor defaultBackground, TLanguageManager& manager,
                       const std::string& currentExtension, std::function<void()> schemeSaved = {});
