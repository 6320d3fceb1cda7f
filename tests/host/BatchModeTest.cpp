// texthost's batch mode, end to end: the built host loads the built server
// from its installation folder.

#include "support/PdfPages.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TRunResult {
    int ExitStatus = -1;
    std::string Out;
    std::string Err;
};

std::string quoted(const std::string& argument)
{
    std::string result = "'";
    for (const char c : argument)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// `environment` goes in front of the command ("env -u DISPLAY").
TRunResult runHost(const std::vector<std::string>& arguments, const std::string& environment = {})
{
    const auto folder = testpaths::freshDir("batch");
    std::string command = environment + " " + quoted((testpaths::binDir() / "texthost").string());
    for (const auto& argument : arguments)
        command += " " + quoted(argument);
    command += " >" + quoted((folder / "out").string()) + " 2>" + quoted((folder / "err").string());
    const int status = std::system(command.c_str());
    TRunResult result;
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = testpaths::readFile(folder / "out");
    result.Err = testpaths::readFile(folder / "err");
    return result;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(HostBatch, ListsEveryProcessOfTheServerWithItsState)
{
    const TRunResult result = runHost({"--list-processes"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const auto lines = linesOf(result.Out);
    ASSERT_EQ(lines.size(), 128u);
    EXPECT_EQ(lines.front(), "TextEdit:Clear enabled=yes checked=no visible=yes");
    EXPECT_EQ(lines.back(), "TextEdit:WordWrap enabled=yes checked=no visible=yes");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TextEdit:MoveCursorLeftOneWord enabled=yes checked=no visible=yes"),
              lines.end());
}

TEST(HostBatch, UnknownProcessIsAnErrorWithStatusTwo)
{
    for (const char* name : {"TextEdit:NoSuchProcess", "Nobody:Copy", "Copy", "Client:Format"}) {
        const TRunResult result = runHost({"--run", name, "A=1"});
        EXPECT_EQ(result.ExitStatus, 2) << name;
        EXPECT_NE(result.Err.find("unknown process"), std::string::npos) << result.Err;
        EXPECT_NE(result.Err.find(name), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
}

TEST(HostBatch, RunsAServerProcessAndPrintsTheBuffer)
{
    // No document is open, so the process leaves the buffer as it was.
    const TRunResult result = runHost({"--run", "textedit:gotolinenumber", "NewLineNumber=3"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out, "NewLineNumber=3\n");
}

TEST(HostBatch, IsQuietWithoutARuntimeFolderNamed)
{
    const char* named = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> saved = named ? std::optional<std::string>(named) : std::nullopt;
    unsetenv("XDG_RUNTIME_DIR");
    const TRunResult result = runHost({"--run", "TextEdit:Copy"});
    if (saved)
        setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, "\n");
}

TEST(HostBatch, RunsTheHostsOwnProcesses)
{
    const TRunResult help = runHost({"--run", "Client:RunHelpTopic", "Topic=entity"});
    EXPECT_EQ(help.ExitStatus, 0) << help.Err;
    EXPECT_NE(help.Err.find("help topic \"entity\""), std::string::npos) << help.Err;

    const TRunResult dialog = runHost({"--run", "Client:RunCommonDialog", "Dialog=FileOpenSave|Mode=0"});
    EXPECT_EQ(dialog.ExitStatus, 0) << dialog.Err;
    EXPECT_EQ(dialog.Out, "Dialog=FileOpenSave|Mode=0|Result=False\n");
}

TEST(HostBatch, BadCommandLinesShowTheUsage)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--run"}, {"--list-processes", "extra"}, {"--bogus"}, {"a.vhd", "--bogus"},
          {"--screenshot"}, {"--screenshot-dialog", "Find"}}) {
        const TRunResult result = runHost(arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_NE(result.Err.find("usage: texthost"), std::string::npos) << result.Err;
    }
}

TEST(HostWindowed, WithoutADisplayTheWindowSaysHowToGetAPicture)
{
    const TRunResult result = runHost({(testpaths::sourceDir() / "examples/counter.vhd").string()},
                                      "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_NE(result.Err.find("no display"), std::string::npos) << result.Err;
    EXPECT_NE(result.Err.find("--screenshot"), std::string::npos) << result.Err;
}

TEST(HostWindowed, ScreenshotsAreWrittenWithoutADisplay)
{
    const auto folder = testpaths::freshDir("pictures");
    const std::string picture = (folder / "window.png").string();
    const TRunResult window = runHost({"--screenshot", picture, (testpaths::sourceDir() / "examples/counter.vhd").string()},
                                      "env -u QT_QPA_PLATFORM -u DISPLAY");
    EXPECT_EQ(window.ExitStatus, 0) << window.Err;
    EXPECT_EQ(testpaths::readFile(picture).substr(1, 3), "PNG");

    const TRunResult unknown = runHost({"--screenshot-dialog", "Nonesuch", (folder / "d.png").string()});
    EXPECT_EQ(unknown.ExitStatus, 2);
    EXPECT_NE(unknown.Err.find("Nonesuch"), std::string::npos) << unknown.Err;

    const TRunResult unwritable = runHost({"--screenshot", (folder / "missing/w.png").string()});
    EXPECT_EQ(unwritable.ExitStatus, 1);
    EXPECT_NE(unwritable.Err.find("cannot write"), std::string::npos) << unwritable.Err;
}

// The saved print options decide what is printed: here header, line
// numbers and syntax colours, on one page for the 52 lines of the file.
TEST(HostPrintToPdf, PrintsAFileWithTheSavedPrintOptions)
{
    const auto config = testpaths::freshDir("print-config");
    testpaths::writeFile(config / "Quorel" / "TextEditQuillon.INI",
                         "[Text Preferences]\r\nPrintHeader=True\r\nPrintLineNumbers=True\r\nPrintSyntax=True\r\n"
                         "PrintInColour=True\r\nShowPrintProgress=False\r\n");
    const auto pdf = testpaths::freshDir("printed") / "counter.pdf";
    const TRunResult printed = runHost({"--print-to-pdf", pdf.string(), (testpaths::sourceDir() / "examples/counter.vhd").string()},
                                       "env -u DISPLAY XDG_CONFIG_HOME=" + quoted(config.string()));
    ASSERT_EQ(printed.ExitStatus, 0) << printed.Err;
    const auto pages = RenderPdf(pdf, 150);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    const auto rows = InkBands(page, 0, page.width());
    ASSERT_EQ(rows.size(), 2u + 52u);  // header, its rule, and a row for every line, empty ones numbered
    const TInkBand comment = rows[2];
    const QRect commentRow(0, comment.top, page.width(), comment.bottom - comment.top + 1);
    EXPECT_TRUE(HasInkNear(page, commentRow, QColor(0, 128, 0)));
    EXPECT_FALSE(HasColouredInk(page, QRect(0, rows[0].top, page.width(), rows[0].bottom - rows[0].top + 1)));
    // The page number at the right end of the header.
    const auto right = InkBands(page, page.width() * 9 / 10, page.width());
    ASSERT_FALSE(right.empty());
    EXPECT_NEAR(right[0].top, rows[0].top, 2);

    const TRunResult missing = runHost({"--print-to-pdf", pdf.string(), "/no/such/file.vhd"});
    EXPECT_EQ(missing.ExitStatus, 1);
    EXPECT_NE(missing.Err.find("/no/such/file.vhd"), std::string::npos) << missing.Err;
}

}  // namespace
