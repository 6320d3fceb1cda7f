/*
 * Builds the replace form on top of the shared find controls and adds the replacement text, a
 * prompt switch and a second confirming button for all matches. The constructor creates the
 * controls before it calls FillControls, which dereferences them. Both confirming buttons go
 * through ConfirmWith, which stores the choice and calls the base's Confirm; that calls back into
 * ReadControls here to gather the options.
 */
#include "view/ReplaceDialog.h"

#include "platform/vcl/qt/FormLayout.h"
#include "view/RadioGroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TReplaceDialog::TReplaceDialog(TSearchOptions& options) : TSearchTextDialog(options)
{
    setObjectName("ReplaceDialog");
    setWindowTitle(" Replace Text");
    setFixedSize(315, 360);
    QFrame* tabControl = AddTabControl(8, 8, 297, 311);
    AddOptionControls(tabControl, 16, 92, 188);
    auto* replaceLabel = new QLabel("&Replace with :", tabControl);
    replaceLabel->setObjectName("LReplWith");
    Place(replaceLabel, 16, 50);
    ReplText = new QLineEdit(tabControl);
    ReplText->setObjectName("ReplText");
    Place(ReplText, 92, 46, 188, 21);
    // The buddy gives the label's Alt+R mnemonic a target; the regular expression box below uses
    // x, as R is taken on this form.
    replaceLabel->setBuddy(ReplText);

    auto* optionsGroup = new QGroupBox("Options", tabControl);
    optionsGroup->setObjectName("OptionsGroup");
    Place(optionsGroup, 12, 75, 155, 139);
    controls_.CaseSens = new QCheckBox("&Case sensitive", optionsGroup);
    controls_.WholeWord = new QCheckBox("&Whole words only", optionsGroup);
    controls_.RegExpr = new QCheckBox("Regular e&xpressions", optionsGroup);
    PromptRepl = new QCheckBox("&Prompt on replace", optionsGroup);
    int top = 24;
    // The four boxes get the tops 24, 48, 72 and 96.
    for (QCheckBox* check : {controls_.CaseSens, controls_.WholeWord, controls_.RegExpr, PromptRepl}) {
        Place(check, 11, top, 138);
        top += 24;
    }
    controls_.CaseSens->setObjectName("CaseSens");
    controls_.WholeWord->setObjectName("WholeWord");
    controls_.RegExpr->setObjectName("RegExpr");
    PromptRepl->setObjectName("PromptRepl");

    auto* directionGroup = new QGroupBox("Direction", tabControl);
    directionGroup->setObjectName("DirectionGroup");
    Place(directionGroup, 172, 75, 110, 65);
    // The group box as common parent makes the two radio buttons exclude each other.
    controls_.dirForward = new QRadioButton("Forward", directionGroup);
    controls_.dirForward->setObjectName("dirForward");
    Place(controls_.dirForward, 8, 18, 94);
    controls_.dirBackward = new QRadioButton("Backward", directionGroup);
    controls_.dirBackward->setObjectName("dirBackward");
    Place(controls_.dirBackward, 8, 40, 94);

    controls_.OriginGroup = new TRadioGroup("Origin", {"From cursor", "Entire scope"}, tabControl);
    controls_.OriginGroup->setObjectName("OriginGroup");
    Place(controls_.OriginGroup, 172, 141, 110, 73);
    controls_.ScopeGroup = new TRadioGroup("Scope", {"Global", "Selected text"}, tabControl);
    controls_.ScopeGroup->setObjectName("ScopeGroup");
    Place(controls_.ScopeGroup, 12, 216, 269, 79);

    QPushButton* ok = AddButton("OkButton", "OK", 68, 326);
    // Enter therefore confirms with ReplaceAll false.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { ConfirmWith(false); });
    connect(AddButton("ReplaceAllButton", "Replace All", 148, 326), &QPushButton::clicked, this,
            [this] { ConfirmWith(true); });
    connect(AddButton("CancelButton", "Cancel", 228, 326), &QPushButton::clicked, this, &TServerDialog::reject);
    FillControls();
}

void TReplaceDialog::FillControls()
{
    TSearchTextDialog::FillControls();
    ReplText->setText(QString::fromLatin1(PrivateOptions().ReplaceWith));
    PromptRepl->setChecked(PrivateOptions().PromptOnReplace);
}

void TReplaceDialog::ReadControls(TSearchOptions& options) const
{
    TSearchTextDialog::ReadControls(options);
    // An empty replacement is accepted, since Confirm checks the search text alone.
    options.ReplaceWith = ReplText->text().toLatin1().toStdString();
    options.PromptOnReplace = PromptRepl->isChecked();
    options.ReplaceAll = replaceAll_;
}

void TReplaceDialog::ConfirmWith(bool replaceAll)
{
    // Set before Confirm, which reads replaceAll_ through ReadControls before it closes the
    // dialog. When Confirm refuses an empty search text the value stays, and the next click on
    // either button sets it anew.
    replaceAll_ = replaceAll;
    Confirm();
}
