/*
 * Exercises the parser for a server's description, a text of bracketed sections giving its name,
 * library, processes, menus, tool bar and keys. A parse either yields a description or leaves a
 * message in error, and the tests hold it to that for good, faulty and random text. Menus, buttons
 * and keys refer to processes, so a reference to one not listed under [Processes] makes the whole
 * text fail.
 */
#include "host/ServerDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

TEST(ServerDescription, ReadsNameLibraryAndProcessesInOrder)
{
    std::string error;
    // Mixes CRLF line ends, a comment, a blank line and spaces around one "=", none of which may
    // end up in the values.
    const auto description = TServerDescription::parse(
        "; comment\r\n[Server]\r\nName = TextEdit\r\nLibrary=TextEdit.so\r\n\r\n[Processes]\r\nClear\r\nCopy\r\n", error);
    ASSERT_TRUE(description) << error;
    EXPECT_EQ(description->name(), "TextEdit");
    EXPECT_EQ(description->library(), "TextEdit.so");
    EXPECT_EQ(description->processes(), (std::vector<std::string>{"Clear", "Copy"}));
}

TEST(ServerDescription, FindsProcessesWithoutRegardToCase)
{
    std::string error;
    const auto description = TServerDescription::parse("[Server]\nName=X\n[Processes]\nMoveCursorLeft\n", error);
    ASSERT_TRUE(description);
    // The answer has the spelling of the description, not that of the question. A mere beginning
    // of a name, as below, finds nothing.
    EXPECT_EQ(description->findProcess("movecursorleft"), "MoveCursorLeft");
    EXPECT_FALSE(description->findProcess("MoveCursor"));
}

TEST(ServerDescription, RejectsWhatItDoesNotUnderstand)
{
    // In turn: no [Server] section, an assignment where a bare process name belongs, an unknown
    // section, and an entry before any section.
    for (const char* text : {"[Processes]\nClear\n", "[Server]\nName=X\n[Processes]\nA=B\n",
                             "[Server]\nName=X\n[Menus]\nFile\n", "Name=X\n"}) {
        std::string error;
        EXPECT_FALSE(TServerDescription::parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ServerDescription, ReadsMenusToolBarAndKeys)
{
    std::string error;
    const auto description = TServerDescription::parse(
        "[Server]\nName=X\n[Processes]\nWordWrap\nUndo\n"
        "[Menus]\nView > Word Wrap|&Window|WordWrap|Limit=Window|Extra=1\nEdit|-\nEdit|&Undo|Undo\n"
        "[ToolBar]\nUndo|undo|edit-undo\n[Keys]\nCtrl+Z|Undo\nAlt+Backspace|UNDO\n",
        error);
    ASSERT_TRUE(description) << error;
    const auto& items = description->menuItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].MenuPath, (std::vector<std::string>{"View", "Word Wrap"}));
    EXPECT_EQ(items[0].Caption, "&Window");
    EXPECT_EQ(items[0].Process, "WordWrap");
    // Only the first three bars separate fields; whatever follows the process stays one string,
    // bars included.
    EXPECT_EQ(items[0].Parameters, "Limit=Window|Extra=1");
    // A caption of "-" makes a separator, which needs no process.
    EXPECT_TRUE(items[1].IsSeparator());
    EXPECT_EQ(items[2].MenuPath, std::vector<std::string>{"Edit"});
    ASSERT_EQ(description->toolButtons().size(), 1u);
    EXPECT_EQ(description->toolButtons()[0].Icon, "edit-undo");
    ASSERT_EQ(description->keys().size(), 2u);
    // The last flag is Ctrl and the first, as the next check shows, is Alt; 8 is the code for
    // Backspace. Its line says "UNDO", which still matches the process Undo.
    EXPECT_EQ(description->keys()[0].Chord, (TKeyChord{'Z', false, false, true}));
    EXPECT_EQ(description->keys()[1].Chord, (TKeyChord{8, true, false, false}));
}

TEST(ServerDescription, RejectsPresentationsItCannotUse)
{
    const std::string head = "[Server]\nName=X\n[Processes]\nUndo\n";
    // The head is valid by itself, so each refusal is due to the tail: a missing field, an empty
    // menu path or step, a process that is not listed, or a chord with two keys.
    for (const char* tail : {"[Menus]\nEdit|&Undo\n", "[Menus]\n|&Undo|Undo\n", "[Menus]\nEdit>|&Undo|Undo\n",
                             "[Menus]\nEdit|&Redo|Redo\n", "[ToolBar]\nUndo|Undo\n", "[ToolBar]\nRedo|Redo|x\n",
                             "[Keys]\nCtrl+Z\n", "[Keys]\nCtrl+Q+Z|Undo\n", "[Keys]\nCtrl+Y|Redo\n"}) {
        std::string error;
        EXPECT_FALSE(TServerDescription::parse(head + tail, error)) << tail;
        EXPECT_FALSE(error.empty());
    }
}

// The description the build writes beside the plug-in is one this host reads.
TEST(ServerDescription, ReadsTheBuiltDescription)
{
    // The environment has to name the build's output folder; without it the test fails instead of
    // being skipped.
    const char* binFolder = std::getenv("TE_BIN_DIR");
    ASSERT_TRUE(binFolder);
    std::string error;
    const auto description = TServerDescription::read(std::string(binFolder) + "/TextEdit.ins", error);
    ASSERT_TRUE(description) << error;
    EXPECT_EQ(description->processes().size(), 128u);
    // Compares parsed chords, not text, so the way the file spells a key does not matter. No
    // binding gives an empty string, which differs from every expected name.
    const auto processOfKey = [&description](const char* key) {
        for (const auto& binding : description->keys())
            if (binding.Chord == ParseKeyChord(key))
                return binding.Process;
        return std::string();
    };
    const std::pair<const char*, const char*> expected[] = {
        {"Ctrl+Z", "Undo"}, {"Ctrl+Y", "Redo"}, {"Ctrl+F", "Find"}, {"F3", "FindNext"}, {"Ctrl+G", "GotoLineNumber"},
        {"Ctrl+1", "JumpLocationMark1"}, {"Ctrl+Shift+0", "SetLocationMark10"}, {"Left", "MoveCursorLeft"},
    };
    for (const auto& [key, process] : expected)
        EXPECT_EQ(processOfKey(key), process) << key;
    // Only the first step of each path is compared, so an entry in a submenu counts for its top
    // menu.
    for (const char* menu : {"File", "Edit", "Search", "View", "Tools"})
        EXPECT_TRUE(std::any_of(description->menuItems().begin(), description->menuItems().end(),
                                [menu](const auto& item) { return item.MenuPath.front() == menu; }))
            << menu;
}

TEST(ServerDescription, MissingFileIsAnError)
{
    std::string error;
    EXPECT_FALSE(TServerDescription::read("/nonexistent/TextEdit.ins", error));
    // The message must name the path, so that the user can tell which file is missing.
    EXPECT_NE(error.find("/nonexistent/TextEdit.ins"), std::string::npos);
}

}  // namespace

namespace {

// Whatever bytes a description holds, reading it ends in an answer.
TEST(ServerDescription, SurvivesRandomText)
{
    // A fixed seed repeats the same texts on every run with the same library, so a failure can be
    // reproduced.
    std::mt19937 random(20261220);
    // Made of the format's own signs and letters, so that some texts get past the first checks,
    // plus a control character and a byte outside ASCII.
    const std::string alphabet = "[]=;\r\n ServerNameLibraryProcesses\t\x01\xff";
    // Both bounds are included, hence the size less one.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 200);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // The length is drawn once, before the loop; 0 leaves the text empty, which is a case as
        // well.
        for (int index = length(random); index > 0; --index)
            text += alphabet[pick(random)];
        std::string error;
        const auto description = TServerDescription::parse(text, error);
        // Success promises a name and failure a message; there is no third outcome.
        if (description)
            EXPECT_FALSE(description->name().empty());
        else
            EXPECT_FALSE(error.empty());
    }
}

}  // namespace
