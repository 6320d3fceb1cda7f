/*
 * Runs the language setup dialog on real files in test folders and checks the manager, the files
 * and the dialogs that opened. The fixture replaces two host entry points, so that the
 * installation's folder is a folder of the test, and empties the user's folder. A test adds
 * languages, then RunSetup opens the setup with a script: its first step works on the setup form,
 * and later steps answer the dialogs which that work opens. Those steps must stand in opening
 * order, since a TDialogScript hands them out one per dialog. The host table and hostFolder are
 * shared by all tests, so SetUp fills them before use and TearDown puts the table back.
 */
#include "framework/HostEntryPoints.h"
#include "languages/LanguageManager.h"
#include "languages/SchemeRoutines.h"
#include "languages/dialogs/AssociationsForm.h"
#include "languages/dialogs/LanguageForm.h"
#include "languages/dialogs/LanguageNames.h"
#include "platform/memo/MemoCodeTemplates.h"
#include "platform/win/Folders.h"
#include "support/TestPaths.h"
#include "tests/languages_dialogs/DialogTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

// The folder the fake host reports. It lives outside the fixture because the fakes are free
// functions with no access to it; SetUp sets it, with a trailing slash, before the manager is
// pointed at the languages.
std::string hostFolder;

// Copies an answer into a host buffer, which must hold HostTextBufferSize bytes. A longer answer
// is cut; strncpy writes no terminator then, so the last byte is set by hand.
void Answer(const std::string& answer, char* buffer)
{
    std::strncpy(buffer, answer.c_str(), HostTextBufferSize - 1);
    buffer[HostTextBufferSize - 1] = '\0';
}

void FakeExtractFileDirFromPath(const char*, char* buffer)
{
    Answer(hostFolder, buffer);
}

// Adds the extension without replacing one that is there: "a.b" with "ini" gives "a.b.ini".
void FakeForceFileNameExtension(const char* name, const char* ext, char* buffer)
{
    Answer(std::string(name) + "." + ext, buffer);
}

// Gives each test a shipped and a user language folder, both empty, and a manager pointed at them.
// The helpers add languages, run the setup and read back names, extensions and the selected row.
class LanguageSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the two entries are replaced, as TearDown writes the whole table back for
        // the tests that follow.
        saved_ = HostEntryPoints();
        HostEntryPoints().ExtractFileDirFromPath = FakeExtractFileDirFromPath;
        HostEntryPoints().ForceFileNameExtension = FakeForceFileNameExtension;
        const fs::path base = testpaths::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        hostFolder = base.string() + "/";
        shipped_ = base / "System" / "Languages";
        fs::create_directories(shipped_);
        // Removes the user data an earlier test may have left; its languages could otherwise turn
        // up in this one.
        fs::remove_all(UserDataFolder());
        folder_ = fs::path(UserDataFolder()) / "System" / "Languages";
        fs::create_directories(folder_);
        // Comes last, once the fakes, hostFolder and both folders are in place.
        PointAtInstalledLanguages(manager_);
    }
    void TearDown() override { HostEntryPoints() = saved_; }

    // A language of the user's whose scheme has one keyword set;
    // `storedName` is the name inside its scheme file.
    void AddLanguage(const std::string& name, const std::string& storedName = {})
    {
        auto scheme = NewEmptyScheme();
        scheme->Name = storedName.empty() ? name : storedName;
        TKeywordSet& words = scheme->SyntaxBlocks[0].KeywordSets.Add();
        words.Name = "Words";
        words.Keywords = "begin,end";
        scheme->SyntaxBlocks[0].UseKeywords = true;
        // The file is named after `name` even when the scheme inside carries `storedName`, so a
        // test can make the two disagree.
        scheme->SaveToFile((folder_ / (name + ".syn")).string());
        manager_.SetSyntaxFile(name, (folder_ / (name + ".syn")).string());
    }

    // The names in the manager's own order, which the tests compare exactly and which the row
    // numbers they select rely on.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < manager_.LanguageCount(); ++i)
            names.push_back(manager_.Languages(i)->Name);
        return names;
    }

    std::vector<std::string> Extensions(const std::string& language) const
    {
        std::vector<std::string> extensions;
        manager_.GetExtensions(language, extensions);
        return extensions;
    }

    // Opens the setup and runs `inside` on it; later steps answer the
    // dialogs `inside` opens.
    std::vector<std::string> RunSetup(std::function<void(QDialog&)> inside, std::vector<TDialogScript::TStep> then = {},
                                      const std::string& extension = "")
    {
        // The setup form is itself the first dialog to open, so its step goes in front. Dialogs
        // opened by `inside` are answered while that step is still running, and Exit is clicked
        // only after they have closed.
        then.insert(then.begin(), [inside](QDialog& form) {
            inside(form);
            Click(form, "Exit");
        });
        TDialogScript script(std::move(then));
        EXPECT_TRUE(ShowLanguageSetup(clBlack, clWhite, manager_, extension));
        // Seen starts with the setup's own caption, so the first dialog opened from it is seen[1].
        return script.Seen;
    }

    // The text of the current row in the language list, or an empty string when no row is current.
    static std::string Selected(const QDialog& form)
    {
        const QListWidgetItem* item = Child<QListWidget>(form, "LanguageList")->currentItem();
        return item ? item->text().toStdString() : std::string();
    }

    THostEntryPoints saved_;
    fs::path shipped_;  // the installation's language folder
    fs::path folder_;   // the user's
    TLanguageManager manager_;
};

// The association is stored as "vhd" and the setup opened with "VHD", so the lookup has to ignore
// letter case.
TEST_F(LanguageSetupTest, OpensOnTheLanguageOfTheCurrentExtension)
{
    AddLanguage("A");
    AddLanguage("B");
    manager_.SetAssociation("vhd", "B");
    RunSetup([](QDialog& form) {
        EXPECT_EQ(Selected(form), "B");
        EXPECT_EQ(EditText(form, "AssociationsEdit"), "vhd");
    }, {}, "VHD");
}

TEST_F(LanguageSetupTest, NewRefusesInvalidNamesAndMakesASchemeFileNamedAfterTheLanguage)
{
    AddLanguage("A");
    const auto seen = RunSetup(
        [](QDialog& form) {
            // The first New takes two steps, the name "a|b" and the message that refuses it, and
            // then ends without asking again. The second New takes the third step.
            Click(form, "New");
            Click(form, "New");
            EXPECT_EQ(Selected(form), "My Lang");
        },
        {TypeOk("Edit", "a|b"), Press("OK"), TypeOk("Edit", "My Lang")});
    EXPECT_THAT(seen, ElementsAre(" Language Setup", "New Language Name", InvalidLanguageNameMessage(),
                                  "New Language Name"));
    EXPECT_THAT(Names(), ElementsAre("A", "My Lang"));
    // Loads the file back, as the name inside the scheme has to match the language as well as the
    // file name.
    auto scheme = NewEmptyScheme();
    scheme->LoadFromFile((folder_ / "My Lang.syn").string());
    EXPECT_EQ(scheme->Name, "My Lang");
}

TEST_F(LanguageSetupTest, NewMakesTheUsersLanguageFolderWhenThereIsNoneYet)
{
    // SetUp made this folder, so it is removed again to have New start without one.
    fs::remove_all(UserDataFolder());
    const auto seen = RunSetup([](QDialog& form) { Click(form, "New"); }, {TypeOk("Edit", "Fresh")});
    EXPECT_THAT(seen, ElementsAre(" Language Setup", "New Language Name"));
    EXPECT_THAT(Names(), ElementsAre("Fresh"));
    EXPECT_TRUE(fs::is_regular_file(folder_ / "Fresh.syn"));
}

TEST_F(LanguageSetupTest, NewOverAnExistingLanguageAsksFirst)
{
    AddLanguage("A");
    // "a" counts as the existing "A", since names are compared without regard to case. The
    // question quotes the name as typed, and No must leave both the language and its file alone.
    const auto seen = RunSetup([](QDialog& form) { Click(form, "New"); }, {TypeOk("Edit", "a"), Press("No")});
    EXPECT_EQ(seen.back(), "Language a already exists, do you wish to overwrite it?");
    EXPECT_THAT(Names(), ElementsAre("A"));
    EXPECT_TRUE(fs::exists(folder_ / "A.syn"));
}

TEST_F(LanguageSetupTest, DuplicateCopiesSchemeAndTemplatesButNoAssociations)
{
    AddLanguage("A");
    TMemoCodeTemplates templates;
    templates.Items().push_back({"if", "if block", {"if | then", "end if;"}});
    templates.SaveToFile((folder_ / "A.tpl").string());
    manager_.SetTemplateFile("A", (folder_ / "A.tpl").string());
    manager_.SetAssociation("a", "A");
    RunSetup([](QDialog& form) {
        Click(form, "Duplicate");
        // The copy is selected by the time Click returns, because its name dialog is answered
        // inside that call.
        EXPECT_EQ(Selected(form), "Copy of A");
    }, {Expecting("Edit", "Copy of A", Press("OK"))});
    auto copy = NewEmptyScheme();
    copy->LoadFromFile(manager_.SyntaxFileOf("Copy of A"));
    EXPECT_EQ(copy->Name, "Copy of A");
    EXPECT_EQ(copy->SyntaxBlocks[0].KeywordSets[0].Keywords, "begin,end");
    TMemoCodeTemplates copied;
    copied.LoadFromFile(manager_.TemplateFileOf("Copy of A"));
    EXPECT_EQ(copied, templates);
    // The copy gets the scheme and the templates, but the extension "a" stays with its source
    // alone.
    EXPECT_TRUE(Extensions("Copy of A").empty());
    EXPECT_THAT(Extensions("A"), ElementsAre("a"));
}

TEST_F(LanguageSetupTest, DuplicatingOntoItsOwnNameKeepsTheSource)
{
    AddLanguage("VHDL");
    // Typing "vhdl" for a copy of "VHDL" names the source itself. New would ask whether to
    // overwrite; here the command just ends and the file must survive.
    const auto seen = RunSetup([](QDialog& form) { Click(form, "Duplicate"); }, {TypeOk("Edit", "vhdl")});
    EXPECT_EQ(seen.size(), 2u);  // no overwrite question
    EXPECT_THAT(Names(), ElementsAre("VHDL"));
    EXPECT_TRUE(fs::exists(folder_ / "VHDL.syn"));
}

TEST_F(LanguageSetupTest, NamesAreTakenWithoutTheBlanksAroundThem)
{
    AddLanguage("VHDL");
    manager_.SetAssociation("vhd", "VHDL");
    const auto seen = RunSetup(
        [](QDialog& form) {
            // The three clicks take one name dialog each. "VHDL " without its blank is the name
            // the language already has, so Rename changes nothing; Duplicate then copies the new
            // "Lang", which New left selected.
            Click(form, "Rename");
            Click(form, "New");
            Click(form, "Duplicate");
        },
        {TypeOk("Edit", "VHDL "), TypeOk("Edit", "  Lang "), TypeOk("Edit", " Copy of Lang ")});
    EXPECT_THAT(seen, ElementsAre(" Language Setup", "Edit Language Name", "New Language Name", "New Language Name"));
    EXPECT_THAT(Names(), ElementsAre("VHDL", "Lang", "Copy of Lang"));
    EXPECT_TRUE(fs::exists(folder_ / "Lang.syn"));
    EXPECT_TRUE(fs::exists(folder_ / "Copy of Lang.syn"));

    // A second manager reads what this one saved, which shows that the association reached the
    // disk under the name without blanks.
    manager_.Save();
    TLanguageManager reread;
    PointAtInstalledLanguages(reread);
    reread.Load();
    EXPECT_EQ(reread.LanguageOfExtension("vhd"), "VHDL");
}

TEST_F(LanguageSetupTest, RemoveSelectsThePreviousOrLeavesOnlyNewAndRename)
{
    AddLanguage("A");
    AddLanguage("B");
    const auto seen = RunSetup(
        [](QDialog& form) {
            // Row 1 is "B". Removing it selects "A" before it; removing that one empties the list,
            // and the buttons that need a language go disabled.
            Child<QListWidget>(form, "LanguageList")->setCurrentRow(1);
            Click(form, "Remove");
            EXPECT_EQ(Selected(form), "A");
            Click(form, "Remove");
            EXPECT_FALSE(Enabled(form, "LanguageList"));
            for (const char* name : {"Remove", "Duplicate", "Syntax", "Templates", "Associations", "Browse",
                                     "AssociationsEdit"})
                EXPECT_FALSE(Enabled(form, name)) << name;
            EXPECT_TRUE(Enabled(form, "New"));
            EXPECT_TRUE(Enabled(form, "Rename"));
        },
        {Press("Yes"), Press("Yes")});
    EXPECT_EQ(seen[1], "Are you sure you want to delete language B");
    EXPECT_TRUE(Names().empty());
    EXPECT_FALSE(fs::exists(folder_ / "A.syn"));
}

TEST_F(LanguageSetupTest, RenameInOtherLetterCaseChangesNothing)
{
    AddLanguage("Vhdl");
    // Expecting first checks that the edit offers the current name, then hands the dialog to
    // TypeOk. "VHDL" differs from "Vhdl" in case alone, so the name and the file stay as they
    // were.
    RunSetup([](QDialog& form) { Click(form, "Rename"); }, {Expecting("Edit", "Vhdl", TypeOk("Edit", "VHDL"))});
    EXPECT_THAT(Names(), ElementsAre("Vhdl"));
    EXPECT_TRUE(fs::exists(folder_ / "Vhdl.syn"));
}

TEST_F(LanguageSetupTest, RenameRenamesTheSelectedLanguageWhateverItsSchemeIsCalled)
{
    // The list and the file say "Old" while the scheme inside says "Stored". Rename must go by the
    // list, and afterwards the list, the file and the scheme all say "New".
    AddLanguage("Old", "Stored");
    RunSetup([](QDialog& form) {
        Click(form, "Rename");
        EXPECT_EQ(Selected(form), "New");
    }, {TypeOk("Edit", "New")});
    EXPECT_THAT(Names(), ElementsAre("New"));
    auto scheme = NewEmptyScheme();
    scheme->LoadFromFile(manager_.SyntaxFileOf("New"));
    EXPECT_EQ(scheme->Name, "New");
    EXPECT_FALSE(fs::exists(folder_ / "Old.syn"));
}

TEST_F(LanguageSetupTest, RenameWithoutASchemeFileSaysSo)
{
    // No language was added, so the message ends in an empty file name. No step is given for it:
    // the script still notes its text, and the box closes as by its frame.
    const auto seen = RunSetup([](QDialog& form) { Click(form, "Rename"); });
    EXPECT_EQ(seen.back(), "Unable to find ");
}

TEST_F(LanguageSetupTest, AssociationsMoveBetweenLanguagesAndFoldCase)
{
    AddLanguage("A");
    AddLanguage("B");
    manager_.SetAssociation("v", "A");
    manager_.SetAssociation("x", "A");
    RunSetup(
        [](QDialog& form) {
            Child<QListWidget>(form, "LanguageList")->setCurrentRow(1);
            // "v" belongs to "A" and moves to "B", which leaves "A" with "x". Browse takes over
            // the typed text, and adding "w" there changes nothing because "W" is already in the
            // list, so the edit shows "v,W".
            Type(form, "AssociationsEdit", "v, W");
            Click(form, "Browse");
            EXPECT_EQ(EditText(form, "AssociationsEdit"), "v,W");
        },
        {[](QDialog& associations) {
            EXPECT_EQ(associations.windowTitle().toStdString(), " Edit Associations");
            Click(associations, "Add");
            Click(associations, "OK");
        },
         TypeOk("Edit", "w")});
    EXPECT_THAT(Extensions("A"), ElementsAre("x"));
    EXPECT_THAT(Extensions("B"), ElementsAre("v", "W"));
}

TEST_F(LanguageSetupTest, ListKeysRunTheirButtonsAndTheMenuOffersEveryAction)
{
    AddLanguage("A");
    const auto seen = RunSetup(
        [](QDialog& form) {
            auto* list = Child<QListWidget>(form, "LanguageList");
            // sendEvent returns only after the key has been handled, and with it the modal dialog
            // the key opened. So Insert, Delete and Return take the three steps in this order: a
            // new name, the delete question and the scheme editor.
            for (const int key : {Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Return}) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(list, &press);
            }
            std::vector<std::string> items;
            for (const QAction* action : Child<QMenu>(form, "PopupMenu")->actions())
                items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
            EXPECT_THAT(items, ElementsAre("&New...", "&Remove", "&Duplicate...", "Rename...", "Res&tore", "-",
                                           "&Syntax...", "Templates...", "-", "Associations..."));
        },
        {Press("Cancel"), Press("No"), Press("Cancel")});
    EXPECT_THAT(seen, ElementsAre(" Language Setup", "New Language Name", "Are you sure you want to delete language A",
                                  "Syntax Editor"));
}

// A shipped language is changed through the user's copies and put back by
// Restore; the installation's files are never written.
TEST_F(LanguageSetupTest, EditingAShippedLanguageWritesTheUsersCopyAndRestoreDropsIt)
{
    AddLanguage("Own");
    AddLanguage("VHDL");
    // AddLanguage writes to the user's folder; moving the file makes this a shipped language. Load
    // below then has the manager read the folders again.
    fs::rename(folder_ / "VHDL.syn", shipped_ / "VHDL.syn");
    testpaths::writeFile(shipped_ / "Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\n");
    const std::string shippedScheme = testpaths::readFile(shipped_ / "VHDL.syn");
    manager_.Load();
    // Takes the extension away from the shipped language, so the test can see Restore give it back
    // along with the scheme.
    manager_.SetAssociation("vhd", "Own");
    RunSetup(
        [this](QDialog& form) {
            EXPECT_EQ(Selected(form), "Own");
            EXPECT_FALSE(Enabled(form, "Restore"));
            Child<QListWidget>(form, "LanguageList")->setCurrentRow(1);
            EXPECT_TRUE(Enabled(form, "Restore"));
            Click(form, "Syntax");
            // The editor was opened and confirmed inside the Click above, so the manager already
            // points at the user's copy here, while the setup is still open.
            EXPECT_EQ(manager_.SyntaxFileOf("VHDL"), (folder_ / "VHDL.syn").string());
            Click(form, "Templates");
            Click(form, "Restore");
        },
        {[](QDialog& editor) {
             Click(*Child<QWidget>(editor, "KeywordsPage"), "HighlightKeywords");
             Click(editor, "OK");
         },
         Press("OK"), Press("Yes")},
        "vhd");
    // The shipped scheme must be byte for byte what it was, and the user's copies must be gone,
    // both the scheme and the templates.
    EXPECT_EQ(testpaths::readFile(shipped_ / "VHDL.syn"), shippedScheme);
    EXPECT_FALSE(fs::exists(shipped_ / "VHDL.tpl"));
    EXPECT_FALSE(fs::exists(folder_ / "VHDL.syn"));
    EXPECT_FALSE(fs::exists(folder_ / "VHDL.tpl"));
    EXPECT_EQ(manager_.SyntaxFileOf("VHDL"), (shipped_ / "VHDL.syn").string());
    EXPECT_THAT(Extensions("VHDL"), ElementsAre("vhd"));
}

// A shipped language the user removed is no longer in the list to choose:
// Restore asks for its name, offering the last one removed, also while
// another shipped language is chosen in the list.
TEST_F(LanguageSetupTest, RestoreBringsBackARemovedShippedLanguage)
{
    AddLanguage("Own");
    for (const char* shipped : {"Tcl", "VHDL"}) {
        AddLanguage(shipped);
        fs::rename(folder_ / (std::string(shipped) + ".syn"), shipped_ / (std::string(shipped) + ".syn"));
    }
    testpaths::writeFile(shipped_ / "Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\n");
    manager_.Load();
    const auto seen = RunSetup(
        [this](QDialog& form) {
            // The rows are Own, Tcl and VHDL. Removing row 2 selects Tcl, a shipped language too,
            // yet Restore must ask for a name and not act on Tcl.
            Child<QListWidget>(form, "LanguageList")->setCurrentRow(2);
            Click(form, "Remove");
            EXPECT_THAT(Names(), ElementsAre("Own", "Tcl"));
            EXPECT_EQ(Selected(form), "Tcl");
            EXPECT_TRUE(Enabled(form, "Restore"));
            // The first Restore is given "Nope" and ends with a message. The second must still
            // offer "VHDL", so a failed try does not lose the name of the language removed last.
            Click(form, "Restore");
            Click(form, "Restore");
            EXPECT_EQ(Selected(form), "VHDL");
        },
        {Press("Yes"), TypeOk("Edit", "Nope"), Press("OK"), Expecting("Edit", "VHDL", Press("OK"))});
    EXPECT_THAT(seen, ElementsAre(" Language Setup", "Are you sure you want to delete language VHDL",
                                  "Restore Language", "No language named Nope was installed.", "Restore Language"));
    EXPECT_THAT(Names(), ElementsAre("Own", "Tcl", "VHDL"));
    EXPECT_EQ(manager_.SyntaxFileOf("VHDL"), (shipped_ / "VHDL.syn").string());
    EXPECT_THAT(Extensions("VHDL"), ElementsAre("vhd"));
}

// Names are shown as UTF-8 where their bytes are UTF-8, else as Latin-1,
// and a typed name is kept in UTF-8, in the list, the files and messages.
TEST_F(LanguageSetupTest, NamesAreShownAndTypedInUtf8)
{
    // The literal is split because a hex escape runs on through every hex digit: the "a" of "ais"
    // would otherwise become part of it.
    const std::string utf8 = "Fran\xC3\xA7" "ais";
    const std::string latin1 = "Fran\xE7" "ais 2";
    const std::string typed = "\xE6\x97\xA5\xE6\x9C\xAC";
    AddLanguage(utf8);
    AddLanguage(latin1);
    const auto seen = RunSetup(
        [&](QDialog& form) {
            const auto* list = Child<QListWidget>(form, "LanguageList");
            // C3 A7 is valid UTF-8 for one character. E7 followed by "a" is not valid UTF-8, so
            // that name is read as Latin-1 and shows the same letter.
            EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("Fran\u00E7ais"));
            EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("Fran\u00E7ais 2"));
            Click(form, "New");
            EXPECT_EQ(Selected(form), typed);
            Click(form, "Remove");
            Child<QListWidget>(form, "LanguageList")->setCurrentRow(1);
            Click(form, "Remove");
        },
        {[&](QDialog& dialog) {
             // Sets the text directly, since Type reads its bytes as Latin-1 and would turn these
             // six bytes into six characters.
             Child<QLineEdit>(dialog, "Edit")->setText(QString::fromUtf8(typed));
             Click(dialog, "OK");
         },
         Press("No"), Press("Yes")});
    // The second question names the Latin-1 language in UTF-8, so messages use the shown form of a
    // name and not its stored bytes.
    EXPECT_THAT(seen, ElementsAre(" Language Setup", "New Language Name",
                                  "Are you sure you want to delete language " + typed,
                                  "Are you sure you want to delete language Fran\xC3\xA7" "ais 2"));
    EXPECT_THAT(Names(), ElementsAre(utf8, typed));
    EXPECT_TRUE(fs::is_regular_file(folder_ / (typed + ".syn")));
}

// The open documents take a confirmed scheme at once, not only when the
// setup closes: the caller hears of each scheme saved, and of no other.
TEST_F(LanguageSetupTest, ASchemeConfirmedInTheSchemeEditorIsAnnouncedAtOnce)
{
    AddLanguage("A");
    struct TCase {
        const char* answer;
        int announced;
    };
    for (const TCase& entry : {TCase{"OK", 1}, TCase{"Cancel", 0}}) {
        int announced = 0;
        bool announcedWhileOpen = false;
        // Click on Syntax returns once the editor has closed, so the flag records whether the call
        // came before Exit. The lambdas capture by reference, which holds because the script dies
        // within the same round of the loop.
        TDialogScript script({[&](QDialog& form) {
                                  Click(form, "Syntax");
                                  announcedWhileOpen = announced > 0;
                                  Click(form, "Exit");
                              },
                              [&](QDialog& editor) {
                                  Click(editor, "CaseSensitive");
                                  Click(editor, entry.answer);
                              }});
        // Called directly, as RunSetup passes no callback. The count is checked after the setup
        // has closed, so a second call on Exit would show as well.
        ShowLanguageSetup(clBlack, clWhite, manager_, "", [&] { ++announced; });
        EXPECT_EQ(announced, entry.announced) << entry.answer;
        EXPECT_EQ(announcedWhileOpen, entry.announced > 0) << entry.answer;
    }
}

TEST_F(LanguageSetupTest, ALongAssociationListIsTakenWhole)
{
    AddLanguage("A");
    std::string typed;
    // ext0 to ext59 make 290 characters and 59 commas, 349 in all, which is more than the 255 that
    // TSingleLineForm keeps. A list cut at that length would come back with fewer than 60
    // extensions.
    for (int i = 0; i < 60; ++i)
        typed += (i ? "," : "") + std::string("ext") + std::to_string(i);
    RunSetup([typed](QDialog& form) {
        Type(form, "AssociationsEdit", typed);
        Click(form, "Browse");
    }, {Press("OK")});
    EXPECT_EQ(Extensions("A").size(), 60u);
}

TEST(AssociationsForm, EditSortsIntoPlaceRemoveKeepsThePositionAndCancelKeepsTheList)
{
    std::vector<std::string> extensions = {"c", "h", "cpp"};
    {
        TDialogScript script({[](QDialog& form) {
                                  auto* list = Child<QListWidget>(form, "AssociationList");
                                  // The list is sorted as c, cpp, h. Renaming "c" to "z" moves it
                                  // to the end and keeps it selected; removing it there leaves no
                                  // row at that position, so the new last one, "h", is selected.
                                  Click(form, "Edit");  // "c" is selected first
                                  EXPECT_EQ(list->currentItem()->text().toStdString(), "z");
                                  Click(form, "Remove");
                                  EXPECT_EQ(list->currentItem()->text().toStdString(), "h");
                                  Click(form, "Cancel");
                              },
                              TypeOk("Edit", "z")});
        EXPECT_FALSE(EditAssociations(extensions));
    }
    // The caller's list keeps even its unsorted order after Cancel.
    EXPECT_THAT(extensions, ElementsAre("c", "h", "cpp"));
    TDialogScript script({[](QDialog& form) {
                              Click(form, "Edit");
                              Click(form, "OK");
                          },
                          TypeOk("Edit", "Z")});
    EXPECT_TRUE(EditAssociations(extensions));
    // "Z" comes after "h", so the sort ignores case; by character code the capital would stand
    // first.
    EXPECT_THAT(extensions, ElementsAre("cpp", "h", "Z"));
}

}  // namespace
