/*
 * Moves search options between a private copy and the controls of a form. A derived form first
 * creates the controls, the search text through AddOptionControls, and then calls FillControls;
 * Confirm later reads them into copy_ and assigns that to options_. The options passed to the
 * constructor are held by reference and must outlive the dialog.
 */
#include "view/SearchTextDialog.h"

#include "framework/forms/ModalRunner.h"
#include "platform/vcl/qt/FormLayout.h"
#include "view/RadioGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The pointers in the struct must be set before this runs; none is checked for null.
void TSearchControls::Fill(const TSearchOptions& options) const
{
    SearText->setText(QString::fromLatin1(options.TextToFind));
    CaseSens->setChecked(options.CaseSensitive);
    WholeWord->setChecked(options.WholeWordsOnly);
    RegExpr->setChecked(options.RegularExpr);
    dirBackward->setChecked(options.Direction == sdBackward);
    dirForward->setChecked(options.Direction == sdForward);
    ScopeGroup->SetItemIndex(options.Scope == ssSelectedText ? 1 : 0);
    OriginGroup->SetItemIndex(options.Origin == soEntireScope ? 1 : 0);
}

void TSearchControls::Read(TSearchOptions& options) const
{
    // The search text is held as Latin-1, one byte per character, to match fromLatin1 in Fill.
    options.TextToFind = SearText->text().toLatin1().toStdString();
    options.CaseSensitive = CaseSens->isChecked();
    options.WholeWordsOnly = WholeWord->isChecked();
    options.RegularExpr = RegExpr->isChecked();
    options.Direction = dirBackward->isChecked() ? sdBackward : sdForward;
    options.Scope = ScopeGroup->ItemIndex() == 1 ? ssSelectedText : ssGlobal;
    options.Origin = OriginGroup->ItemIndex() == 1 ? soEntireScope : soFromCursor;
}

TSearchTextDialog::TSearchTextDialog(TSearchOptions& options) : options_(options), copy_(options)
{
    UseDesignFont(*this);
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
    // ReadControls is virtual, so the fields a derived form adds are in the copy before it is
    // written back.
    ReadControls(copy_);
    options_ = copy_;
    done(mrOk);
}

QFrame* TSearchTextDialog::AddTabControl(int left, int top, int width, int height)
{
    auto* frame = new QFrame(this);
    frame->setObjectName("TabControl");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    Place(frame, left, top, width, height);
    return frame;
}

QPushButton* TSearchTextDialog::AddButton(const char* name, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Qt makes push buttons in a dialog auto-default, so one with the focus would take Enter. With
    // that off, Enter goes to the button the form marks as default.
    button->setAutoDefault(false);
    Place(button, left, top, 75, 25);
    return button;
}

// The search text with its label; the check boxes, direction and scope
// groups are placed by each form.
void TSearchTextDialog::AddOptionControls(QWidget* tabControl, int labelLeft, int editLeft, int editWidth)
{
    auto* label = new QLabel("&Text to find :", tabControl);
    label->setObjectName("LTexttFind");
    Place(label, labelLeft, 17);
    controls_.SearText = new QLineEdit(tabControl);
    controls_.SearText->setObjectName("SearText");
    Place(controls_.SearText, editLeft, 13, editWidth, 21);
    label->setBuddy(controls_.SearText);
}

void TSearchTextDialog::showEvent(QShowEvent* event)
{
    TServerDialog::showEvent(event);
    // Empties the search box on each show, whatever Fill put there; the other controls keep their
    // filled values.
    controls_.SearText->clear();
    controls_.SearText->setFocus();
}
