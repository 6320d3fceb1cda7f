#include "host/ServerDescription.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(ServerDescription, ReadsNameLibraryAndProcessesInOrder)
{
    std::string error;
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
    EXPECT_EQ(description->findProcess("movecursorleft"), "MoveCursorLeft");
    EXPECT_FALSE(description->findProcess("MoveCursor"));
}

TEST(ServerDescription, RejectsWhatItDoesNotUnderstand)
{
    for (const char* text : {"[Processes]\nClear\n", "[Server]\nName=X\n[Processes]\nA=B\n",
                             "[Server]\nName=X\n[Menus]\nFile\n", "Name=X\n"}) {
        std::string error;
        EXPECT_FALSE(TServerDescription::parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ServerDescription, MissingFileIsAnError)
{
    std::string error;
    EXPECT_FALSE(TServerDescription::read("/nonexistent/TextEdit.ins", error));
    EXPECT_NE(error.find("/nonexistent/TextEdit.ins"), std::string::npos);
}

}  // namespace

namespace {

// Whatever bytes a description holds, reading it ends in an answer.
TEST(ServerDescription, SurvivesRandomText)
{
    std::mt19937 random(20261220);
    const std::string alphabet = "[]=;\r\n ServerNameLibraryProcesses\t\x01\xff";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 200);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int index = length(random); index > 0; --index)
            text += alphabet[pick(random)];
        std::string error;
        const auto description = TServerDescription::parse(text, error);
        if (description)
            EXPECT_FALSE(description->name().empty());
        else
            EXPECT_FALSE(error.empty());
    }
}

}  // namespace
