/*
 * Loads syntax schemes from files and from text in the object/item form, saves them again, and
 * compares the result with values written out here or with a fixture read byte by byte. The
 * successful tests go both ways: from the fixture to values, and from values set in code to the
 * fixture's text. The failing ones share a fixture class that starts from a marked scheme,
 * collects reported messages, and checks after the exception that the scheme still holds its
 * marks. A file that opens but cannot be parsed is told apart from one that cannot be read at all
 * by the exception type and by whether a message was reported.
 */
#include "platform/vcl/TextFormReader.h"
#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxSchemeFile.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

namespace {

std::filesystem::path fixture(const std::string& name) { return testpaths::sourceDir() / "tests/schemefile" / name; }

TEST(SchemeFile, OneCommentBlockRoundTripsByteForByte)
{
    TSyntaxScheme scheme;
    scheme.LoadFromFile(fixture("OneCommentBlock.syn"));
    // The whole text is compared rather than the values, so a change in the order of values, in
    // indentation or in which defaults are left out fails here.
    EXPECT_EQ(scheme.SaveToText(), testpaths::readFile(fixture("OneCommentBlock.syn")));

    const std::filesystem::path saved = testpaths::freshDir("roundtrip") / "saved.syn";
    scheme.SaveToFile(saved);
    EXPECT_EQ(testpaths::readFile(saved), testpaths::readFile(fixture("OneCommentBlock.syn")));
}

TEST(SchemeFile, OneCommentBlockGivesItsValues)
{
    TSyntaxScheme scheme;
    scheme.LoadFromFile(fixture("OneCommentBlock.syn"));
    EXPECT_EQ(scheme.Name, "Example");
    EXPECT_EQ(scheme.SyntaxVersion, 3);
    ASSERT_EQ(scheme.SyntaxBlocks.Count(), 1);
    const TSyntaxBlock& block = scheme.SyntaxBlocks[0];
    EXPECT_EQ(block.Name, "Default");
    EXPECT_EQ(block.ID, 0);
    EXPECT_EQ(block.ParentID, -1);
    EXPECT_EQ(block.FIText, 1);
    EXPECT_TRUE(block.UseComments);
    EXPECT_TRUE(block.UseSingleLineComments);
    EXPECT_FALSE(block.UseStrings);
    ASSERT_EQ(block.SingleLineCommentDelimiters.Count(), 1);
    EXPECT_EQ(block.SingleLineCommentDelimiters[0].FontID, 1);
    EXPECT_EQ(block.SingleLineCommentDelimiters[0].LeftDelimiter, "--");
    ASSERT_EQ(scheme.FontTable.Count(), 1);
    const TAttrItem& style = scheme.FontTable[0];
    EXPECT_EQ(style.FontID, 1);
    EXPECT_EQ(style.Font.Charset, DEFAULT_CHARSET);
    EXPECT_EQ(style.Font.Color, clGreen);
    EXPECT_EQ(style.Font.Height, -13);
    EXPECT_EQ(style.Font.Name, "Courier New");
    EXPECT_EQ(style.Font.Style, fsItalic);
    EXPECT_EQ(style.BackColor, clWindow);
    EXPECT_TRUE(style.UseDefFont);
}

TEST(SchemeFile, SchemeBuiltInCodeIsWrittenLikeTheFixture)
{
    TSyntaxScheme scheme;
    scheme.Name = "Example";
    scheme.SyntaxVersion = 3;
    // A new scheme already holds one block, so index 0 is valid without an Add. Its name, ID and
    // ParentID are not set here; they have to come out of the defaults as the fixture has them.
    TSyntaxBlock& block = scheme.SyntaxBlocks[0];
    block.FIText = 1;
    block.UseComments = block.UseSingleLineComments = true;
    TLineToken& comment = block.SingleLineCommentDelimiters.Add();
    comment.FontID = 1;
    comment.LeftDelimiter = "--";
    // Only font values are set. The style's FontID of 1 comes from Add, which hands it to the
    // first style, and it must equal the comment's FontID for the two to belong together.
    TAttrItem& style = scheme.FontTable.Add();
    style.Font.Name = "Courier New";
    style.Font.Height = -13;
    style.Font.Color = clGreen;
    style.Font.Style = fsItalic;
    EXPECT_EQ(scheme.SaveToText(), testpaths::readFile(fixture("OneCommentBlock.syn")));
}

TEST(SchemeFile, ObjectWithoutValuesGivesTheDefaultBlock)
{
    TSyntaxScheme scheme;
    // The text below holds no name, so this value shows whether loading clears what the scheme
    // held before.
    scheme.Name = "Previous";
    scheme.LoadFromText("object TPersHolder\r\nend\r\n");
    EXPECT_EQ(scheme.Name, "");
    ASSERT_EQ(scheme.SyntaxBlocks.Count(), 1);
    EXPECT_EQ(scheme.SyntaxBlocks[0].Name, "Default");
    EXPECT_EQ(scheme.SyntaxBlocks[0].ID, 0);
    EXPECT_TRUE(scheme.FontTable.Empty());
    EXPECT_EQ(scheme.SyntaxVersion, 3);
}

TEST(SchemeFile, FileWithoutIDsIsUpgraded)
{
    TSyntaxScheme scheme;
    // Without P.SyntaxVersion the text counts as old and is upgraded. The blocks without an ID get
    // 1 and 2, and the ParentID of 1 given for 'Second' is replaced by 0, the outer block. Styles
    // take the block that uses them: font 1 is FIText of block 0, font 2 is FIText of block 1.
    scheme.LoadFromText(
        "object TPersHolder\r\n"
        "  P.SyntaxBlocks = <\r\n"
        "    item\r\n"
        "      Name = 'Outer'\r\n"
        "      ID = 0\r\n"
        "      FIText = 1\r\n"
        "    end\r\n"
        "    item\r\n"
        "      Name = 'First'\r\n"
        "      FIText = 2\r\n"
        "    end\r\n"
        "    item\r\n"
        "      Name = 'Second'\r\n"
        "      ParentID = 1\r\n"
        "    end>\r\n"
        "  P.FontTable = <\r\n"
        "    item\r\n"
        "      FontID = 1\r\n"
        "    end\r\n"
        "    item\r\n"
        "      FontID = 2\r\n"
        "    end>\r\n"
        "end\r\n");
    EXPECT_EQ(scheme.SyntaxVersion, 3);
    ASSERT_EQ(scheme.SyntaxBlocks.Count(), 3);
    EXPECT_EQ(scheme.SyntaxBlocks[0].ParentID, -1);
    EXPECT_EQ(scheme.SyntaxBlocks[1].ID, 1);
    EXPECT_EQ(scheme.SyntaxBlocks[1].ParentID, 0);
    EXPECT_EQ(scheme.SyntaxBlocks[2].ID, 2);
    EXPECT_EQ(scheme.SyntaxBlocks[2].ParentID, 0);
    EXPECT_EQ(scheme.FontTable[0].BlockID, 0);
    EXPECT_EQ(scheme.FontTable[1].BlockID, 1);
}

// Starts each failure test from a scheme that differs from a fresh one in name, block name and
// style count, so both a half-applied load and a reset to defaults are noticed.
class SchemeLoadFailure : public testing::Test {
protected:
    void SetUp() override
    {
        SetSchemeErrorMessageHandler([this](const std::string& message) { messages.push_back(message); });
        scheme.Name = "Kept";
        scheme.SyntaxBlocks[0].Name = "Outer";
        scheme.FontTable.Add();
    }
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed;
    // a later failing load would otherwise call into a dead object.
    void TearDown() override { SetSchemeErrorMessageHandler(nullptr); }

    void expectUnchanged() const
    {
        EXPECT_EQ(scheme.Name, "Kept");
        ASSERT_EQ(scheme.SyntaxBlocks.Count(), 1);
        EXPECT_EQ(scheme.SyntaxBlocks[0].Name, "Outer");
        EXPECT_EQ(scheme.FontTable.Count(), 1);
    }

    TSyntaxScheme scheme;
    std::vector<std::string> messages;
};

TEST_F(SchemeLoadFailure, MalformedFileShowsTheMessageAndKeepsTheScheme)
{
    const std::filesystem::path file = testpaths::freshDir("malformed") / "Broken.syn";
    // The item list is opened with < but never closed with >. P.Name comes before the fault, so a
    // loader that applied values while reading would leave 'Replaced' behind.
    testpaths::writeFile(file,
                         "object TPersHolder\r\n"
                         "  P.Name = 'Replaced'\r\n"
                         "  P.SyntaxBlocks = <\r\n"
                         "    item\r\n"
                         "      Name = 'Other'\r\n"
                         "    end\r\n"
                         "end\r\n");
    EXPECT_THROW(scheme.LoadFromFile(file), ETextFormError);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Can't read syntax scheme from file \"" + file.string() + "\".");
    expectUnchanged();
}

TEST_F(SchemeLoadFailure, FileInAnotherFormFails)
{
    const std::filesystem::path file = testpaths::freshDir("binary") / "Binary.syn";
    // The length is given because the data ends in two zero bytes, where a plain C string would
    // stop: 4 + 1 + 11 + 2 = 18.
    testpaths::writeFile(file, std::string("TPF0\x0bTPersHolder\x00\x00", 18));
    EXPECT_THROW(scheme.LoadFromFile(file), ETextFormError);
    EXPECT_EQ(messages.size(), 1u);
    expectUnchanged();
}

TEST_F(SchemeLoadFailure, MissingFileFailsWithoutAMessage)
{
    // The file is never opened, so the failure is a system error and the handler for unreadable
    // schemes stays silent.
    EXPECT_THROW(scheme.LoadFromFile(testpaths::sandbox() / "no such scheme.syn"), std::system_error);
    EXPECT_TRUE(messages.empty());
    expectUnchanged();
}

TEST_F(SchemeLoadFailure, FolderFailsLikeAMissingFile)
{
    // Some systems let a folder be opened and fail only on the read, so this takes a different
    // path to the same result.
    EXPECT_THROW(scheme.LoadFromFile(testpaths::freshDir("folder.syn")), std::system_error);
    EXPECT_TRUE(messages.empty());
    expectUnchanged();
}

TEST_F(SchemeLoadFailure, MalformedTextKeepsTheScheme)
{
    // The + promises another piece of text, but the next word is end.
    EXPECT_THROW(scheme.LoadFromText("object TPersHolder\r\n  P.Name = 'x' +\r\nend\r\n"), ETextFormError);
    expectUnchanged();
}

TEST(SchemeFile, SavingIntoAMissingFolderFails)
{
    TSyntaxScheme scheme;
    EXPECT_THROW(scheme.SaveToFile(testpaths::sandbox() / "missing folder" / "x.syn"), std::system_error);
}

}  // namespace
