/*
 * Runs the preferences dialog under scripted drivers and checks what it shows, which entries it
 * refuses and what it writes back. The fixture first moves the preferences away from their
 * defaults, so a control that was never filled or a value that was never stored shows up as a
 * difference. In each test the driver is built before ShowPreferencesDialog is called, because
 * that call returns only once the script has closed the dialog. The script's steps look at the
 * controls by name, and the checks after the call look at the returned bool and at the preferences
 * object.
 */
#include "framework/forms/EDAClientMessageForm.h"
#include "preferences/EditorPreferences.h"
#include "framework/forms/ColorBox.h"
#include "preferences/dialogs/PreferencesDialog.h"
#include "support/DialogDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QSpinBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares field by field, so a difference is noticed only in the fields named here. An edited
// field added to the preferences has to be added to this list as well, or the Cancel and Default
// tests would pass without looking at it.
bool Same(const TTextEditorPreferences& a, const TTextEditorPreferences& b)
{
    return a.InsertMode == b.InsertMode && a.AutoIndentMode == b.AutoIndentMode && a.SmartTab == b.SmartTab &&
           a.BackspaceUnindents == b.BackspaceUnindents && a.ShowLineNumbers == b.ShowLineNumbers &&
           a.GroupUndo == b.GroupUndo && a.CursorBeyondEOF == b.CursorBeyondEOF &&
           a.CursorBeyondEOL == b.CursorBeyondEOL && a.PersistentBlocks == b.PersistentBlocks &&
           a.OverwriteBlocks == b.OverwriteBlocks && a.DoubleClickLine == b.DoubleClickLine &&
           a.FindTextAtCursor == b.FindTextAtCursor && a.SyntaxHighlight == b.SyntaxHighlight &&
           a.OverwriteCursorAsBlock == b.OverwriteCursorAsBlock && a.UseTabCharacter == b.UseTabCharacter &&
           a.CursorOnTabs == b.CursorOnTabs && a.OptimalFill == b.OptimalFill &&
           a.DisableDragging == b.DisableDragging && a.UseSpecialSymbols == b.UseSpecialSymbols &&
           a.BlockIndent == b.BlockIndent && a.TabStops == b.TabStops && a.WindowColor == b.WindowColor &&
           a.Font == b.Font && a.WordWrap == b.WordWrap && a.WrapAtMargin == b.WrapAtMargin &&
           a.VisibleMargin == b.VisibleMargin && a.MarginWidth == b.MarginWidth && a.KeyMapping == b.KeyMapping &&
           a.NewFileEncoding == b.NewFileEncoding;
}

// Every edited field away from its default.
void Customise(TTextEditorPreferences& preferences)
{
    // Flipping through member pointers moves each flag off its default whichever way that default
    // lies. InsertMode starts true and becomes false, while WordWrap starts false and becomes
    // true, which is what enables the wrap choice in the tests below.
    for (bool TTextEditorPreferences::*field :
         {&TTextEditorPreferences::InsertMode, &TTextEditorPreferences::SmartTab, &TTextEditorPreferences::GroupUndo,
          &TTextEditorPreferences::ShowLineNumbers, &TTextEditorPreferences::DisableDragging,
          &TTextEditorPreferences::OverwriteCursorAsBlock, &TTextEditorPreferences::WordWrap,
          &TTextEditorPreferences::WrapAtMargin})
        preferences.*field = !(preferences.*field);
    preferences.BlockIndent = 3;
    preferences.MarginWidth = 72;
    preferences.TabStops = "2,4";
    preferences.WindowColor = clAqua;
    preferences.Font.Name = "Liberation Sans";
    preferences.Font.SetSize(14);
    preferences.KeyMapping = "Classic";
    preferences.NewFileEncoding = "Latin-1";
}

// The cast is to a reference, so a dialog of another kind throws std::bad_cast instead of giving a
// misleading text.
std::string Message(QDialog& dialog)
{
    return dynamic_cast<TEDAClientMessageForm&>(dialog).Text().toStdString();
}

class PreferencesDialogTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test and each parameter, so edits one test makes to
    // the preferences never reach the next.
    PreferencesDialogTest() { Customise(preferences); }

    TTextEditorPreferences preferences;
};

TEST_F(PreferencesDialogTest, OpensOnThePreferencesWithTheFocusOnDefault)
{
    // Replaces the mapping set by Customise with a free name, to show that the box displays the
    // stored name as it stands.
    preferences.KeyMapping = "My own keys";
    TScriptedDriver driver({[](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Preferences");
        EXPECT_TRUE(Focused(dialog, "DefaultButton"));
        EXPECT_FALSE(Find<QCheckBox>(dialog, "InsertMode").isChecked());
        EXPECT_TRUE(Find<QCheckBox>(dialog, "SmartTab").isChecked());
        // Customise does not flip this flag, so the tick here is the default showing through.
        EXPECT_TRUE(Find<QCheckBox>(dialog, "AutoIndentMode").isChecked());
        EXPECT_TRUE(Find<QRadioButton>(dialog, "WrapAtMargin").isChecked());
        // The wrap buttons can be used because Customise turned WordWrap on; with the default
        // setting they are disabled.
        EXPECT_TRUE(Find<QRadioButton>(dialog, "WrapAtMargin").isEnabled());
        EXPECT_EQ(Find<QLineEdit>(dialog, "BlockIndent").text(), "3");
        EXPECT_EQ(Find<QLineEdit>(dialog, "MarginWidth").text(), "72");
        EXPECT_EQ(Find<QLineEdit>(dialog, "TabStops").text(), "2,4");
        EXPECT_EQ(Find<TColorBox>(dialog, "BackgroundColor").Color(), clAqua);
        EXPECT_EQ(Find<QLabel>(dialog, "FontLabel").text(), "Liberation Sans, 14 pt");
        EXPECT_EQ(Find<QComboBox>(dialog, "KeyMapping").currentText(), "My own keys");
        EXPECT_EQ(Find<QComboBox>(dialog, "NewFileEncoding").currentText(), "Latin-1");
        Press(dialog, "Cancel");
    }});
    // Cancel is reported as false, which tells the caller that nothing was stored.
    EXPECT_FALSE(ShowPreferencesDialog(preferences));
}

// The font dialog opens on the family drawn for the editor's font and
// lists the fixed-pitch families first; what it chooses is what is stored.
TEST_F(PreferencesDialogTest, TheFontDialogOpensOnTheDrawnFontWithFixedPitchFamiliesFirst)
{
    preferences.Font.Name = "Courier New";
    preferences.Font.SetSize(10);
    QString chosen;
    // The two steps interlock: the first opens the font dialog, the second handles it and closes
    // it with OK, and then the first goes on to press OK in the preferences dialog. Both presses
    // of OK are needed for the chosen font to reach the preferences.
    TScriptedDriver driver({[](QDialog& dialog) {
                                Press(dialog, "ChangeFontButton");
                                Press(dialog, "OK");
                            },
                            [&chosen](QDialog& chooser) {
                                auto& families = Find<QListWidget>(chooser, "FamilyList");
                                // The tests on rows below need entries to work on. An assertion in
                                // a lambda leaves only this step, not the whole test, so the
                                // checks after ShowPreferencesDialog still run.
                                ASSERT_GT(families.count(), 1);
                                // QFontInfo reports the family Qt really uses for the request, so
                                // the expected row is right on a machine without Courier New too.
                                EXPECT_EQ(families.currentItem()->text(), QFontInfo(QFont("Courier New")).family());
                                int firstProportional = families.count();
                                // Walking from the end leaves the topmost proportional row in
                                // firstProportional. With rows fixed, fixed, proportional,
                                // proportional it ends at 2, and the next loop checks rows 2 and
                                // 3. If all families are fixed-pitch it stays at the count and the
                                // next loop has nothing to check.
                                for (int row = families.count() - 1; row >= 0; --row)
                                    if (!QFontDatabase::isFixedPitch(families.item(row)->text()))
                                        firstProportional = row;
                                // From the first proportional family down no fixed-pitch one may
                                // follow. An order of fixed, proportional, fixed gives a start of
                                // 1 and fails at row 2.
                                for (int row = firstProportional; row < families.count(); ++row)
                                    EXPECT_FALSE(QFontDatabase::isFixedPitch(families.item(row)->text())) << row;
                                // Needs at least one fixed-pitch family on the system; without it
                                // the order check above would hold for a list with no fixed part
                                // at all.
                                EXPECT_TRUE(QFontDatabase::isFixedPitch(families.item(0)->text()));
                                EXPECT_EQ(Find<QSpinBox>(chooser, "SizeEdit").value(), 10);
                                // The last row and a size of 13 instead of 10 make sure that the
                                // values found afterwards come from the chooser.
                                families.setCurrentRow(families.count() - 1);
                                chosen = families.currentItem()->text();
                                Find<QSpinBox>(chooser, "SizeEdit").setValue(13);
                                Press(chooser, "OK");
                            }});
    ASSERT_TRUE(ShowPreferencesDialog(preferences));
    EXPECT_EQ(preferences.Font.Name, chosen.toStdString());
    EXPECT_EQ(preferences.Font.Size(), 13);
}

// A font the system lacks altogether is drawn in another family, which the
// dialog names; a stand-in the system keeps for the font keeps its name.
TEST_F(PreferencesDialogTest, TheFontLabelNamesTheFamilyDrawnForAMissingFont)
{
    // The name is one no system should have, so Qt must fall back to another family. The expected
    // label asks QFontInfo for that family at run time, because it differs between machines.
    preferences.Font.Name = "No Such Font Anywhere";
    preferences.Font.SetSize(11);
    TScriptedDriver driver({[](QDialog& dialog) {
        EXPECT_EQ(Find<QLabel>(dialog, "FontLabel").text(),
                  QFontInfo(QFont("No Such Font Anywhere")).family() + ", 11 pt");
        Press(dialog, "Cancel");
    }});
    EXPECT_FALSE(ShowPreferencesDialog(preferences));
}

TEST_F(PreferencesDialogTest, DefaultShowsTheDefaultsAndCancelKeepsThePreferences)
{
    // Taken before the dialog opens, as ShowPreferencesDialog works on the preferences object
    // itself and there would be nothing left to compare with.
    TTextEditorPreferences before;
    before.Assign(preferences);
    TScriptedDriver driver({[](QDialog& dialog) {
        // Default changes what the controls show and nothing more. The stored object is compared
        // after Cancel, so a button that wrote the defaults at once would fail there.
        Press(dialog, "DefaultButton");
        EXPECT_TRUE(Find<QCheckBox>(dialog, "InsertMode").isChecked());
        EXPECT_EQ(Find<QLabel>(dialog, "FontLabel").text(), "Courier New, 10 pt");
        EXPECT_EQ(Find<QLineEdit>(dialog, "TabStops").text(), "4,7");
        // The default has WordWrap off, so pressing Default must also switch off the wrap buttons
        // that Customise had made usable.
        EXPECT_FALSE(Find<QRadioButton>(dialog, "WrapAtMargin").isEnabled());
        EXPECT_EQ(Find<QComboBox>(dialog, "NewFileEncoding").currentText(), "UTF-8");
        Press(dialog, "Cancel");
    }});
    EXPECT_FALSE(ShowPreferencesDialog(preferences));
    EXPECT_TRUE(Same(preferences, before));
}

TEST_F(PreferencesDialogTest, DefaultThenOkStoresTheDefaultsWithTheTypedKeyMapping)
{
    TScriptedDriver driver({[](QDialog& dialog) {
        Press(dialog, "DefaultButton");
        // Typed after Default, so that the text in the box at the moment of OK is the one expected
        // in the result.
        Find<QComboBox>(dialog, "KeyMapping").setEditText("Typed");
        Press(dialog, "OK");
    }});
    EXPECT_TRUE(ShowPreferencesDialog(preferences));
    // A newly made object holds the defaults. With only KeyMapping changed, the comparison proves
    // that each customised field Same looks at went back to its default.
    TTextEditorPreferences expected;
    expected.KeyMapping = "Typed";
    EXPECT_TRUE(Same(preferences, expected));
}

TEST_F(PreferencesDialogTest, UntickingWordWrapDisablesTheWrapChoiceButStillWritesIt)
{
    TScriptedDriver driver({[](QDialog& dialog) {
        // Customise turned WordWrap on, so this is a real change and the buttons go from enabled
        // to disabled.
        Find<QCheckBox>(dialog, "WordWrap").setChecked(false);
        EXPECT_FALSE(Find<QRadioButton>(dialog, "WrapAtMargin").isEnabled());
        EXPECT_FALSE(Find<QRadioButton>(dialog, "WrapAtWindow").isEnabled());
        // Disabling a button must leave its tick alone, since the tick is what OK writes to
        // WrapAtMargin even while the wrap choice cannot be used.
        EXPECT_TRUE(Find<QRadioButton>(dialog, "WrapAtMargin").isChecked());
        Find<QCheckBox>(dialog, "DisableDragging").setChecked(false);
        Press(dialog, "OK");
    }});
    EXPECT_TRUE(ShowPreferencesDialog(preferences));
    EXPECT_FALSE(preferences.WordWrap);
    EXPECT_TRUE(preferences.WrapAtMargin);
    EXPECT_FALSE(preferences.DisableDragging);
    EXPECT_EQ(preferences.KeyMapping, "Classic");
}

// One run of the dialog: the name in the preferences before, the text the list shows for it, the
// index picked (0 is UTF-8, 1 is Latin-1) and the name in the preferences after OK.
struct TEncodingCase {
    const char* stored;
    const char* shown;
    int picked;  // the entry chosen before OK
    const char* written;
};

// The list offers the two encodings; a name it does not know shows as the
// UTF-8 a new document then gets.
TEST_F(PreferencesDialogTest, TheEncodingOfNewDocumentsIsChosenFromTheTwoEncodings)
{
    // In the third case the picked entry is the one already shown, yet the stored "latin-1"
    // becomes "Latin-1": OK writes the list's own spelling. In the last, the unknown name shows as
    // UTF-8 and OK replaces it with that.
    for (const TEncodingCase& c : {TEncodingCase{"Latin-1", "Latin-1", 0, "UTF-8"},
                                   TEncodingCase{"UTF-8", "UTF-8", 1, "Latin-1"},
                                   TEncodingCase{"latin-1", "Latin-1", 1, "Latin-1"},
                                   TEncodingCase{"EBCDIC", "UTF-8", 0, "UTF-8"}}) {
        preferences.NewFileEncoding = c.stored;
        TScriptedDriver driver({[&](QDialog& dialog) {
            auto& encodings = Find<QComboBox>(dialog, "NewFileEncoding");
            ASSERT_EQ(encodings.count(), 2);
            EXPECT_EQ(encodings.itemText(0), "UTF-8");
            EXPECT_EQ(encodings.itemText(1), "Latin-1");
            EXPECT_EQ(encodings.currentText(), c.shown) << c.stored;
            encodings.setCurrentIndex(c.picked);
            Press(dialog, "OK");
        }});
        EXPECT_TRUE(ShowPreferencesDialog(preferences));
        EXPECT_EQ(preferences.NewFileEncoding, c.written) << c.stored;
    }
}

// One text typed into one entry. The name becomes part of the test's name, so it must be unique in
// the table and hold only letters, digits and underscores; edit is the name by which the control
// is found.
struct TEntryCase {
    const char* name;
    const char* edit;
    const char* text;
    const char* message;  // empty: accepted
};

// WithParamInterface adds GetParam to the existing fixture, so the parameterised tests start from
// the same customised preferences.
class PreferencesEntryTest : public PreferencesDialogTest, public testing::WithParamInterface<TEntryCase> {};

// A bad entry shows its message and keeps the dialog open with the focus
// on it; a good one is stored, an empty one keeps the stored value.
TEST_P(PreferencesEntryTest, ValidatesBeforeClosing)
{
    const TEntryCase& c = GetParam();
    std::string shown;
    bool stayedOpen = false;
    bool focused = false;
    // The second step is for the message box. A good entry opens none, so shown stays empty and
    // equals the empty message of its table row.
    TScriptedDriver driver({
        [&](QDialog& dialog) {
            Type(dialog, c.edit, c.text);
            Press(dialog, "OK");
            // Read straight after the press of OK: a refused entry leaves the dialog visible, an
            // accepted one has closed it.
            stayedOpen = dialog.isVisible();
            focused = Focused(dialog, c.edit);
        },
        [&](QDialog& box) {
            shown = Message(box);
            Press(box, "OK");
        },
    });
    const bool accepted = ShowPreferencesDialog(preferences);
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(accepted, std::string(c.message).empty());
    EXPECT_EQ(stayedOpen, !accepted);
    // A refusal must not store anything, not even the entries that were good. The three values are
    // those Customise set.
    if (!accepted) {
        EXPECT_TRUE(focused);
        EXPECT_EQ(preferences.BlockIndent, 3);
        EXPECT_EQ(preferences.MarginWidth, 72);
        EXPECT_EQ(preferences.TabStops, "2,4");
    }
}

// Only one entry is typed per case; the other two keep valid values from Customise, so a message
// can only come from the typed one. An empty indent or tab stop entry passes, but an empty margin
// is refused. In "8 4" the blank separates two stops, which then descend, hence the message about
// order. Messages are compared letter for letter, so a change of wording in the dialog must be
// made here too.
INSTANTIATE_TEST_SUITE_P(
    Entries, PreferencesEntryTest,
    testing::Values(TEntryCase{"NegativeIndent", "BlockIndent", "-3", ""},
                    TEntryCase{"IndentWithTrailingBlank", "BlockIndent", "3 ", "Please enter an integer block indent."},
                    TEntryCase{"EmptyIndent", "BlockIndent", "", ""},
                    TEntryCase{"MarginOne", "MarginWidth", "1", "Please enter an integer margin greater than or equal to 2."},
                    TEntryCase{"MarginTwo", "MarginWidth", "2", ""},
                    TEntryCase{"EmptyMargin", "MarginWidth", "", "Please enter an integer margin greater than or equal to 2."},
                    TEntryCase{"AscendingStops", "TabStops", "4,8,12", ""},
                    TEntryCase{"RepeatedStop", "TabStops", "4,4", "Tab stops must be in ascending order."},
                    TEntryCase{"LetterStop", "TabStops", "4,x", "Please enter some integer tab stops seperated by commas."},
                    TEntryCase{"BlankSeparated", "TabStops", "8 4", "Tab stops must be in ascending order."},
                    TEntryCase{"EmptyStops", "TabStops", "", ""},
                    TEntryCase{"ZeroStop", "TabStops", "0,4", "Tab stops must be between 1 and 65535."},
                    TEntryCase{"NegativeStop", "TabStops", "-4,8", "Tab stops must be between 1 and 65535."},
                    TEntryCase{"FarStop", "TabStops", "4,70000", "Tab stops must be between 1 and 65535."}),
    [](const auto& info) { return std::string(info.param.name); });

// The three texts typed into the dialog, followed by the three values the preferences must hold
// after OK.
struct TStoredCase {
    const char* name;
    const char* blockIndent;
    const char* marginWidth;
    const char* tabStops;
    int32_t storedIndent;
    int32_t storedMargin;
    const char* storedStops;
};

class PreferencesStoredTest : public PreferencesDialogTest, public testing::WithParamInterface<TStoredCase> {};

TEST_P(PreferencesStoredTest, WritesTheEntriesBackOnOk)
{
    const TStoredCase& c = GetParam();
    TScriptedDriver driver({[&](QDialog& dialog) {
        Type(dialog, "BlockIndent", c.blockIndent);
        Type(dialog, "MarginWidth", c.marginWidth);
        Type(dialog, "TabStops", c.tabStops);
        Press(dialog, "OK");
    }});
    // The stored values mean something only if the dialog accepted the entries, so a refusal ends
    // the test here.
    ASSERT_TRUE(ShowPreferencesDialog(preferences));
    EXPECT_EQ(preferences.BlockIndent, c.storedIndent);
    EXPECT_EQ(preferences.MarginWidth, c.storedMargin);
    EXPECT_EQ(preferences.TabStops, c.storedStops);
}

// "$10" and "0x50" are both read as hexadecimal, giving 16 and 80. Outer blanks are trimmed from "
// 4, 8 " while the inner one stays, but "x4 $8" is rewritten as the plain list "4,8". Empty indent
// and tab stop entries leave 3 and "2,4" from Customise in place.
INSTANTIATE_TEST_SUITE_P(Entries, PreferencesStoredTest,
                         testing::Values(TStoredCase{"Numbers", "-3", "2", " 4, 8 ", -3, 2, "4, 8"},
                                         TStoredCase{"Hexadecimal", "$10", "0x50", "4", 16, 80, "4"},
                                         TStoredCase{"EmptyKeepsTheValues", "", "40", "", 3, 40, "2,4"},
                                         TStoredCase{"StopsAsTheEditorReadsThem", "1", "40", "x4 $8", 1, 40, "4,8"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
