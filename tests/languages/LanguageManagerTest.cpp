/*
 * Runs the language manager on real files in two folders, the installation's shipped languages and
 * the user's own, with the host's file-name functions replaced by fakes. The fixture fills the
 * shared table of host functions, prepares both folders and points the manager at them; a test
 * then writes scheme, template and index files, calls Load, changes the lists in memory and may
 * call Save. Results are checked both in the manager's lists and in the files left on disk. Load
 * reads the folders again only when the index file has changed, so several tests set that file's
 * time by hand. Further managers in a test must be pointed at the folders too before they load.
 */
#include "languages/LanguageManager.h"

#include "framework/HostEntryPoints.h"
#include "framework/TextUtilities.h"
#include "platform/win/Folders.h"
#include "platform/win/ProfileFile.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The host's file-name functions as a test host answers them: the folder of
// any path is the test's installation folder.
std::string hostFolder;
// The last path the fake was asked about, which one test compares with the running executable.
std::string pathAskedForFolder;

// Writes at most HostTextBufferSize - 1 characters. strncpy leaves no terminator when the answer
// fills that space, so the last byte is set separately. The buffer must have the full
// HostTextBufferSize.
void CopyAnswer(const std::string& answer, char* buffer)
{
    std::strncpy(buffer, answer.c_str(), HostTextBufferSize - 1);
    buffer[HostTextBufferSize - 1] = '\0';
}

// Ignores the path apart from recording it. hostFolder is read at each call, so a test can change
// the answer after SetUp.
void FakeExtractFileDirFromPath(const char* path, char* buffer)
{
    pathAskedForFolder = path;
    CopyAnswer(hostFolder, buffer);
}

// Adds the extension without looking: "CUPL" becomes "CUPL.syn", and "CUPL.syn" would become
// "CUPL.syn.syn".
void FakeForceFileNameExtension(const char* name, const char* ext, char* buffer)
{
    CopyAnswer(std::string(name) + "." + ext, buffer);
}

// The host's own rule: a name that already ends in the extension keeps it.
void HostLikeForceFileNameExtension(const char* name, const char* ext, char* buffer)
{
    const std::string text(name);
    const std::string dotted = std::string(".") + ext;
    // The length is compared first, since the subtraction is unsigned and would wrap for a name
    // shorter than the extension.
    const bool hasIt = text.size() >= dotted.size() && TextEquals(text.substr(text.size() - dotted.size()), dotted);
    CopyAnswer(hasIt ? text : text + dotted, buffer);
}

// Gives each test an empty shipped folder, an empty user folder and a manager that has not loaded
// anything yet.
class LanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is shared by the whole process, so its contents are copied before the fakes go
        // in and put back in TearDown.
        saved_ = HostEntryPoints();
        HostEntryPoints().ExtractFileDirFromPath = FakeExtractFileDirFromPath;
        HostEntryPoints().ForceFileNameExtension = FakeForceFileNameExtension;
        base_ = testpaths::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The normal answer ends in a separator; one test takes it away again.
        hostFolder = base_.string() + "/";
        shipped_ = base_ / "System" / "Languages";
        fs::create_directories(shipped_);
        userBase_ = UserDataFolder();
        // This folder is asked from the library and not made by freshDir, so whatever an earlier
        // test left in it has to be removed here.
        fs::remove_all(userBase_);
        folder_ = userBase_ / "System" / "Languages";
        fs::create_directories(folder_);
        PointAtInstalledLanguages(manager_);
    }

    // Also undoes what single tests change in the table, such as the null folder function.
    void TearDown() override { HostEntryPoints() = saved_; }

    std::string InFolder(const std::string& name) const { return (folder_ / name).string(); }
    // The content is the file's own name. After a rename or a copy the content therefore still
    // tells which file it was.
    void Touch(const std::string& name) const { testpaths::writeFile(folder_ / name, name); }
    // Replaces the whole index. The text is written as given, so the line ends have to be part of
    // it.
    void WriteIndex(const std::string& text) const { testpaths::writeFile(folder_ / "Languages.ini", text); }
    std::string Index() const { return testpaths::readFile(folder_ / "Languages.ini"); }

    // Dates the index file an hour back, so that the next write is newer at
    // the two-second resolution of the comparison.
    void AgeIndex() const
    {
        fs::last_write_time(folder_ / "Languages.ini", fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    // Sets the index file's time directly: the library's setter cannot
    // reach dates far ahead.
    void DateIndex(time_t seconds, long nanoseconds = 0) const
    {
        DateFile(folder_ / "Languages.ini", seconds, nanoseconds);
    }

    static void DateFile(const fs::path& file, time_t seconds, long nanoseconds = 0)
    {
        // The first entry is the access time and the second the modification time; both get the
        // same value.
        const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
        // A failure here ends only this helper, not the test that called it.
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }

    // The folder of the edge cases, as the user's own languages: CUPL with
    // templates, VHDL without, a template file of no language and an
    // association of no language.
    void MakeSampleFolder() const
    {
        Touch("CUPL.syn");
        Touch("CUPL.tpl");
        Touch("VHDL.syn");
        Touch("Other.tpl");
        // With the index the folder holds five files, a number the test of refused names relies
        // on.
        WriteIndex("[FileAssociations]\r\npld=CUPL\r\nvhd=VHDL\r\ntxt=Plain\r\n");
    }

    // The names in the manager's own order, so that tests can check the order as well.
    std::vector<std::string> LanguageNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < manager_.LanguageCount(); ++i)
            names.push_back(manager_.Languages(i)->Name);
        return names;
    }

    // Each association as "extension=language", the way it stands in the index.
    std::vector<std::string> AssociationTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < manager_.AssociationCount(); ++i)
            texts.push_back(manager_.Associations(i)->Extension + "=" + manager_.Associations(i)->Language);
        return texts;
    }

    THostEntryPoints saved_;
    fs::path base_;     // the host's folder, which holds the shipped tree
    fs::path shipped_;  // its language folder, only read
    fs::path userBase_;
    fs::path folder_;   // the user's language folder, where changes go
    TLanguageManager manager_;
};

TEST_F(LanguageManagerTest, LoadTakesLanguagesFromSchemeFilesAndKeepsAssociationsOfKnownLanguages)
{
    MakeSampleFolder();
    manager_.Load();

    // Only .syn files make a language, so Other.tpl adds none, and "txt=Plain" is dropped because
    // there is no Plain.syn.
    EXPECT_THAT(LanguageNames(), ElementsAre("CUPL", "VHDL"));
    EXPECT_EQ(manager_.Languages(0)->SyntaxFile, InFolder("CUPL.syn"));
    EXPECT_EQ(manager_.Languages(0)->TemplateFile, InFolder("CUPL.tpl"));
    EXPECT_EQ(manager_.Languages(1)->SyntaxFile, InFolder("VHDL.syn"));
    EXPECT_EQ(manager_.Languages(1)->TemplateFile, "");
    EXPECT_THAT(AssociationTexts(), ElementsAre("pld=CUPL", "vhd=VHDL"));
    // With two entries the valid indexes are 0 and 1; anything outside gives null and not an
    // error.
    EXPECT_EQ(manager_.Languages(2), nullptr);
    EXPECT_EQ(manager_.Languages(-1), nullptr);
    EXPECT_EQ(manager_.Associations(2), nullptr);
}

TEST_F(LanguageManagerTest, BaseFolderComesFromTheExecutablePath)
{
    MakeSampleFolder();
    manager_.Load();
    // On Linux this link leads to the running program, the path the manager must hand to the host.
    EXPECT_EQ(fs::path(pathAskedForFolder), fs::read_symlink("/proc/self/exe"));
}

TEST_F(LanguageManagerTest, BaseFolderWithoutTrailingSeparatorStillFindsTheFolder)
{
    MakeSampleFolder();
    hostFolder = base_.string();
    manager_.Load();
    EXPECT_EQ(manager_.LanguageCount(), 2);
    EXPECT_EQ(manager_.SyntaxFilePath("CUPL"), InFolder("CUPL.syn"));
}

// A scheme file alone is not enough: with no index in either folder the folders are not searched.
TEST_F(LanguageManagerTest, WithoutIndexFileNothingIsRead)
{
    Touch("CUPL.syn");
    manager_.Load();
    EXPECT_EQ(manager_.LanguageCount(), 0);
}

TEST_F(LanguageManagerTest, LookupsTrimAndIgnoreCase)
{
    MakeSampleFolder();
    manager_.Load();

    EXPECT_EQ(manager_.LanguageOfExtension(" PLD "), "CUPL");
    EXPECT_EQ(manager_.LanguageOfExtension(""), "");
    EXPECT_EQ(manager_.LanguageOfExtension("  "), "");
    // The index does name txt, but its language does not exist, so the entry was left out at
    // loading.
    EXPECT_EQ(manager_.LanguageOfExtension("txt"), "");
    EXPECT_EQ(manager_.SyntaxFileOf(" vhdl\t"), InFolder("VHDL.syn"));
    EXPECT_EQ(manager_.TemplateFileOf("cupl"), InFolder("CUPL.tpl"));
    EXPECT_EQ(manager_.SyntaxFileOf(" "), "");
    EXPECT_TRUE(manager_.LanguageExists("Cupl"));
}

TEST_F(LanguageManagerTest, LoadReadsTheFolderAgainOnlyWhenTheIndexIsNewer)
{
    MakeSampleFolder();
    AgeIndex();
    manager_.Load();
    // A new scheme file does not touch the index, so the next Load must not notice it.
    Touch("Basic.syn");

    manager_.Load();
    EXPECT_THAT(LanguageNames(), ElementsAre("CUPL", "VHDL"));

    // Saving rewrites the index that was dated an hour back. It is now clearly newer, the folder
    // is read again and Basic appears.
    manager_.Save();
    manager_.Load();
    EXPECT_THAT(LanguageNames(), ElementsAre("Basic", "CUPL", "VHDL"));
}

// Each write lands within the two seconds of the last reading.
TEST_F(LanguageManagerTest, AWriteWithinTheSameTwoSecondsIsSeen)
{
    // An even second starts a two-second step, so a time 0.9 seconds later still falls into the
    // same step.
    constexpr time_t evenSecond = 1'700'000'000;
    // Each case writes the index in its own way and names an association that must be there
    // afterwards.
    struct Case {
        const char* name;
        std::function<void()> write;
        const char* association;
    };
    const Case cases[] = {
        {"own save", [this] { manager_.Save(); }, "pld=CUPL"},
        {"another manager's save",
         [] {
             // A second manager with its own memory, as another running program would have. It
             // saves to the same index without manager_ knowing.
             TLanguageManager other;
             PointAtInstalledLanguages(other);
             other.Load();
             other.SetAssociation("cpl", "CUPL");
             other.Save();
         },
         "cpl=CUPL"},
        {"same size, later nanoseconds",
         [this] { WriteIndex("[FileAssociations]\r\npld=VHDL\r\nvhd=CUPL\r\ntxt=Plain\r\n"); },
         "pld=VHDL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeSampleFolder();
        DateIndex(evenSecond);
        manager_.Load();
        // Basic serves as the sign that the folder was really read again, since the own save
        // changes no association.
        Touch("Basic.syn");

        c.write();
        // Sets the time back into the step of the last reading. Without this the write would carry
        // the current time and be plainly newer.
        DateIndex(evenSecond, 900'000'000);
        manager_.Load();
        EXPECT_TRUE(manager_.LanguageExists("Basic"));
        EXPECT_THAT(AssociationTexts(), ::testing::Contains(c.association));
        // The next round must start without Basic, or its check would prove nothing.
        fs::remove(folder_ / "Basic.syn");
    }
}

TEST_F(LanguageManagerTest, AnIndexDatedFarAheadIsReadAndComparedLikeAnyOther)
{
    MakeSampleFolder();
    // Past the year 2262, where nanoseconds since 1970 no longer fit 64 bits.
    constexpr time_t farAhead = 9'500'000'000;
    // 9,500,000,000 seconds are 9.5e18 nanoseconds, while a signed 64-bit number ends near
    // 9.22e18.
    DateIndex(farAhead);
    manager_.Load();
    EXPECT_THAT(LanguageNames(), ElementsAre("CUPL", "VHDL"));

    Touch("Basic.syn");
    manager_.Load();
    // The date is unchanged, so the new scheme is not seen yet; an hour more makes the difference.
    EXPECT_EQ(manager_.LanguageCount(), 2);
    DateIndex(farAhead + 3600);
    manager_.Load();
    EXPECT_EQ(manager_.LanguageCount(), 3);
}

TEST_F(LanguageManagerTest, InMemoryChangesAreLostAtTheNextReading)
{
    MakeSampleFolder();
    AgeIndex();
    manager_.Load();
    manager_.AddLanguage("Unsaved");
    // AgeIndex made the first index old, so this one counts as newer and the reading replaces all
    // that was in memory, the added language included.
    WriteIndex("[FileAssociations]\r\npld=CUPL\r\n");

    manager_.Load();
    EXPECT_THAT(LanguageNames(), ElementsAre("CUPL", "VHDL"));
    EXPECT_THAT(AssociationTexts(), ElementsAre("pld=CUPL"));
}

// Paths into the user's folder are written relative to it.
TEST_F(LanguageManagerTest, SaveRewritesTheThreeSectionsAtTheEndAndKeepsOthers)
{
    MakeSampleFolder();
    // The first section names a language whose file is gone. It starts before [Other] to show that
    // the section is moved and filled anew, not edited in place.
    WriteIndex("[SyntaxSchemes]\r\nOld=/gone/Old.syn\r\n[Other]\r\nkeep=1\r\n[FileAssociations]\r\npld=CUPL\r\n"
               "vhd=VHDL\r\n");
    manager_.Load();
    // The extension "VHDL" is new and keeps its spelling, while the language "vhdl" is stored as
    // the listed "VHDL".
    manager_.SetAssociation("VHDL", "vhdl");

    manager_.Save();

    // Old has disappeared because no scheme file stands behind it. VHDL has no templates and still
    // gets an entry, with an empty value.
    EXPECT_EQ(Index(), "[Other]\r\nkeep=1\r\n"
                       "[SyntaxSchemes]\r\nCUPL=System/Languages/CUPL.syn\r\nVHDL=System/Languages/VHDL.syn\r\n"
                       "[CodeTemplates]\r\nCUPL=System/Languages/CUPL.tpl\r\nVHDL=\r\n"
                       "[FileAssociations]\r\npld=CUPL\r\nvhd=VHDL\r\nVHDL=VHDL\r\n");
}

TEST_F(LanguageManagerTest, AssociationsMatchWithoutRegardToCase)
{
    MakeSampleFolder();
    manager_.Load();

    // "PLD" finds the existing "pld", which keeps its spelling and only changes its language. No
    // second entry appears.
    manager_.SetAssociation("PLD", "vhdl");
    EXPECT_THAT(AssociationTexts(), ElementsAre("pld=VHDL", "vhd=VHDL"));

    manager_.SetAssociation("abel", "NoSuchLanguage");
    EXPECT_EQ(manager_.AssociationCount(), 2);

    std::vector<std::string> extensions{"first"};
    // The extensions are added behind what the list already holds; it is not emptied first.
    manager_.GetExtensions("Vhdl", extensions);
    EXPECT_THAT(extensions, ElementsAre("first", "pld", "vhd"));

    // Both extensions belong to VHDL by now, so nothing is left.
    manager_.RemoveAssociations("VHDL");
    EXPECT_EQ(manager_.AssociationCount(), 0);
}

TEST_F(LanguageManagerTest, ALongAssociationSectionIsReadCompletely)
{
    Touch("C.syn");
    std::string index = "[FileAssociations]\r\n";
    // These lines come to 10 x 14 + 90 x 15 + 200 x 16 = 4690 bytes, and the check of the last
    // entry shows that none was cut off.
    for (int i = 0; i < 300; ++i)
        index += "extension" + std::to_string(i) + "=C\r\n";
    WriteIndex(index);

    manager_.Load();

    ASSERT_EQ(manager_.AssociationCount(), 300);
    EXPECT_EQ(manager_.Associations(299)->Extension, "extension299");
}

TEST_F(LanguageManagerTest, ADamagedIndexFileGivesOnlyItsReadableAssociations)
{
    Touch("C.syn");
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end: 22 bytes for the broken line, 20 for the section header and 4 for the entry without a
    // key.
    std::string index("\x01\x7f\0[FileAssociations\r\n[FileAssociations]\r\n=C\r\n", 46);
    index += std::string(100000, 'k') + "=C\r\n";
    index += "c=C\r\nh = C \r\nnul\0x=C\r\nnoequals\r\n;x=C\r\n" + std::string(5000, '=') + "\r\n";
    WriteIndex(index);

    manager_.Load();

    EXPECT_EQ(manager_.LanguageOfExtension("c"), "C");
    // Blanks around the key and the value are dropped, so "h = C " means the same as "h=C".
    EXPECT_EQ(manager_.LanguageOfExtension("h"), "C");
    EXPECT_EQ(manager_.LanguageOfExtension(";x"), "");
    // How many entries survive is left open; the rule is that no extension is longer than the
    // limit, even from a key of 100,000 characters.
    for (int i = 0; i < manager_.AssociationCount(); ++i)
        EXPECT_LE(manager_.Associations(i)->Extension.size(), ShortTextLength);
}

// Only the lists in memory are involved. The paths need not exist and are stored as they are
// given.
TEST_F(LanguageManagerTest, SetTemplateFileNeedsAnExistingLanguageWhileSetSyntaxFileAddsOne)
{
    manager_.SetTemplateFile("Abel", "/x/Abel.tpl");
    EXPECT_EQ(manager_.LanguageCount(), 0);

    manager_.SetSyntaxFile("Abel", "/x/Abel.syn");
    ASSERT_EQ(manager_.LanguageCount(), 1);
    EXPECT_EQ(manager_.Languages(0)->Name, "Abel");
    EXPECT_EQ(manager_.Languages(0)->SyntaxFile, "/x/Abel.syn");

    // Other spellings reach the same entry, and its name stays "Abel".
    manager_.SetTemplateFile("ABEL", "/x/Abel.tpl");
    manager_.SetSyntaxFile("abel", "/y/Abel.syn");
    EXPECT_EQ(manager_.LanguageCount(), 1);
    EXPECT_EQ(manager_.Languages(0)->TemplateFile, "/x/Abel.tpl");
    EXPECT_EQ(manager_.Languages(0)->SyntaxFile, "/y/Abel.syn");

    manager_.AddLanguage("aBEL");
    EXPECT_EQ(manager_.LanguageCount(), 1);
}

TEST_F(LanguageManagerTest, RenameOntoAnExistingLanguageDoesNothing)
{
    MakeSampleFolder();
    manager_.Load();

    // "vhdl" is the existing VHDL in another case. Carrying on would leave two languages of one
    // name, so files, names and associations all stay.
    manager_.RenameLanguage("CUPL", "vhdl");

    EXPECT_THAT(LanguageNames(), ElementsAre("CUPL", "VHDL"));
    EXPECT_TRUE(fs::exists(folder_ / "CUPL.syn"));
    EXPECT_THAT(AssociationTexts(), ElementsAre("pld=CUPL", "vhd=VHDL"));
}

TEST_F(LanguageManagerTest, RenameMovesBothFilesAndRepointsAssociations)
{
    MakeSampleFolder();
    manager_.Load();

    manager_.RenameLanguage("cupl", "PLD Compiler");

    EXPECT_THAT(LanguageNames(), ElementsAre("PLD Compiler", "VHDL"));
    EXPECT_EQ(manager_.Languages(0)->SyntaxFile, InFolder("PLD Compiler.syn"));
    EXPECT_EQ(manager_.Languages(0)->TemplateFile, InFolder("PLD Compiler.tpl"));
    // The content is still the old file name, so the file was moved and not created afresh.
    EXPECT_EQ(testpaths::readFile(folder_ / "PLD Compiler.syn"), "CUPL.syn");
    EXPECT_EQ(testpaths::readFile(folder_ / "PLD Compiler.tpl"), "CUPL.tpl");
    EXPECT_FALSE(fs::exists(folder_ / "CUPL.syn"));
    EXPECT_FALSE(fs::exists(folder_ / "CUPL.tpl"));
    EXPECT_THAT(AssociationTexts(), ElementsAre("pld=PLD Compiler", "vhd=VHDL"));
}

TEST_F(LanguageManagerTest, RenameNeverReplacesAFileOfTheNewName)
{
    MakeSampleFolder();
    manager_.Load();
    // Written after loading, so the manager has no language Abel and the rename itself is allowed.
    // Only the file is in the way.
    Touch("Abel.syn");

    manager_.RenameLanguage("VHDL", "Abel");

    EXPECT_EQ(testpaths::readFile(folder_ / "Abel.syn"), "Abel.syn");
    EXPECT_EQ(testpaths::readFile(folder_ / "VHDL.syn"), "VHDL.syn");
    // The language takes the new name although its file stays where it was. It also keeps its
    // place in the list, which is not sorted again.
    EXPECT_EQ(manager_.Languages(1)->Name, "Abel");
}

TEST_F(LanguageManagerTest, DeleteRemovesFilesLanguageAndAssociations)
{
    MakeSampleFolder();
    manager_.Load();

    manager_.DeleteLanguage("cupl");

    EXPECT_THAT(LanguageNames(), ElementsAre("VHDL"));
    EXPECT_THAT(AssociationTexts(), ElementsAre("vhd=VHDL"));
    EXPECT_FALSE(fs::exists(folder_ / "CUPL.syn"));
    EXPECT_FALSE(fs::exists(folder_ / "CUPL.tpl"));
    // A template file that belongs to another name is not swept away with the language.
    EXPECT_TRUE(fs::exists(folder_ / "Other.tpl"));
}

TEST_F(LanguageManagerTest, FilePathsArePlacedInTheirFolders)
{
    // The directory is taken relative to the user's folder. Both paths are only put together,
    // without any file being there.
    manager_.TemplateDirectory = "System/Templates/";
    EXPECT_EQ(manager_.SyntaxFilePath("New Language"), InFolder("New Language.syn"));
    EXPECT_EQ(manager_.TemplateFilePath("New Language"),
              (userBase_ / "System/Templates/New Language.tpl").string());
}

TEST_F(LanguageManagerTest, ANameEndingInTheExtensionNeverTakesAnotherLanguagesFile)
{
    // With this rule "CUPL.syn" stays "CUPL.syn", which is the scheme file of CUPL. The default
    // fake would hide the clash by adding a second extension.
    HostEntryPoints().ForceFileNameExtension = HostLikeForceFileNameExtension;
    MakeSampleFolder();
    manager_.Load();

    // An empty path is the refusal, and the rename below has to respect it too.
    EXPECT_EQ(manager_.SyntaxFilePath("CUPL.syn"), "");
    EXPECT_EQ(manager_.TemplateFilePath("CUPL.TPL"), "");
    manager_.RenameLanguage("VHDL", "CUPL.syn");

    EXPECT_THAT(LanguageNames(), ElementsAre("CUPL", "VHDL"));
    EXPECT_EQ(manager_.Languages(1)->SyntaxFile, InFolder("VHDL.syn"));
    EXPECT_EQ(testpaths::readFile(folder_ / "CUPL.syn"), "CUPL.syn");
    // A name that merely begins like another one is still accepted.
    EXPECT_EQ(manager_.SyntaxFilePath("CUPL 2"), InFolder("CUPL 2.syn"));
}

// Names that would leave the language folder or could not be read back from
// the index file.
class RefusedLanguageNameTest : public LanguageManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedLanguageNameTest, NeverReachesTheFileSystem)
{
    MakeSampleFolder();
    manager_.Load();
    const std::string name = GetParam();

    // Tries the three calls that can bring a new name into the list.
    manager_.AddLanguage(name);
    manager_.SetSyntaxFile(name, "/x/y.syn");
    manager_.RenameLanguage("VHDL", name);

    EXPECT_FALSE(IsValidLanguageName(name));
    EXPECT_THAT(LanguageNames(), ElementsAre("CUPL", "VHDL"));
    EXPECT_EQ(manager_.SyntaxFilePath(name), "");
    EXPECT_EQ(manager_.TemplateFilePath(name), "");
    EXPECT_TRUE(fs::exists(folder_ / "VHDL.syn"));
    // Four sample files and the index make five, so a file created or moved away by a refused name
    // would show.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 5);
}

// The first ones contain path separators or double dots, then come empty and blank names, and the
// last four would be taken for something else in the index: a section, a comment, a key with its
// value, two lines.
INSTANTIATE_TEST_SUITE_P(Names, RefusedLanguageNameTest,
                         ::testing::Values("../Escaped", "..", "sub/VHDL", "sub\\VHDL", "a..b", "", "   ", "[Section]",
                                           ";comment", "key=value", "line\nbreak"));

TEST_F(LanguageManagerTest, ExtensionsThatCannotBeIndexKeysAreRefused)
{
    MakeSampleFolder();
    manager_.Load();
    // The same marks that spoil a language name also spoil a key, so each of these leaves the list
    // as it was.
    for (const char* extension : {"", " ", "[x", ";x", "a=b", "a\rb"})
        manager_.SetAssociation(extension, "CUPL");
    EXPECT_THAT(AssociationTexts(), ElementsAre("pld=CUPL", "vhd=VHDL"));
}

TEST_F(LanguageManagerTest, TextsAreCutTo255Characters)
{
    const std::string longName(300, 'n');
    const std::string longPath(300, 'p');

    manager_.SetSyntaxFile(longName, longPath);
    // The language is given with 300 characters and must still match the stored name of 255, so
    // the search text is cut in the same way.
    manager_.SetAssociation(std::string(300, 'e'), longName);

    ASSERT_EQ(manager_.LanguageCount(), 1);
    EXPECT_EQ(manager_.Languages(0)->Name, std::string(255, 'n'));
    EXPECT_EQ(manager_.Languages(0)->SyntaxFile, std::string(255, 'p'));
    ASSERT_EQ(manager_.AssociationCount(), 1);
    EXPECT_EQ(manager_.Associations(0)->Extension, std::string(255, 'e'));
    // 280 letters are cut to 255 before the comparison and so find the entry stored from 300.
    EXPECT_EQ(manager_.LanguageOfExtension(std::string(280, 'e')), std::string(255, 'n'));
}

TEST_F(LanguageManagerTest, ShippedInstallationTreeGivesEveryLanguageItsExtensions)
{
    // The empty folder from SetUp makes room for the real tree that lies beside the built
    // programs.
    fs::remove_all(shipped_);
    fs::copy(testpaths::binDir() / "System" / "Languages", shipped_, fs::copy_options::recursive);
    manager_.Load();

    EXPECT_EQ(manager_.LanguageCount(), 14);
    EXPECT_EQ(manager_.LanguageOfExtension("VHD"), "VHDL");
    EXPECT_EQ(manager_.LanguageOfExtension("svh"), "SystemVerilog");
    EXPECT_EQ(manager_.LanguageOfExtension("xdc"), "Tcl");
    EXPECT_EQ(manager_.LanguageOfExtension("hpp"), "C++");
    EXPECT_EQ(manager_.LanguageOfExtension("cir"), "SPICE Circuit");
    EXPECT_EQ(manager_.SyntaxFileOf("Plain Text"), (shipped_ / "Plain Text.syn").string());
    EXPECT_EQ(manager_.TemplateFileOf("Verilog"), (shipped_ / "Verilog.tpl").string());
    std::vector<std::string> extensions;
    manager_.GetExtensions("C", extensions);
    EXPECT_THAT(extensions, ElementsAre("c", "h"));

    // The language comes from the shipped folder, which must stay as it is. Its files therefore
    // appear under the new name in the user's folder.
    manager_.RenameLanguage("Verilog", "Verilog 2005");
    manager_.Save();
    TLanguageManager other;
    PointAtInstalledLanguages(other);
    other.Load();
    EXPECT_EQ(other.LanguageOfExtension("v"), "Verilog 2005");
    EXPECT_EQ(other.TemplateFileOf("Verilog 2005"), InFolder("Verilog 2005.tpl"));
    // Verilog.syn is still in the shipped folder, so the saved index must be what keeps the old
    // name from coming back.
    EXPECT_FALSE(other.LanguageExists("Verilog"));
    EXPECT_TRUE(fs::exists(shipped_ / "Verilog.syn"));
    EXPECT_TRUE(fs::exists(shipped_ / "Verilog.tpl"));
}

// The shipped tree with languages A (scheme only) and B (scheme and
// templates), and the user's own copy of B's scheme.
class ShippedAndUserLanguagesTest : public LanguageManagerTest {
protected:
    void SetUp() override
    {
        // The base creates the folders the lines below write into.
        LanguageManagerTest::SetUp();
        // The word "shipped" in the content tells these files from the user's, which contain just
        // their name.
        for (const char* name : {"A.syn", "B.syn", "B.tpl"})
            testpaths::writeFile(shipped_ / name, std::string("shipped ") + name);
        // The user's folder gets no index here, so the first Load has to take this one.
        testpaths::writeFile(shipped_ / "Languages.ini",
                             "[Shipped]\r\nkeep=1\r\n[FileAssociations]\r\na=A\r\nb=B\r\nbb=B\r\n");
        Touch("B.syn");
        // Taken last, when the shipped folder is complete, so any later difference comes from the
        // manager.
        shippedBefore_ = ShippedFiles();
    }

    // Every shipped file with its bytes.
    std::map<std::string, std::string> ShippedFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(shipped_))
            files[entry.path().filename().string()] = testpaths::readFile(entry.path());
        return files;
    }

    std::string Shipped(const std::string& name) const { return (shipped_ / name).string(); }

    // The state of the shipped folder before the test, compared again after changes.
    std::map<std::string, std::string> shippedBefore_;
};

TEST_F(ShippedAndUserLanguagesTest, TheUsersFileWinsAndEveryLanguageOfBothFoldersIsListed)
{
    Touch("C.syn");
    manager_.Load();

    EXPECT_THAT(LanguageNames(), ElementsAre("A", "B", "C"));
    EXPECT_EQ(manager_.SyntaxFileOf("A"), Shipped("A.syn"));
    EXPECT_EQ(manager_.SyntaxFileOf("B"), InFolder("B.syn"));
    // Scheme and templates are chosen separately: B uses the user's scheme together with the
    // shipped templates.
    EXPECT_EQ(manager_.TemplateFileOf("B"), Shipped("B.tpl"));
    EXPECT_EQ(manager_.SyntaxFileOf("C"), InFolder("C.syn"));
    EXPECT_THAT(AssociationTexts(), ElementsAre("a=A", "b=B", "bb=B"));
    // This path is where a change would be written, hence the user's folder although the file in
    // use is the shipped one.
    EXPECT_EQ(manager_.SyntaxFilePath("A"), InFolder("A.syn"));
}

TEST_F(ShippedAndUserLanguagesTest, SaveWritesTheUsersIndexWithPathsRelativeToEitherFolder)
{
    manager_.Load();
    manager_.SetAssociation("c", "A");
    // A path outside both folders cannot be shortened and is saved in full.
    manager_.SetTemplateFile("A", "/elsewhere/A.tpl");

    manager_.Save();

    // A's scheme is shipped and B's is the user's, yet both are written in the same relative form.
    // The shipped index's other section is carried over as well.
    EXPECT_EQ(Index(), "[Shipped]\r\nkeep=1\r\n"
                       "[SyntaxSchemes]\r\nA=System/Languages/A.syn\r\nB=System/Languages/B.syn\r\n"
                       "[CodeTemplates]\r\nA=/elsewhere/A.tpl\r\nB=System/Languages/B.tpl\r\n"
                       "[FileAssociations]\r\na=A\r\nb=B\r\nbb=B\r\nc=A\r\n");
    EXPECT_EQ(ShippedFiles(), shippedBefore_);
}

// The user's first index may match the shipped one in time and size: it is
// another file all the same.
TEST_F(ShippedAndUserLanguagesTest, TheUsersFirstIndexIsReadEvenWhenItLooksLikeTheShippedOne)
{
    const std::string shippedIndex = testpaths::readFile(shipped_ / "Languages.ini");
    constexpr time_t evenSecond = 1'700'000'000;
    DateFile(shipped_ / "Languages.ini", evenSecond);
    manager_.Load();
    std::string ownIndex = "[FileAssociations]\r\nx=A\r\n";
    // The 9 bytes are "[Pad]", its line end and the last line end. Here that gives 55 - 25 - 9 =
    // 21 letters, so both files have 55 bytes.
    ownIndex += "[Pad]\r\n" + std::string(shippedIndex.size() - ownIndex.size() - 9, 'p') + "\r\n";
    WriteIndex(ownIndex);
    ASSERT_EQ(ownIndex.size(), shippedIndex.size());
    // Time and size now equal those of the shipped index, so only the path can tell the two apart.
    DateIndex(evenSecond);

    manager_.Load();

    EXPECT_THAT(AssociationTexts(), ElementsAre("x=A"));
}

TEST_F(ShippedAndUserLanguagesTest, TheFirstChangeOfAShippedFileCopiesItAndLaterOnesKeepTheCopy)
{
    manager_.Load();

    // Asking for the writable file makes the copy, and from then on the copy is the scheme in use.
    const std::string scheme = manager_.WritableSyntaxFile(" a ");
    const std::string templates = manager_.WritableTemplateFile("B");

    EXPECT_EQ(scheme, InFolder("A.syn"));
    EXPECT_EQ(testpaths::readFile(scheme), "shipped A.syn");
    EXPECT_EQ(manager_.SyntaxFileOf("A"), scheme);
    EXPECT_EQ(templates, InFolder("B.tpl"));
    EXPECT_EQ(testpaths::readFile(templates), "shipped B.tpl");
    testpaths::writeFile(scheme, "changed");
    // A second call must return the existing copy. Copying again would wipe out the user's change.
    EXPECT_EQ(manager_.WritableSyntaxFile("A"), scheme);
    EXPECT_EQ(testpaths::readFile(scheme), "changed");
    EXPECT_EQ(manager_.WritableSyntaxFile("B"), InFolder("B.syn"));
    EXPECT_EQ(testpaths::readFile(InFolder("B.syn")), "B.syn");
    // An empty path tells the caller that there is no such language.
    EXPECT_EQ(manager_.WritableSyntaxFile("Unknown"), "");
    EXPECT_EQ(ShippedFiles(), shippedBefore_);
}

TEST_F(ShippedAndUserLanguagesTest, ALanguageWithoutTemplatesWritesThemIntoTheUsersFolder)
{
    manager_.Load();
    EXPECT_EQ(manager_.WritableTemplateFile("A"), InFolder("A.tpl"));
    // There is nothing to copy, so only the path is given and the caller creates the file.
    EXPECT_FALSE(fs::exists(InFolder("A.tpl")));
}

TEST_F(ShippedAndUserLanguagesTest, ARemovedShippedLanguageStaysRemovedUntilItIsRestored)
{
    manager_.Load();
    // Removes the user's copy of the scheme. The shipped files stay, so the removal has to be
    // remembered in the saved index.
    manager_.DeleteLanguage("b");
    manager_.Save();

    // Starts with empty memory, so what it knows comes from the files alone.
    TLanguageManager other;
    PointAtInstalledLanguages(other);
    other.Load();
    EXPECT_FALSE(fs::exists(InFolder("B.syn")));
    EXPECT_FALSE(other.LanguageExists("B"));
    EXPECT_TRUE(other.HasShippedForm("B"));
    EXPECT_EQ(ShippedFiles(), shippedBefore_);

    other.RestoreShippedLanguage("B");
    other.Save();
    // manager_ still has its own list without B and learns of the return through the index the
    // other one saved.
    manager_.Load();
    EXPECT_THAT(LanguageNames(), ElementsAre("A", "B"));
    EXPECT_EQ(manager_.SyntaxFileOf("B"), Shipped("B.syn"));
    EXPECT_EQ(manager_.TemplateFileOf("B"), Shipped("B.tpl"));
    EXPECT_THAT(AssociationTexts(), ElementsAre("a=A", "b=B", "bb=B"));
}

TEST_F(ShippedAndUserLanguagesTest, RestoringDropsTheUsersCopiesAndGivesTheShippedAssociationsBack)
{
    manager_.Load();
    // Makes a copy of the templates, so that there are two user files to drop.
    manager_.WritableTemplateFile("B");
    manager_.SetAssociation("b", "A");
    // This extension is not in the shipped index, so restoring must remove it, while "b" has to go
    // back from A to B.
    manager_.SetAssociation("own", "B");

    manager_.RestoreShippedLanguage("B");

    EXPECT_FALSE(fs::exists(InFolder("B.syn")));
    EXPECT_FALSE(fs::exists(InFolder("B.tpl")));
    EXPECT_EQ(manager_.SyntaxFileOf("B"), Shipped("B.syn"));
    EXPECT_EQ(manager_.TemplateFileOf("B"), Shipped("B.tpl"));
    EXPECT_THAT(AssociationTexts(), ElementsAre("a=A", "b=B", "bb=B"));
    EXPECT_EQ(ShippedFiles(), shippedBefore_);
}

TEST_F(ShippedAndUserLanguagesTest, OnlyShippedLanguagesCanBeRestored)
{
    Touch("Own.syn");
    manager_.Load();
    manager_.SetAssociation("own", "Own");

    // Without a shipped form, dropping the user's file would lose the language for good, so
    // nothing may happen.
    manager_.RestoreShippedLanguage("Own");

    EXPECT_FALSE(manager_.HasShippedForm("Own"));
    EXPECT_TRUE(manager_.HasShippedForm("a"));
    EXPECT_TRUE(fs::exists(InFolder("Own.syn")));
    EXPECT_EQ(manager_.LanguageOfExtension("own"), "Own");
}

TEST_F(LanguageManagerTest, WithoutTheHostsFolderFunctionNoFileIsTouched)
{
    MakeSampleFolder();
    HostEntryPoints().ExtractFileDirFromPath = nullptr;
    // Read before the calls, to prove afterwards that saving wrote nothing.
    const std::string index = Index();

    manager_.Load();
    manager_.SetSyntaxFile("C", "/x/C.syn");
    manager_.Save();

    // The one language is C, set in memory. The sample files were not read, as the manager could
    // not learn its folder.
    EXPECT_EQ(manager_.LanguageCount(), 1);
    EXPECT_EQ(manager_.SyntaxFilePath("C"), "");
    EXPECT_EQ(Index(), index);
}

TEST_F(LanguageManagerTest, ClearEmptiesBothLists)
{
    MakeSampleFolder();
    manager_.Load();
    manager_.Clear();
    EXPECT_EQ(manager_.LanguageCount(), 0);
    EXPECT_EQ(manager_.AssociationCount(), 0);
}

}  // namespace
