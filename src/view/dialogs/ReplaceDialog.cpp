/*
 * Adds a replacement text, a prompt check box and a "Replace All" button to the shared search
 * form. Either confirming button stores its kind in replaceAll_ and calls the base's Confirm,
 * which comes back here through the virtual ReadControls before the options are written back.
 */
#include "view/dialogs/ReplaceDialog.h"

#include "platform/vcl/qt/FormLayout.h"
#include "platform/vcl/qt/QtText.h"

#include <QFrame>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

TReplaceDialog::TReplaceDialog(TSearchOptions& options) : TSearchTextDialog(options)
{
    setObjectName("ReplaceDialog");
    setWindowTitle(" Replace Text");
    setFixedSize(315, 360);
    QWidget* tabControl = AddTabControl(this, 8, 8, 297, 311);
    AddSearchText(tabControl, 16, 92, 188);
    ReplText = AddLabelledEdit(tabControl, "LReplWith", "&Replace with :", 16, 50, "ReplText", 92, 46, 188);
    QGroupBox* optionsGroup = AddOptionsGroup(tabControl, QRect(12, 75, 155, 139), 11, 24, "Regular e&xpressions");
    // Fourth row of the group: the base's three check boxes take rows 0 to 2, so this one starts
    // at 24 + 3 * 24 = 96.
    PromptRepl = AddCheck(optionsGroup, "PromptRepl", "&Prompt on replace", 11, 24 + 3 * CheckSpacing, 140);
    AddDirectionGroup(tabControl, QRect(172, 75, 110, 65), 18, 40);
    AddOriginGroup(tabControl, QRect(172, 141, 110, 73));
    AddScopeGroup(tabControl, QRect(12, 216, 269, 79));

    connect(AddDefaultButton(this, "OkButton", "OK", 68, 326), &QPushButton::clicked, this, [this] { ConfirmWith(false); });
    connect(AddButton(this, "ReplaceAllButton", "Replace All", 148, 326), &QPushButton::clicked, this,
            [this] { ConfirmWith(true); });
    connect(AddButton(this, "CancelButton", "Cancel", 228, 326), &QPushButton::clicked, this, &TServerDialog::reject);
    FrameGroupsThroughCaptions();
    // Last, as it writes into the controls made above. Called from this constructor, it runs this
    // class's override.
    FillControls();
}

void TReplaceDialog::FillControls()
{
    TSearchTextDialog::FillControls();
    ReplText->setText(ToQString(PrivateOptions().ReplaceWith, PrivateOptions().Encoding));
    PromptRepl->setChecked(PrivateOptions().PromptOnReplace);
}

void TReplaceDialog::ReadControls(TSearchOptions& options) const
{
    TSearchTextDialog::ReadControls(options);
    options.UseEncoding(TTextEncoding::Utf8);
    options.ReplaceWith = FromQString(ReplText->text(), TTextEncoding::Utf8);
    options.PromptOnReplace = PromptRepl->isChecked();
    options.ReplaceAll = replaceAll_;
}

void TReplaceDialog::ConfirmWith(bool replaceAll)
{
    // Both buttons set the flag, so a "Replace All" refused for an empty search text does not
    // carry over to a later OK.
    replaceAll_ = replaceAll;
    Confirm();
}
