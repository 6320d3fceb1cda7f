/*
 * Checks how the editor's preferences are written to an INI file and read back, down to the exact
 * bytes. The fixture points them at a file in a test folder, creates the global object and frees
 * it after the test. In between, a test stores text or changes fields, loads or saves, and looks
 * at the object or the file. Two parameterised suites do this with many spellings of a boolean and
 * a number. The global object belongs to the whole process, and a plain test near the end relies
 * on none being left over.
 */
#include "preferences/EditorPreferences.h"
#include "preferences/IniRoutines.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// Compared byte for byte, so key order, spelling and \r\n count as much as the values. FontColor
// is the signed form of $80000008, clWindowText. KeyMapping is missing because it is not saved,
// and NewFileEncoding because it still has its default.
const std::string DefaultFile =
    "[Text Preferences]\r\n"
    "InsertMode=True\r\n"
    "AutoIndentMode=True\r\n"
    "SmartTab=False\r\n"
    "BackspaceUnindents=True\r\n"
    "ShowLineNumbers=False\r\n"
    "GroupUndo=True\r\n"
    "CursorBeyondEOF=True\r\n"
    "CursorBeyondEOL=True\r\n"
    "PersistentBlocks=False\r\n"
    "OverwriteBlocks=True\r\n"
    "DoubleClickLine=False\r\n"
    "FindTextAtCursor=False\r\n"
    "UnseSyntaxHighlighting=True\r\n"
    "OverwriteCursorAsBlock=False\r\n"
    "UseTabCharacter=False\r\n"
    "CursorOnTabs=False\r\n"
    "OptimalFill=False\r\n"
    "DisableDragging=False\r\n"
    "UseSpecialSymbols=False\r\n"
    "WindowColor=15269887\r\n"
    "BlockIndent=1\r\n"
    "TabStops=4,7\r\n"
    "WordWrap=False\r\n"
    "WrapAtMargin=False\r\n"
    "VisibleMargin=False\r\n"
    "MarginWidth=80\r\n"
    "PrintHeader=True\r\n"
    "PrintLineNumbers=False\r\n"
    "PrintSyntax=True\r\n"
    "PrintInColour=False\r\n"
    "ShowPrintProgress=True\r\n"
    "WrapLinesForPrinting=False\r\n"
    "PrintIndent=0.00\r\n"
    "FontColor=-2147483640\r\n"
    "FontHeight=-13\r\n"
    "FontName=Courier New\r\n"
    "FontPitch=0\r\n"
    "FontSize=10\r\n"
    "FontBold=False\r\n"
    "FontItalic=False\r\n"
    "FontUnderline=False\r\n"
    "FontStrikeOut=False\r\n";

// A preferences file of its own and a fresh GlobalPreferences per test.
class PreferencesFile : public testing::Test {
protected:
    void SetUp() override
    {
        // A parameterised test has a name ending in /0, /1 and so on, which gives each case its
        // own folder. The suite name is not part of it, so test names should differ between suites
        // too.
        file_ = testpaths::freshDir(testing::UnitTest::GetInstance()->current_test_info()->name()) / "prefs.INI";
        SetProfileFile(file_.string());
        CreateGlobalPreferences();
    }
    void TearDown() override { FreeGlobalPreferences(); }

    void Store(const std::string& text) { testpaths::writeFile(file_, text); }
    std::string Stored() const { return testpaths::readFile(file_); }
    TTextEditorPreferences& Prefs() { return GlobalPreferences(); }

    fs::path file_;
};

// Every field that reaches the file, as text, to compare whole objects.
std::string Persisted(const TTextEditorPreferences& p)
{
    // KeyMapping, NewFileEncoding and the font's character set are not part of the text, so tests
    // compare them one by one. A new saved field has to be added both here and in
    // ChangeEveryField, or the round trip passes without looking at it.
    std::string text;
    for (bool flag : {p.InsertMode, p.AutoIndentMode, p.SmartTab, p.BackspaceUnindents, p.ShowLineNumbers,
                      p.GroupUndo, p.CursorBeyondEOF, p.CursorBeyondEOL, p.PersistentBlocks, p.OverwriteBlocks,
                      p.DoubleClickLine, p.FindTextAtCursor, p.SyntaxHighlight, p.OverwriteCursorAsBlock,
                      p.UseTabCharacter, p.CursorOnTabs, p.OptimalFill, p.DisableDragging, p.UseSpecialSymbols,
                      p.WordWrap, p.WrapAtMargin, p.VisibleMargin, p.PrintHeader, p.PrintLineNumbers, p.PrintSyntax,
                      p.PrintInColour, p.ShowPrintProgress, p.WrapLinesForPrinting})
        text += flag ? '1' : '0';
    for (int32_t number : {p.BlockIndent, p.WindowColor, p.MarginWidth, p.Font.Color, p.Font.Height,
                           static_cast<int32_t>(p.Font.Pitch), static_cast<int32_t>(p.Font.Style)})
        text += " " + std::to_string(number);
    return text + " " + p.TabStops.str() + "|" + p.Font.Name + "|" + std::to_string(p.PrintIndent);
}

// Flags are flipped and the other fields set here get values unlike the defaults, so a field lost
// on the way shows up. NewFileEncoding and the character set are left alone.
void ChangeEveryField(TTextEditorPreferences& p)
{
    for (bool* flag : {&p.InsertMode, &p.AutoIndentMode, &p.SmartTab, &p.BackspaceUnindents, &p.ShowLineNumbers,
                       &p.GroupUndo, &p.CursorBeyondEOF, &p.CursorBeyondEOL, &p.PersistentBlocks,
                       &p.OverwriteBlocks, &p.DoubleClickLine, &p.FindTextAtCursor, &p.SyntaxHighlight,
                       &p.OverwriteCursorAsBlock, &p.UseTabCharacter, &p.CursorOnTabs, &p.OptimalFill,
                       &p.DisableDragging, &p.UseSpecialSymbols, &p.WordWrap, &p.WrapAtMargin, &p.VisibleMargin,
                       &p.PrintHeader, &p.PrintLineNumbers, &p.PrintSyntax, &p.PrintInColour,
                       &p.ShowPrintProgress, &p.WrapLinesForPrinting})
        *flag = !*flag;
    p.BlockIndent = 3;
    p.TabStops = "2,4,8";
    p.WindowColor = clInfoBk;
    p.MarginWidth = 100;
    p.KeyMapping = "Classic";
    p.PrintIndent = 1.5;
    p.Font.Color = clNavy;
    p.Font.Name = "Liberation Mono";
    p.Font.Pitch = TFontPitch::fpFixed;
    p.Font.SetSize(12);
    p.Font.Style = fsBold | fsStrikeOut;
}

TEST_F(PreferencesFile, DefaultsSaveAsTheKnownFile)
{
    SavePreferences();
    EXPECT_EQ(Stored(), DefaultFile);
}

TEST_F(PreferencesFile, SavedValuesLoadBackExceptKeyMapping)
{
    ChangeEveryField(Prefs());
    const std::string saved = Persisted(Prefs());
    SavePreferences();
    EXPECT_NE(Stored().find("PrintIndent=1.50\r\n"), std::string::npos);

    // A new object starts from the defaults, so the changed values can only come back from the
    // file. KeyMapping, set to "Classic" but not stored, falls back to "Default".
    FreeGlobalPreferences();
    CreateGlobalPreferences();
    LoadPreferences();
    EXPECT_EQ(Persisted(Prefs()), saved);
    EXPECT_EQ(Prefs().KeyMapping, "Default");
}

// The key is ours, beyond the known file: written while it is not the
// default and removed when it is again.
TEST_F(PreferencesFile, TheEncodingOfNewDocumentsIsSavedOnlyAwayFromTheDefault)
{
    EXPECT_EQ(Prefs().NewFileEncoding, "UTF-8");
    Store("[Text Preferences]\r\nInsertMode=True\r\nNewFileEncoding=Latin-1\r\n");
    LoadPreferences();
    EXPECT_EQ(Prefs().NewFileEncoding, "Latin-1");
    SavePreferences();
    EXPECT_NE(Stored().find("NewFileEncoding=Latin-1\r\n"), std::string::npos);

    // The file still has the Latin-1 line from the save above. Leaving the default unwritten is
    // not enough: the line must go, or the next load would bring Latin-1 back.
    Prefs().NewFileEncoding = "UTF-8";
    SavePreferences();
    EXPECT_EQ(Stored().find("NewFileEncoding"), std::string::npos);
    Prefs().NewFileEncoding = "Latin-1";
    LoadPreferences();
    EXPECT_EQ(Prefs().NewFileEncoding, "Latin-1");  // a missing key keeps the value
}

TEST_F(PreferencesFile, OlderSectionAloneIsReadAndKeptOnSave)
{
    const std::string older = "[TextEditorPreferences]\r\n"
                              "SyntaxHighlight=False\r\n"
                              "InsertMode=False\r\n"
                              "SmartTab=True\r\n"
                              "FontSize=14\r\n"
                              "FontBold=True\r\n";
    Store(older);
    // Italic is in no line of the file, so finding it beside bold after the load shows that this
    // section adds styles without clearing any.
    Prefs().Font.Style = fsItalic;
    LoadPreferences();
    EXPECT_FALSE(Prefs().SyntaxHighlight);
    EXPECT_FALSE(Prefs().InsertMode);
    EXPECT_FALSE(Prefs().SmartTab) << "not a key of the older section";
    EXPECT_EQ(Prefs().Font.Size(), 14);
    EXPECT_EQ(Prefs().Font.Style, fsBold | fsItalic) << "the older section adds to the style";

    SavePreferences();
    const std::string stored = Stored();
    EXPECT_EQ(stored.substr(0, older.size()), older);
    EXPECT_NE(stored.find("[Text Preferences]\r\nInsertMode=False\r\n"), std::string::npos);
    EXPECT_NE(stored.find("UnseSyntaxHighlighting=False\r\n"), std::string::npos);
}

TEST_F(PreferencesFile, CurrentSectionWinsOverOlderOne)
{
    // The sections disagree on InsertMode, and the current one wins. SyntaxHighlight=False has no
    // effect in either place: the older section is not used, and the current one looks for another
    // key, so the default True remains.
    Store("[TextEditorPreferences]\r\nInsertMode=False\r\nSyntaxHighlight=False\r\nFontBold=True\r\n"
          "[Text Preferences]\r\nInsertMode=True\r\nSmartTab=True\r\nSyntaxHighlight=False\r\nFontItalic=True\r\n");
    Prefs().Font.Style = fsUnderline;
    LoadPreferences();
    EXPECT_TRUE(Prefs().InsertMode);
    EXPECT_TRUE(Prefs().SmartTab);
    EXPECT_TRUE(Prefs().SyntaxHighlight) << "the current section spells the key UnseSyntaxHighlighting";
    EXPECT_EQ(Prefs().Font.Style, fsItalic) << "the current section replaces the style";
}

TEST_F(PreferencesFile, CurrentSectionWithoutKeysCountsAsAbsent)
{
    Store("[Text Preferences]\r\n; nothing yet\r\n[TextEditorPreferences]\r\nGroupUndo=False\r\n");
    LoadPreferences();
    EXPECT_FALSE(Prefs().GroupUndo);
}

TEST_F(PreferencesFile, MissingFileKeepsCurrentValues)
{
    Prefs().MarginWidth = 42;
    LoadPreferences();
    EXPECT_EQ(Prefs().MarginWidth, 42);
    EXPECT_FALSE(fs::exists(file_));
}

struct TBooleanCase {
    const char* stored;  // nullptr: no key
    bool current;
    bool expected;
};

// GoogleTest finds this through the argument's type, so it has to stay in the struct's namespace.
// The null check is needed because streaming a null char pointer is undefined.
void PrintTo(const TBooleanCase& c, std::ostream* out)
{
    *out << (c.stored ? c.stored : "(no key)") << " over " << c.current;
}

class BooleanReading : public PreferencesFile, public testing::WithParamInterface<TBooleanCase> {};

TEST_P(BooleanReading, InsertModeReadsAsExpected)
{
    const TBooleanCase& c = GetParam();
    // SmartTab keeps the section from counting as absent when InsertMode is left out, as a section
    // without keys would.
    Store(std::string("[Text Preferences]\r\nSmartTab=False\r\n") + (c.stored ? "InsertMode=" + std::string(c.stored) + "\r\n" : ""));
    Prefs().InsertMode = c.current;
    LoadPreferences();
    EXPECT_EQ(Prefs().InsertMode, c.expected);
}

// "untrue" reads as True, so the word is looked for anywhere in the value, whatever its case.
// Other text, such as "yes" and "1", reads as False. An empty value or a missing key keeps the
// current one, which is why both are tried over true and over false.
INSTANTIATE_TEST_SUITE_P(Values, BooleanReading,
                         testing::Values(TBooleanCase{"yes", true, false}, TBooleanCase{"true", false, true},
                                         TBooleanCase{"TRUE", false, true}, TBooleanCase{"untrue", false, true},
                                         TBooleanCase{"False", true, false}, TBooleanCase{"1", true, false},
                                         TBooleanCase{"\"True\"", false, true}, TBooleanCase{"", true, true},
                                         TBooleanCase{"", false, false}, TBooleanCase{nullptr, false, false},
                                         TBooleanCase{nullptr, true, true}));

// Heights whose size gives another height back (-18 is size 14, which is
// -19) included: the loaded font and an editor's copy must agree.
TEST_F(PreferencesFile, StoredSizeWinsOverStoredHeight)
{
    // At 96 pixels per inch size 12 is height -16, not -20; 11 is -15, not -14; 14 is -19, not
    // -18; and 17 is -23, not -22. In the last pair 10 is -13, so both agree.
    const std::pair<int32_t, int32_t> heightAndSize[] = {{-20, 12}, {-14, 11}, {-18, 14}, {-22, 17}, {-13, 10}};
    for (const auto& [height, size] : heightAndSize) {
        SCOPED_TRACE(height);
        Store("[Text Preferences]\r\nFontHeight=" + std::to_string(height) + "\r\nFontSize=" + std::to_string(size) +
              "\r\n");
        LoadPreferences();
        EXPECT_EQ(Prefs().Font.Height, FontHeightFromSize(size));
        // Assign copies the font by size. Had the load kept -18, the copy would turn it into -19
        // and the two would differ.
        TTextEditorPreferences copy;
        copy.Assign(Prefs());
        EXPECT_EQ(copy.Font.Height, Prefs().Font.Height);
    }
}

TEST_F(PreferencesFile, StoredHeightStandsWithoutSize)
{
    // -14 pixels is no whole point size at 96 pixels per inch: a size
    // written back from it would change the height.
    Store("[Text Preferences]\r\nFontHeight=-14\r\n");
    LoadPreferences();
    EXPECT_EQ(Prefs().Font.Height, -14);
}

TEST_F(PreferencesFile, EmptyTabStopsDifferFromMissingOnes)
{
    Store("[Text Preferences]\r\nTabStops=\r\n");
    LoadPreferences();
    EXPECT_EQ(Prefs().TabStops, "");

    Store("[Text Preferences]\r\nBlockIndent=2\r\n");
    Prefs().TabStops = "4,7";
    LoadPreferences();
    EXPECT_EQ(Prefs().TabStops, "4,7");
}

TEST_F(PreferencesFile, TextIsCutTo255Characters)
{
    Store("[Text Preferences]\r\nTabStops=" + std::string(300, '8') + "\r\nFontName=" + std::string(256, 'F') +
          "\r\n");
    LoadPreferences();
    EXPECT_EQ(Prefs().TabStops, std::string(255, '8'));
    EXPECT_EQ(Prefs().Font.Name, std::string(255, 'F'));
    // KeyMapping is not loaded from the file, so the limit is tried by assignment: the field
    // itself cuts the text.
    Prefs().KeyMapping = std::string(400, 'k');
    EXPECT_EQ(Prefs().KeyMapping.size(), 255u);
}

struct TNumberCase {
    const char* stored;
    int32_t windowColor;  // what WindowColor (15 before) reads as
};

void PrintTo(const TNumberCase& c, std::ostream* out) { *out << c.stored; }

class IntegerReading : public PreferencesFile, public testing::WithParamInterface<TNumberCase> {};

TEST_P(IntegerReading, WindowColorReadsAsExpected)
{
    Store("[Text Preferences]\r\nWindowColor=" + std::string(GetParam().stored) + "\r\n");
    // No readable case yields 15, so finding it means the text was refused and the field left
    // alone.
    Prefs().WindowColor = 15;
    LoadPreferences();
    EXPECT_EQ(Prefs().WindowColor, GetParam().windowColor);
}

// Hexadecimal takes all 32 bits: $80000008 is 2147483656, which wraps to -2147483640. Decimal has
// to fit the signed range, so 2147483648, one above the maximum, is refused. Quotes around a value
// are dropped, but trailing text as in "12ab" or a prefix without digits refuses the whole value.
INSTANTIATE_TEST_SUITE_P(Values, IntegerReading,
                         testing::Values(TNumberCase{"15269887", 15269887}, TNumberCase{"-2147483640", clWindowText},
                                         TNumberCase{"$80000008", clWindowText}, TNumberCase{"0x10", 16},
                                         TNumberCase{"X1f", 31}, TNumberCase{"x10", 16}, TNumberCase{"-$10", -16},
                                         TNumberCase{"12ab", 15}, TNumberCase{"$", 15}, TNumberCase{"2147483648", 15},
                                         TNumberCase{"1.5", 15}, TNumberCase{"'7'", 7}));

TEST_F(PreferencesFile, BytesRealsAndFontMeasuresOutOfRange)
{
    // 258 is 256 + 2, and the low byte 2 is fpFixed. PrintIndent is read in single precision, so
    // 0.1 comes back as 0.1f widened to double, which is not equal to 0.1. An empty number keeps
    // the field.
    Store("[Text Preferences]\r\nFontPitch=258\r\nPrintIndent=0.1\r\nMarginWidth=\r\n");
    Prefs().MarginWidth = 70;
    LoadPreferences();
    EXPECT_EQ(Prefs().Font.Pitch, TFontPitch::fpFixed) << "258 cut to its low byte";
    EXPECT_EQ(Prefs().PrintIndent, static_cast<double>(0.1f));
    EXPECT_EQ(Prefs().MarginWidth, 70);

    // The same object is loaded again, and the results must equal what it held before: 7 is no
    // pitch, a comma is no decimal point, and the size and height are too large to use.
    Store("[Text Preferences]\r\nFontPitch=7\r\nPrintIndent=1,5\r\nFontSize=2000000000\r\nFontHeight=-2147483648\r\n");
    LoadPreferences();
    EXPECT_EQ(Prefs().Font.Pitch, TFontPitch::fpFixed);
    EXPECT_EQ(Prefs().PrintIndent, static_cast<double>(0.1f));
    EXPECT_EQ(Prefs().Font.Size(), 10);
}

TEST_F(PreferencesFile, ReloadOnlyForAnotherModule)
{
    Store("[Text Preferences]\r\nMarginWidth=120\r\n");
    EXPECT_FALSE(ReloadPreferencesOnChange("textedit", "TextEdit"));
    EXPECT_EQ(Prefs().MarginWidth, 80);
    EXPECT_TRUE(ReloadPreferencesOnChange("OtherEditor", "TextEdit"));
    EXPECT_EQ(Prefs().MarginWidth, 120);
}

TEST(EditorPreferences, AssignCopiesEveryFieldAndTheFontBySize)
{
    TTextEditorPreferences source, target;
    ChangeEveryField(source);
    // This height does not survive the way through the size: -14 is 11 points, and 11 points are
    // -15.
    source.Font.Height = -14;
    source.Font.Charset = 0;
    source.NewFileEncoding = "Latin-1";
    target.Assign(source);
    EXPECT_EQ(target.KeyMapping, "Classic");
    EXPECT_EQ(target.NewFileEncoding, "Latin-1");
    EXPECT_EQ(target.Font.Height, FontHeightFromSize(source.Font.Size()));
    EXPECT_EQ(target.Font.Charset, DEFAULT_CHARSET);
    target.Font.Height = source.Font.Height;
    EXPECT_EQ(Persisted(target), Persisted(source));

    target.SetDefaults();
    EXPECT_EQ(Persisted(target), Persisted(TTextEditorPreferences()));
    EXPECT_EQ(target.KeyMapping, "Default");
}

TEST(EditorPreferences, GlobalPreferencesLiveBetweenCreateAndFree)
{
    EXPECT_THROW(GlobalPreferences(), std::logic_error);
    CreateGlobalPreferences();
    EXPECT_EQ(GlobalPreferences().TabStops, "4,7");
    FreeGlobalPreferences();
    EXPECT_THROW(GlobalPreferences(), std::logic_error);
}

TEST(EditorPreferences, FileLivesInApplicationDataFolder)
{
    const fs::path config = testpaths::freshDir("preferences_config");
    // The folder is worked out again at each call, as the second half expects another path.
    // HOME/.config is the fallback, so XDG_CONFIG_HOME has to be removed there for HOME to count.
    // These changes last for the rest of the process.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(PreferencesFileName(), (config / "Quorel" / "TextEditQuillon.INI").string());
    EXPECT_TRUE(fs::is_directory(config / "Quorel"));

    const fs::path home = testpaths::freshDir("preferences_home");
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(PreferencesFileName(), (home / ".config" / "Quorel" / "TextEditQuillon.INI").string());
    EXPECT_TRUE(fs::is_directory(home / ".config" / "Quorel"));
}

}  // namespace
