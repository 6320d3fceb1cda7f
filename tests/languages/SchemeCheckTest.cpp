/*
 * Runs the built syntaxtool's check on every .syn file in the build's System/Languages folder and
 * expects exit code 0, showing the tool's output on failure.
 */
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

using testpaths::shellQuoted;

// Runs the command and answers its exit code; its output goes into `output`.
int RunCommand(const std::string& command, std::string& output)
{
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    const int status = pclose(pipe);
    // A process ended by a signal has no exit code; like a failed popen it answers -1, which can't
    // pass for the expected 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ShippedSchemeCheck, SyntaxToolFindsNoProblemInAnyShippedScheme)
{
    const fs::path tool = testpaths::binDir() / "syntaxtool";
    ASSERT_TRUE(fs::exists(tool));
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(testpaths::binDir() / "System" / "Languages")) {
        if (entry.path().extension() != ".syn")
            continue;
        std::string output;
        EXPECT_EQ(RunCommand(shellQuoted(tool.string()) + " check " + shellQuoted(entry.path().string()), output), 0)
            << entry.path() << "\n" << output;
        ++checked;
    }
    // Keeps an empty or half-filled folder from passing.
    EXPECT_GE(checked, 12);
}

}  // namespace
