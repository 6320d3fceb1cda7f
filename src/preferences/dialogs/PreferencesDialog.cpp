/*
 * Builds the two-page preferences dialog and carries values between its controls and a preferences
 * object held by reference. The constructor creates both pages before it fills them, because
 * FillControls writes to widgets that the page builders make. Edits stay in the controls and in
 * workingFont_ until Confirm has had the entries checked; WriteBack is the one place that assigns
 * to the caller's object. The option check boxes share a table whose order links checks_ to the
 * preference fields in both directions.
 */
#include "preferences/dialogs/PreferencesDialog.h"

#include "framework/HostColorDialog.h"
#include "framework/TextUtilities.h"
#include "framework/forms/ClientMessageBox.h"
#include "platform/vcl/qt/QtText.h"
#include "framework/forms/ModalRunner.h"
#include "platform/memo/KeyBindings.h"
#include "platform/vcl/qt/FormLayout.h"
#include "platform/vcl/qt/QtFonts.h"
#include "platform/vcl/TextEncoding.h"
#include "preferences/EditorPreferences.h"
#include "framework/forms/ColorBox.h"
#include "preferences/dialogs/FontChooser.h"
#include "preferences/dialogs/PreferencesEntries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <optional>

namespace {

// One row ties an object name and a caption to a bool member, so building, filling and writing
// back are loops over the same table. A further plain option needs a row, a larger array size and
// room on the page.
struct TOptionCheck {
    const char* name;
    const char* caption;
    // A pointer to member, applied with .* to whichever preferences object is being read or
    // written.
    bool TTextEditorPreferences::*field;
};

// The check boxes of the "Options" page, in the order they are shown.
constexpr std::array<TOptionCheck, 20> OptionChecks{{
    {"AutoIndentMode", "&Auto indent mode", &TTextEditorPreferences::AutoIndentMode},
    {"InsertMode", "&Insert mode", &TTextEditorPreferences::InsertMode},
    {"SmartTab", "S&mart tab", &TTextEditorPreferences::SmartTab},
    {"BackspaceUnindents", "Backspace &unindents", &TTextEditorPreferences::BackspaceUnindents},
    {"UseTabCharacter", "Use ta&b character", &TTextEditorPreferences::UseTabCharacter},
    {"OptimalFill", "Optimal fill", &TTextEditorPreferences::OptimalFill},
    {"PersistentBlocks", "&Persistent blocks", &TTextEditorPreferences::PersistentBlocks},
    {"OverwriteBlocks", "Over&write blocks", &TTextEditorPreferences::OverwriteBlocks},
    {"CursorOnTabs", "Cursor through tabs", &TTextEditorPreferences::CursorOnTabs},
    {"SyntaxHighlight", "Use &syntax highlighting", &TTextEditorPreferences::SyntaxHighlight},
    {"VisibleMargin", "&Visible right margin", &TTextEditorPreferences::VisibleMargin},
    {"UseSpecialSymbols", "Use special s&ymbols", &TTextEditorPreferences::UseSpecialSymbols},
    {"CursorBeyondEOL", "Cursor beyond EOL", &TTextEditorPreferences::CursorBeyondEOL},
    {"CursorBeyondEOF", "Cursor beyond &EOF", &TTextEditorPreferences::CursorBeyondEOF},
    {"GroupUndo", "&Group undo", &TTextEditorPreferences::GroupUndo},
    {"OverwriteCursorAsBlock", "Overwrite cursor as block", &TTextEditorPreferences::OverwriteCursorAsBlock},
    {"DoubleClickLine", "&Double click line", &TTextEditorPreferences::DoubleClickLine},
    {"FindTextAtCursor", "Find te&xt at cursor", &TTextEditorPreferences::FindTextAtCursor},
    {"ShowLineNumbers", "Show &line numbers", &TTextEditorPreferences::ShowLineNumbers},
    {"DisableDragging", "Disable dragging", &TTextEditorPreferences::DisableDragging},
}};

constexpr int ClientWidth = 440;
constexpr int ClientHeight = 372;
constexpr int RowHeight = 22;
constexpr int RightColumn = 205;
// The 20 table rows and the 3 wrap controls make 23 rows: 11 go left and 12 right. The twelfth
// right-hand row ends at 14 + 11 * 22 + 20 = 276, exactly the height of the group box, so one more
// row would not fit.
constexpr int RowsInLeftColumn = 11;

// An entry read back: empty keeps the stored value, and only numbers pass
// the checks.
void StoreNumber(const QLineEdit* edit, int32_t& field)
{
    // The test for empty text is needed because ReadEntryNumber reads empty text as 0, which would
    // overwrite the stored value.
    if (const std::string text = Trim(FromQString(edit->text())); !text.empty())
        field = ReadEntryNumber(text).value_or(field);
}

}  // namespace

// The object is kept by reference, so it must outlive the dialog.
TPreferencesDialog::TPreferencesDialog(TTextEditorPreferences& preferences) : preferences_(preferences)
{
    UseDesignFont(*this);
    setObjectName("PreferencesDialog");
    setWindowTitle("Preferences");
    setFixedSize(ClientWidth, ClientHeight);
    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl");
    // The tabs end at 8 + 323 = 331 and the buttons start at 339, which leaves a gap of 8 above
    // the button row.
    pages->setGeometry(8, 8, ClientWidth - 16, ClientHeight - 49);
    pages->addTab(BuildOptionsPage(), "Options");
    pages->addTab(BuildGeneralPage(), "General");

    const int buttonsTop = ClientHeight - 33;
    DefaultButton = AddButton(this, "DefaultButton", "Default", 8, buttonsTop);
    // Loads a freshly constructed preferences object into the controls only; the caller's object
    // still changes on OK alone, and Cancel drops the defaults again.
    connect(DefaultButton, &QPushButton::clicked, this, [this] { FillControls(TTextEditorPreferences()); });
    connect(AddDefaultButton(this, "OK", "OK", ClientWidth - 166, buttonsTop), &QPushButton::clicked, this, &TPreferencesDialog::Confirm);
    connect(AddButton(this, "Cancel", "Cancel", ClientWidth - 83, buttonsTop), &QPushButton::clicked, this,
            &TServerDialog::reject);
    // Must come after both pages are built, since it uses their controls without null checks.
    FillControls(preferences_);
}

QWidget* TPreferencesDialog::BuildOptionsPage()
{
    // Made without a parent: addTab in the constructor hands the page to the tab widget, which
    // then owns it and its children.
    auto* page = new QWidget;
    page->setObjectName("OptionsPage");
    QGroupBox* group = AddGroup(page, "OptionsGroup", QString(), 8, 8, ClientWidth - 38, ClientHeight - 96);
    int row = 0;
    // Gives each control the next grid cell, so the order of the calls decides the layout. Row 13,
    // for example, becomes row 2 of the right column, with its top at 14 + 2 * 22 = 58. An indent
    // moves the left edge and narrows the control by the same amount, so right edges stay aligned.
    auto place = [&](QWidget* control, int indent = 0) {
        const bool left = row < RowsInLeftColumn;
        const int rowInColumn = left ? row : row - RowsInLeftColumn;
        control->setGeometry((left ? 12 : RightColumn) + indent, 14 + rowInColumn * RowHeight, 190 - indent, 20);
        ++row;
    };
    for (const TOptionCheck& option : OptionChecks) {
        // Pushed in table order, because FillControls and WriteBack find a box by the index of its
        // table row.
        checks_.push_back(new QCheckBox(option.caption, group));
        checks_.back()->setObjectName(option.name);
        place(checks_.back());
    }
    WordWrap = new QCheckBox("Wo&rd wrap", group);
    WordWrap->setObjectName("WordWrap");
    place(WordWrap);
    connect(WordWrap, &QCheckBox::toggled, this, &TPreferencesDialog::UpdateWrapButtons);
    // Both radio buttons have the group box as parent, so Qt makes them exclusive. WriteBack can
    // therefore store the choice by reading this one alone.
    WrapAtMargin = new QRadioButton("Wrap at margin", group);
    WrapAtMargin->setObjectName("WrapAtMargin");
    place(WrapAtMargin, 18);
    WrapAtWindow = new QRadioButton("Wrap at window", group);
    WrapAtWindow->setObjectName("WrapAtWindow");
    place(WrapAtWindow, 18);
    return page;
}

// Puts the caption at the left, three pixels lower than the edit: a top of 52 places the caption
// at 55 and the edit at 52.
QLineEdit* TPreferencesDialog::AddEntry(QWidget* page, const char* name, const QString& caption, int top)
{
    return AddLabelledEdit(page, "", caption, 12, top + 3, name, 140, top, 120);
}

QWidget* TPreferencesDialog::BuildGeneralPage()
{
    auto* page = new QWidget;
    page->setObjectName("GeneralPage");
    auto* keyLabel = new QLabel("Key Mapping:", page);
    keyLabel->setGeometry(12, 19, 120, 17);
    KeyMapping = new QComboBox(page);
    KeyMapping->setObjectName("KeyMapping");
    // Editable, so a mapping name outside the list can be typed; NoInsert keeps Qt from adding
    // such text to the list when Enter is pressed.
    KeyMapping->setEditable(true);
    KeyMapping->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& name : TKeyMappings::Names())
        KeyMapping->addItem(ToQString(name));
    KeyMapping->setGeometry(140, 16, 180, 22);
    keyLabel->setBuddy(KeyMapping);

    BlockIndent = AddEntry(page, "BlockIndent", "Block Indent:", 52);
    MarginWidth = AddEntry(page, "MarginWidth", "Margin width:", 84);
    TabStops = AddEntry(page, "TabStops", "Tab Stops:", 116);

    auto* colorLabel = new QLabel("Default Background:", page);
    colorLabel->setGeometry(12, 161, 125, 17);
    BackgroundColor = new TColorBox(page);
    BackgroundColor->setObjectName("BackgroundColor");
    BackgroundColor->setGeometry(140, 156, 120, 25);
    connect(AddButton(page, "ChangeColorButton", "Change...", 272, 156), &QPushButton::clicked, this,
            &TPreferencesDialog::ChangeColor);

    auto* fontCaption = new QLabel("Current Font:", page);
    fontCaption->setGeometry(12, 201, 120, 17);
    FontLabel = new QLabel(page);
    FontLabel->setObjectName("FontLabel");
    FontLabel->setGeometry(140, 201, 130, 17);
    connect(AddButton(page, "ChangeFontButton", "Change...", 272, 196), &QPushButton::clicked, this,
            &TPreferencesDialog::ChangeFont);

    auto* encodingLabel = new QLabel("New &file encoding:", page);
    encodingLabel->setGeometry(12, 239, 125, 17);
    NewFileEncoding = new QComboBox(page);
    NewFileEncoding->setObjectName("NewFileEncoding");
    // The list is filled through EncodingName, and FillControls selects through the same function,
    // so the texts match. WriteBack stores the chosen text as it stands.
    for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Latin1})
        NewFileEncoding->addItem(ToQString(EncodingName(encoding)));
    NewFileEncoding->setGeometry(140, 236, 120, 22);
    // The buddy gives the "&f" in the caption its effect: Alt+F moves the focus to the combo box.
    encodingLabel->setBuddy(NewFileEncoding);
    return page;
}

// Reads its argument and not preferences_, so the constructor and the Default button can share it.
// It changes the controls and workingFont_ only.
void TPreferencesDialog::FillControls(const TTextEditorPreferences& preferences)
{
    for (size_t i = 0; i < OptionChecks.size(); ++i)
        checks_[i]->setChecked(preferences.*OptionChecks[i].field);
    WordWrap->setChecked(preferences.WordWrap);
    WrapAtMargin->setChecked(preferences.WrapAtMargin);
    // Has to be set explicitly: Qt ignores setChecked(false) on the checked button of an exclusive
    // pair. When the value goes from true to false, this line is what moves the mark.
    WrapAtWindow->setChecked(!preferences.WrapAtMargin);
    MarginWidth->setText(QString::number(preferences.MarginWidth));
    BlockIndent->setText(QString::number(preferences.BlockIndent));
    TabStops->setText(ToQString(preferences.TabStops.str()));
    workingFont_ = preferences.Font;
    ShowWorkingFont();
    BackgroundColor->SetColor(preferences.WindowColor);
    // A name the list does not know is kept as typed text: the editor
    // takes any name.
    const int known = KeyMapping->findText(ToQString(preferences.KeyMapping.str()), Qt::MatchFixedString);
    // Set before the edit text, because a change of index replaces that text. MatchFixedString
    // ignores case, so a name stored in other letter case selects the list's spelling, which
    // WriteBack then stores.
    KeyMapping->setCurrentIndex(known);
    if (known < 0)
        KeyMapping->setEditText(ToQString(preferences.KeyMapping.str()));
    // An unknown stored name shows as the encoding it gives a new document.
    const TTextEncoding encoding = EncodingNamed(preferences.NewFileEncoding.str()).value_or(TTextEncoding::Utf8);
    NewFileEncoding->setCurrentText(ToQString(EncodingName(encoding)));
    // Needed even though the toggled signal is connected: the signal is sent only when the check
    // state changes, so an unchanged Word wrap would not update the buttons.
    UpdateWrapButtons();
}

// The base class handles the event first, so the focus set here is the last word each time the
// dialog is shown.
void TPreferencesDialog::showEvent(QShowEvent* event)
{
    TServerDialog::showEvent(event);
    DefaultButton->setFocus();
}

// Disabling a radio button leaves its mark alone, so the margin or window choice survives
// switching word wrap off and on, and is stored even while disabled.
void TPreferencesDialog::UpdateWrapButtons()
{
    WrapAtMargin->setEnabled(WordWrap->isChecked());
    WrapAtWindow->setEnabled(WordWrap->isChecked());
}

// Shows the name DrawnFontName reports, which can differ from the name the font is stored under.
void TPreferencesDialog::ShowWorkingFont()
{
    FontLabel->setText(ToQString(DrawnFontName(workingFont_)) + ", " + QString::number(workingFont_.Size()) + " pt");
}

// Changes only the working copy and its label; a cancelled chooser leaves both as they were.
void TPreferencesDialog::ChangeFont()
{
    const std::optional<QFont> font = ChooseFont(ToQFont(workingFont_), this);
    if (!font)
        return;
    AssignQFont(workingFont_, *font);
    ShowWorkingFont();
}

void TPreferencesDialog::ChangeColor()
{
    // ChooseColor is given no owner window, so the dialog blocks its own input while the chooser
    // is open. It must be enabled again on both outcomes, before it asks to become the active
    // window.
    setEnabled(false);
    TColor color = BackgroundColor->Color();
    if (ChooseColor(color))
        BackgroundColor->SetColor(color);
    setEnabled(true);
    activateWindow();
}

// Ends the dialog with mrOk only when the check finds no problem. Otherwise it shows the message,
// puts the focus on the entry concerned and stays open with nothing written.
void TPreferencesDialog::Confirm()
{
    const auto problem = CheckPreferencesEntries(FromQString(BlockIndent->text()), FromQString(MarginWidth->text()),
                                                 FromQString(TabStops->text()));
    if (problem) {
        ShowErrorMessage(problem->message);
        // Indexed by the enum value, so the order must match TPreferencesEntry: block indent 0,
        // margin width 1, tab stops 2.
        QLineEdit* const entries[] = {BlockIndent, MarginWidth, TabStops};
        entries[static_cast<int>(problem->entry)]->setFocus();
        return;
    }
    // Written before done, so the caller finds the new values as soon as ShowModal returns.
    WriteBack();
    done(mrOk);
}

// Can be const because it assigns through a reference member; the dialog's own members stay
// unchanged. Relies on Confirm having checked the entries.
void TPreferencesDialog::WriteBack() const
{
    for (size_t i = 0; i < OptionChecks.size(); ++i)
        preferences_.*OptionChecks[i].field = checks_[i]->isChecked();
    preferences_.WordWrap = WordWrap->isChecked();
    preferences_.WrapAtMargin = WrapAtMargin->isChecked();
    StoreNumber(MarginWidth, preferences_.MarginWidth);
    StoreNumber(BlockIndent, preferences_.BlockIndent);
    // An empty result keeps the stored tab stops, as an empty number entry keeps its number.
    if (const std::string stops = StoredTabStops(FromQString(TabStops->text())); !stops.empty())
        preferences_.TabStops = stops;
    preferences_.Font = workingFont_;
    preferences_.WindowColor = BackgroundColor->Color();
    preferences_.KeyMapping = FromQString(KeyMapping->currentText());
    preferences_.NewFileEncoding = FromQString(NewFileEncoding->currentText());
}

bool ShowPreferencesDialog(TTextEditorPreferences& preferences)
{
    TPreferencesDialog dialog(preferences);
    return dialog.ShowModal() == mrOk;
}
