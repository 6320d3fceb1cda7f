/*
 * Lays out the find form from the pieces of its base class, which holds the options, fills the
 * controls and confirms. What is added here is the size, the positions and the two buttons.
 */
#include "view/dialogs/SearchDialog.h"

#include "platform/vcl/qt/FormLayout.h"

#include <QFrame>
#include <QPushButton>
#include <QRect>

TSearchDialog::TSearchDialog(TSearchOptions& options) : TSearchTextDialog(options)
{
    setObjectName("SearchDialog");
    setWindowTitle(" Find Text");
    setFixedSize(318, 265);
    QWidget* tabControl = AddTabControl(this, 8, 8, 300, 220);
    AddSearchText(tabControl, 15, 82, 202);
    AddOptionsGroup(tabControl, QRect(10, 39, 157, 89), 16, 16, "&Regular expressions");
    AddDirectionGroup(tabControl, QRect(172, 39, 114, 89), 25, 60);
    AddScopeGroup(tabControl, QRect(10, 129, 156, 77));
    AddOriginGroup(tabControl, QRect(171, 129, 114, 77));

    connect(AddDefaultButton(this, "OkButton", "OK", 151, 234), &QPushButton::clicked, this, &TSearchDialog::Confirm);
    connect(AddButton(this, "CancelButton", "Cancel", 231, 234), &QPushButton::clicked, this, &TServerDialog::reject);
    FrameGroupsThroughCaptions();
    // Writes through the control pointers that the Add calls above store, so those calls have to
    // come first.
    FillControls();
}
