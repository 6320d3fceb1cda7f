/*
 * Builds the find form: the constructor creates the shared controls, wires the buttons and then
 * loads the controls from the private options. What follows a click on OK lies in the base class,
 * whose Confirm reads the controls back.
 */
#include "view/SearchDialog.h"

#include "platform/vcl/qt/FormLayout.h"
#include "view/RadioGroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TSearchDialog::TSearchDialog(TSearchOptions& options) : TSearchTextDialog(options)
{
    setObjectName("SearchDialog");
    setWindowTitle(" Find Text");
    setFixedSize(318, 265);
    QFrame* tabControl = AddTabControl(8, 8, 300, 220);
    AddOptionControls(tabControl, 15, 82, 202);

    auto* optionsGroup = new QGroupBox("Options", tabControl);
    optionsGroup->setObjectName("OptionsGroup");
    Place(optionsGroup, 10, 39, 157, 89);
    controls_.CaseSens = new QCheckBox("&Case sensitive", optionsGroup);
    controls_.WholeWord = new QCheckBox("&Whole words only", optionsGroup);
    controls_.RegExpr = new QCheckBox("&Regular expressions", optionsGroup);
    int top = 16;
    // The three boxes get the tops 16, 40 and 64.
    for (QCheckBox* check : {controls_.CaseSens, controls_.WholeWord, controls_.RegExpr}) {
        Place(check, 16, top, 135);
        top += 24;
    }
    controls_.CaseSens->setObjectName("CaseSens");
    controls_.WholeWord->setObjectName("WholeWord");
    controls_.RegExpr->setObjectName("RegExpr");

    auto* directionGroup = new QGroupBox("Direction", tabControl);
    directionGroup->setObjectName("DirectionGroup");
    Place(directionGroup, 172, 39, 114, 89);
    // Both buttons have the group box as parent, which makes them exclude each other.
    controls_.dirForward = new QRadioButton("Forward", directionGroup);
    controls_.dirForward->setObjectName("dirForward");
    Place(controls_.dirForward, 8, 25, 98);
    controls_.dirBackward = new QRadioButton("Backward", directionGroup);
    controls_.dirBackward->setObjectName("dirBackward");
    Place(controls_.dirBackward, 8, 60, 98);

    // The order of the captions matters: the base maps index 1 to ssSelectedText here and to
    // soEntireScope in the origin group, and any other index to the first caption's value.
    controls_.ScopeGroup = new TRadioGroup("Scope", {"Global", "Selected text"}, tabControl);
    controls_.ScopeGroup->setObjectName("ScopeGroup");
    Place(controls_.ScopeGroup, 10, 129, 156, 77);
    controls_.OriginGroup = new TRadioGroup("Origin", {"From cursor", "Entire scope"}, tabControl);
    controls_.OriginGroup->setObjectName("OriginGroup");
    Place(controls_.OriginGroup, 171, 129, 114, 77);

    QPushButton* ok = AddButton("OkButton", "OK", 151, 234);
    ok->setDefault(true);
    // Confirm writes the whole private copy back; the replace fields, which have no control here,
    // return with the values the dialog was opened on.
    connect(ok, &QPushButton::clicked, this, &TSearchDialog::Confirm);
    connect(AddButton("CancelButton", "Cancel", 231, 234), &QPushButton::clicked, this, &TServerDialog::reject);
    FillControls();
}
