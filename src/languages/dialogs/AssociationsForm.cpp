/*
 * Keeps a sorted working copy of the extensions and shows it in a list with Add, Edit and Remove.
 * Each button changes the vector first and then has Refill rebuild the list from it, so a list row
 * is also the index into the vector. The caller's vector is replaced only after OK.
 */
#include "languages/dialogs/AssociationsForm.h"

#include "framework/forms/ModalRunner.h"
#include "languages/dialogs/DialogParts.h"
#include "languages/dialogs/LanguageNames.h"
#include "languages/dialogs/SingleLineForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TAssociationsForm::TAssociationsForm(const std::vector<std::string>& extensions)
    : TServerDialog(),
      list_(new QListWidget(this)),
      add_(NewButton("Add", "&Add...", this)),
      edit_(NewButton("Edit", "&Edit...", this)),
      remove_(NewButton("Remove", "&Remove", this))
{
    setObjectName("AssociationsForm");
    setWindowTitle(" Edit Associations");
    for (const std::string& extension : extensions)
        AddSortedExtension(extensions_, extension);
    list_->setObjectName("AssociationList");
    connect(add_, &QPushButton::clicked, this, &TAssociationsForm::AddClicked);
    connect(edit_, &QPushButton::clicked, this, &TAssociationsForm::EditClicked);
    connect(remove_, &QPushButton::clicked, this, &TAssociationsForm::RemoveClicked);
    // A double click edits only while the Edit button is enabled, so both follow the same
    // condition.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (edit_->isEnabled())
            EditClicked();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewListWithButtons(list_, {add_, edit_, remove_}), 1);
    connect(AddOkCancelRow(*this, *layout).ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(320, 240);
    Refill(0);
}

// `row` may lie past the end: after the last of three entries is removed, row 2 is clamped to 1.
// An empty list skips the selection, since std::clamp needs an upper bound that is not below the
// lower one.
void TAssociationsForm::Refill(int row)
{
    list_->clear();
    for (const std::string& extension : extensions_)
        list_->addItem(ToQString(extension));
    const bool any = !extensions_.empty();
    list_->setEnabled(any);
    edit_->setEnabled(any);
    remove_->setEnabled(any);
    if (any)
        list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
}

void TAssociationsForm::AddClicked()
{
    std::string extension;
    if (EditSingleLine("Add Association", "Association", extension))
        Refill(AddSortedExtension(extensions_, extension));
}

void TAssociationsForm::EditClicked()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(extensions_.size()))
        return;
    std::string extension = extensions_[static_cast<size_t>(row)];
    if (!EditSingleLine("Edit Association", "Association", extension))
        return;
    // The old entry goes first, so that the new text is not compared with the entry it replaces,
    // for instance when only the case changes.
    extensions_.erase(extensions_.begin() + row);
    Refill(AddSortedExtension(extensions_, extension));
}

void TAssociationsForm::RemoveClicked()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(extensions_.size()))
        return;
    extensions_.erase(extensions_.begin() + row);
    Refill(row);
}

bool EditAssociations(std::vector<std::string>& extensions)
{
    TAssociationsForm form(extensions);
    if (form.ShowModal() != mrOk)
        return false;
    extensions = form.Extensions();
    return true;
}
