#pragma once

#include "framework/forms/ServerDialog.h"

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

// Edits a sorted list of file-name extensions that keeps one of each
// (compared without regard to case).
class TAssociationsForm : public TServerDialog {
public:
    TAssociationsForm(const std::vector<std::string>& extensions);

    const std::vector<std::string>& Extensions() const { return extensions_; }

private:
    void Refill(int row);
    void AddClicked();
    void EditClicked();
    void RemoveClicked();

    std::vector<std::string> extensions_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
};

// True on OK, with `extensions` replaced by the edited list.
bool EditAssociations(std::vector<std::string>& extensions);
