/*
 * Checks how a text view takes over a set of editor preferences and gives them back.
 * ApplyPreferences spreads the set over the view's option sets, the memo source and some plain
 * properties, and the tests read these places after the call. One table walks through yes/no
 * preferences; the other tests cover values, options without a preference, refused tab stops and
 * the dialog. The insert mode is static and not tied to one view, so the tests that switch it set
 * it back to true.
 */
#include "TextViewFixture.h"

#include "framework/forms/ModalRunner.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include <stdexcept>

namespace {

using Prefs = TTextEditorPreferences;

// preference points to a member of the preferences, so one loop can set and read them all.
// inverted marks an option that is on when its preference is off.
struct BooleanCase {
    const char* name;
    bool Prefs::*preference;
    std::function<bool(TTextView&)> option;  // whether the control has the member
    bool inverted = false;
};

// The returned function keeps its own copy of option and gets the view when it is called, so the
// table can be filled before a view exists. Strings and Print do the same for the other two option
// sets.
std::function<bool(TTextView&)> Memo(TMemoOption option)
{
    return [option](TTextView& view) { return view.Options().Contains(option); };
}
std::function<bool(TTextView&)> Strings(TStringsOption option)
{
    return [option](TTextView& view) { return view.StringsOptions().Contains(option); };
}
std::function<bool(TTextView&)> Print(TPrintOption option)
{
    return [option](TTextView& view) { return view.PrintOptions().Contains(option); };
}

class PreferencesMappingTest : public TextViewFixture {};

TEST_F(PreferencesMappingTest, EachBooleanPreferenceSwitchesItsOption)
{
    const BooleanCase cases[] = {
        {"DoubleClickLine", &Prefs::DoubleClickLine, Memo(moDblClickLine)},
        {"SyntaxHighlight", &Prefs::SyntaxHighlight, Memo(moColorSyntax)},
        {"ShowLineNumbers", &Prefs::ShowLineNumbers, Memo(moLineNumbers)},
        {"OverwriteCursorAsBlock", &Prefs::OverwriteCursorAsBlock, Memo(moOverwriteCaret)},
        {"DisableDragging", &Prefs::DisableDragging, Memo(moDisableDrag)},
        {"UseSpecialSymbols", &Prefs::UseSpecialSymbols, Memo(moDrawSpecialSymbols)},
        {"WrapAtMargin", &Prefs::WrapAtMargin, Memo(moBreakWordAtMargin)},
        {"VisibleMargin", &Prefs::VisibleMargin, Memo(moDrawMargin)},
        {"AutoIndentMode", &Prefs::AutoIndentMode, Strings(soAutoIndent)},
        {"SmartTab", &Prefs::SmartTab, Strings(soSmartTab)},
        {"BackspaceUnindents", &Prefs::BackspaceUnindents, Strings(soBackUnindents)},
        {"GroupUndo", &Prefs::GroupUndo, Strings(soGroupUndo)},
        {"CursorBeyondEOF", &Prefs::CursorBeyondEOF, Strings(soBeyondFileEnd)},
        {"PersistentBlocks", &Prefs::PersistentBlocks, Strings(soPersistentBlocks)},
        {"OverwriteBlocks", &Prefs::OverwriteBlocks, Strings(soOverwriteBlocks)},
        {"FindTextAtCursor", &Prefs::FindTextAtCursor, Strings(soFindTextAtCursor)},
        {"CursorBeyondEOL", &Prefs::CursorBeyondEOL, Strings(soLimitEOL), true},
        {"UseTabCharacter", &Prefs::UseTabCharacter, Strings(soUseTabCharacter)},
        {"CursorOnTabs", &Prefs::CursorOnTabs, Strings(soCursorOnTabs)},
        {"OptimalFill", &Prefs::OptimalFill, Strings(soOptimalFill)},
        {"PrintHeader", &Prefs::PrintHeader, Print(poPrintHeader)},
        {"PrintLineNumbers", &Prefs::PrintLineNumbers, Print(poLineNumbers)},
        {"PrintSyntax", &Prefs::PrintSyntax, Print(poPrintSyntax)},
        {"PrintInColour", &Prefs::PrintInColour, Print(poInColor)},
        {"ShowPrintProgress", &Prefs::ShowPrintProgress, Print(poShowProgress)},
        {"WrapLinesForPrinting", &Prefs::WrapLinesForPrinting, Print(poWrapLines)},
        {"InsertMode", &Prefs::InsertMode, [](TTextView&) { return TMemoSource::InsertMode(); }},
        {"WordWrap", &Prefs::WordWrap, [](TTextView& view) { return view.WordWrap(); }},
    };
    const auto view = makeView();
    // One object serves all cases, and each case leaves its preference on, so later cases run with
    // the earlier ones still set.
    Prefs preferences;
    for (const BooleanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Going from true to false and back covers both directions of the change, whatever the
        // default is.
        for (bool on : {true, false, true}) {
            preferences.*c.preference = on;
            view->ApplyPreferences(preferences);
            // For CursorBeyondEOL, true must leave soLimitEOL out: on and inverted are both true,
            // so false is expected.
            EXPECT_EQ(c.option(*view), on != c.inverted) << on;
            EXPECT_EQ(view->Preferences().*c.preference, on);
        }
    }
    TMemoSource::SetInsertMode(true);
}

TEST_F(PreferencesMappingTest, ValuesGoToTheirProperties)
{
    const auto view = makeView();
    Prefs preferences;
    preferences.Font.Name = "Liberation Sans";
    preferences.Font.SetSize(14);
    preferences.BlockIndent = 3;
    preferences.MarginWidth = 72;
    preferences.TabStops = "3,5";
    preferences.WindowColor = clCream;
    preferences.PrintIndent = 0.5;
    preferences.KeyMapping = "Classic";
    view->ApplyPreferences(preferences);
    EXPECT_EQ(view->Font(), view->Preferences().Font);
    EXPECT_EQ(view->Font().Name, "Liberation Sans");
    EXPECT_EQ(view->MemoSource().BlockIndent(), 3);
    EXPECT_EQ(view->MarginPos(), 72);
    EXPECT_EQ(view->MemoSource().TabStops(), "3,5");
    EXPECT_EQ(view->Color(), clCream);
    // The preference is in inches, the property in pixels: at 96 dots per inch 0.5 becomes 48.
    EXPECT_EQ(view->PrintIndent(), static_cast<int32_t>(std::lround(0.5 * view->logicalDpiX())));
    EXPECT_EQ(view->KeyMapping(), "Classic");
    // Classic must fill the key table as well as set the name.
    EXPECT_FALSE(view->Keys().Empty());

    // A free-text mapping name reaches the control unchanged.
    preferences.KeyMapping = "My keys";
    // Empty tab stops are no error: they leave the 3,5 from the first call in place.
    preferences.TabStops = "";
    view->ApplyPreferences(preferences);
    EXPECT_EQ(view->KeyMapping(), "My keys");
    EXPECT_EQ(view->MemoSource().TabStops(), "3,5");
}

TEST_F(PreferencesMappingTest, MembersNoPreferenceNamesStayAsTheyWere)
{
    const auto view = makeView();
    // Neither of these options has a row in the table above. Applying must change single members
    // of the option set, since replacing the whole set would lose them.
    view->SetOptions({moDrawGutter, moThumbTracking});
    view->SetStringsOptions({});
    view->ApplyPreferences(Prefs());
    EXPECT_TRUE(view->Options().Contains(moDrawGutter));
    EXPECT_TRUE(view->Options().Contains(moThumbTracking));
}

TEST_F(PreferencesMappingTest, LineNumbersGoOnTheGutterWhenItIsDrawn)
{
    const auto view = makeView();
    const Prefs preferences;
    for (bool gutter : {true, false}) {
        // The set is copied, changed and handed back, so the other options stay. This has to
        // happen before ApplyPreferences, which puts the line numbers on the gutter according to
        // moDrawGutter as it finds it.
        TMemoOptions options = view->Options();
        options.Set(moDrawGutter, gutter);
        view->SetOptions(options);
        view->ApplyPreferences(preferences);
        EXPECT_EQ(view->Options().Contains(moLineNumbersOnGutter), gutter);
    }
}

TEST_F(PreferencesMappingTest, AnInvalidTabRackIsRaisedAfterEveryOtherSettingIsApplied)
{
    const auto view = makeView();
    // A valid rack that must survive each refusal below.
    view->SetTabStops("3,5");
    // Falling stops, zero, text, a negative stop and a stop of 70000 are each refused, even when
    // the other stop in the list is good.
    for (const char* stops : {"7,4", "0", "4,x", "-3", "0,4", "4,70000"}) {
        SCOPED_TRACE(stops);
        Prefs preferences;
        preferences.TabStops = stops;
        preferences.MarginWidth = 66;
        preferences.WindowColor = clAqua;
        preferences.InsertMode = false;
        // Colour and insert mode are set back in each round, so that the values found after the
        // exception come from this call and not from the round before.
        view->SetColor(clWhite);
        TMemoSource::SetInsertMode(true);
        try {
            view->ApplyPreferences(preferences);
            // Reached if nothing was thrown. It records a failure without ending the loop, so the
            // other racks are still tried.
            ADD_FAILURE() << "applied";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Invalid Tab Rack");
        }
        // A caller that catches the exception is left with the new margin, colour and insert mode
        // but the old tab stops.
        EXPECT_EQ(view->MarginPos(), 66);
        EXPECT_EQ(view->Color(), clAqua);
        EXPECT_FALSE(TMemoSource::InsertMode());
        EXPECT_EQ(view->MemoSource().TabStops(), "3,5");
        // The refused text is not kept in the view's preferences either, so they go on matching
        // what the memo uses.
        EXPECT_EQ(view->Preferences().TabStops.str(), "3,5");
    }
    TMemoSource::SetInsertMode(true);
}

}  // namespace

namespace {

TEST_F(PreferencesMappingTest, EditingThePreferencesChangesThePrivateCopyOnlyWhenConfirmed)
{
    const auto view = makeView();
    const bool before = view->Preferences().SmartTab;
    // Cancel comes first: if its toggle were kept, the toggle under OK would bring back the old
    // value and the last check would fail.
    for (const char* button : {"Cancel", "OK"}) {
        SCOPED_TRACE(button);
        // The driver must be in place before EditPreferences, which does not return until the
        // dialog is closed.
        TModalDriverScope driver([button](QDialog& dialog) {
            dialog.findChild<QCheckBox*>("SmartTab")->toggle();
            dialog.findChild<QPushButton*>(button)->click();
        });
        // button is wrapped in a string so that the texts are compared, not the pointers.
        EXPECT_EQ(view->EditPreferences(), std::string(button) == "OK");
    }
    EXPECT_EQ(view->Preferences().SmartTab, !before);
}

}  // namespace
