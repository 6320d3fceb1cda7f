// texthost on a real X server with real input events: a person opens a
// file, types, saves with Ctrl+S and quits; the bytes on disk show it.

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

using testpaths::shellQuoted;

TEST(HostEndToEnd, TypedTextIsSavedWithCtrlS)
{
    const auto folder = testpaths::freshDir("end-to-end");
    const auto file = folder / "counter.vhd";
    const std::string original = testpaths::readFile(testpaths::sourceDir() / "examples/counter.vhd");
    testpaths::writeFile(file, original);
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' "
                              + shellQuoted((testpaths::sourceDir() / "tests/host/type_and_save.sh").string()) + " "
                              + shellQuoted((testpaths::binDir() / "texthost").string()) + " " + shellQuoted(file.string())
                              + " " + shellQuoted("typed by a person ") + " >" + shellQuoted((folder / "log").string())
                              + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testpaths::readFile(folder / "log");
    EXPECT_EQ(testpaths::readFile(file), "typed by a person " + original);
}

}  // namespace
