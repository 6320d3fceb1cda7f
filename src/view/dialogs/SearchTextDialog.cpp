/*
 * Carries search options between an options object and the controls of the find and replace forms.
 * The constructor takes a private copy, the derived constructor then builds the controls with the
 * Add methods and calls FillControls, and Confirm reads them into the copy and writes it back.
 * Cancelling skips that last step, so the caller's options stay as they were. Fill and Read use
 * all the control pointers without a check, so a form has to call each Add method first.
 */
#include "view/dialogs/SearchTextDialog.h"

#include "framework/forms/ModalRunner.h"
#include "platform/vcl/qt/FormLayout.h"
#include "view/dialogs/RadioGroup.h"
#include "platform/vcl/qt/QtText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

TRadioGroup* AddRadioGroup(QWidget* tabControl, const char* name, const QString& caption,
                           std::initializer_list<QString> items, const QRect& area)
{
    auto* group = new TRadioGroup(caption, items, tabControl);
    group->setObjectName(name);
    Place(group, area.left(), area.top(), area.width(), area.height());
    return group;
}

}  // namespace

void TSearchControls::Fill(const TSearchOptions& options) const
{
    SearText->setText(ToQString(options.TextToFind, options.Encoding));
    CaseSens->setChecked(options.CaseSensitive);
    WholeWord->setChecked(options.WholeWordsOnly);
    RegExpr->setChecked(options.RegularExpr);
    dirBackward->setChecked(options.Direction == sdBackward);
    dirForward->setChecked(options.Direction == sdForward);
    // Item numbers follow the order of the texts in AddScopeGroup and AddOriginGroup: 1 is
    // "Selected text" here and "Entire scope" below. Changing that order means changing Fill and
    // Read too.
    ScopeGroup->SetItemIndex(options.Scope == ssSelectedText ? 1 : 0);
    OriginGroup->SetItemIndex(options.Origin == soEntireScope ? 1 : 0);
}

void TSearchControls::Read(TSearchOptions& options) const
{
    options.UseEncoding(TTextEncoding::Utf8);
    options.TextToFind = FromQString(SearText->text(), TTextEncoding::Utf8);
    options.CaseSensitive = CaseSens->isChecked();
    options.WholeWordsOnly = WholeWord->isChecked();
    options.RegularExpr = RegExpr->isChecked();
    // With neither button checked the direction is forward.
    options.Direction = dirBackward->isChecked() ? sdBackward : sdForward;
    // No choice, index -1, reads like item 0: global here, from the cursor below.
    options.Scope = ScopeGroup->ItemIndex() == 1 ? ssSelectedText : ssGlobal;
    options.Origin = OriginGroup->ItemIndex() == 1 ? soEntireScope : soFromCursor;
}

TSearchTextDialog::TSearchTextDialog(TSearchOptions& options) : options_(options), copy_(options)
{
    UseDesignFont(*this);
}

void TSearchTextDialog::FrameGroupsThroughCaptions()
{
    // The search goes through all levels below the dialog and finds the radio groups too, as
    // TRadioGroup is a QGroupBox. A group added later would keep the default frame.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setStyleSheet("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
                             "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
}

void TSearchTextDialog::FillControls()
{
    controls_.Fill(copy_);
}

void TSearchTextDialog::ReadControls(TSearchOptions& options) const
{
    controls_.Read(options);
}

void TSearchTextDialog::Confirm()
{
    if (controls_.SearText->text().isEmpty()) {
        controls_.SearText->setFocus();
        return;
    }
    // Virtual, so a derived form puts its own fields into the copy before the copy goes back as a
    // whole.
    ReadControls(copy_);
    options_ = copy_;
    done(mrOk);
}

void TSearchTextDialog::AddSearchText(QWidget* tabControl, int labelLeft, int editLeft, int editWidth)
{
    controls_.SearText =
        AddLabelledEdit(tabControl, "LTexttFind", "&Text to find :", labelLeft, 17, "SearText", editLeft, 13, editWidth);
}

QGroupBox* TSearchTextDialog::AddOptionsGroup(QWidget* tabControl, const QRect& area, int checkLeft, int firstTop,
                                              const QString& regExprCaption)
{
    QGroupBox* group = AddGroup(tabControl, "OptionsGroup", "Options", area.left(), area.top(), area.width(),
                                area.height());
    // Keeps 4 pixels free at the right edge: a group 157 wide with its checks at 16 gives them
    // 137.
    const int width = area.width() - checkLeft - 4;
    controls_.CaseSens = AddCheck(group, "CaseSens", "&Case sensitive", checkLeft, firstTop, width);
    controls_.WholeWord = AddCheck(group, "WholeWord", "&Whole words only", checkLeft, firstTop + CheckSpacing, width);
    controls_.RegExpr = AddCheck(group, "RegExpr", regExprCaption, checkLeft, firstTop + 2 * CheckSpacing, width);
    return group;
}

void TSearchTextDialog::AddDirectionGroup(QWidget* tabControl, const QRect& area, int forwardTop, int backwardTop)
{
    QGroupBox* group = AddGroup(tabControl, "DirectionGroup", "Direction", area.left(), area.top(), area.width(),
                                area.height());
    // Both buttons have the group box as parent, and Qt keeps radio buttons of one parent
    // exclusive, so no button group is needed.
    controls_.dirForward = new QRadioButton("Forward", group);
    controls_.dirForward->setObjectName("dirForward");
    Place(controls_.dirForward, 8, forwardTop, area.width() - 16);
    controls_.dirBackward = new QRadioButton("Backward", group);
    controls_.dirBackward->setObjectName("dirBackward");
    Place(controls_.dirBackward, 8, backwardTop, area.width() - 16);
}

void TSearchTextDialog::AddScopeGroup(QWidget* tabControl, const QRect& area)
{
    controls_.ScopeGroup = AddRadioGroup(tabControl, "ScopeGroup", "Scope", {"Global", "Selected text"}, area);
}

void TSearchTextDialog::AddOriginGroup(QWidget* tabControl, const QRect& area)
{
    controls_.OriginGroup = AddRadioGroup(tabControl, "OriginGroup", "Origin", {"From cursor", "Entire scope"}, area);
}

void TSearchTextDialog::showEvent(QShowEvent* event)
{
    TServerDialog::showEvent(event);
    // Runs after FillControls, so the text put in there is wiped: the form opens with an empty
    // search field, while the other controls show the stored options.
    controls_.SearText->clear();
    controls_.SearText->setFocus();
}
