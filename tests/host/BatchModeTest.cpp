// texthost's batch mode, end to end: the built host loads the built server
// from its installation folder.

#include "support/PdfPages.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testpaths::shellQuoted;

// What `timeout` answers for a run it had to end.
constexpr int TimedOut = 124;

struct TRunResult {
    // Stays -1 when the run did not end by exiting, for instance after a signal, so it cannot be
    // taken for a status of the host.
    int ExitStatus = -1;
    std::string Out;
    std::string Err;
};

// `environment` goes in front of the command ("env -u DISPLAY"). A run that
// waits for somebody is ended after a minute.
TRunResult runHostAt(const fs::path& host, const std::vector<std::string>& arguments,
                     const std::string& environment = {})
{
    // The two streams go to files in a folder made for this run, so they can be read back
    // separately.
    const auto folder = testpaths::freshDir("batch");
    // After 60 seconds timeout asks the run to end, and 10 seconds later it kills it. The
    // environment part is deliberately not quoted, as it is several words of the command line, and
    // it stands behind timeout so that the limit covers it too.
    std::string command = "timeout -k 10 60 " + environment + " " + shellQuoted(host.string());
    for (const auto& argument : arguments)
        command += " " + shellQuoted(argument);
    command += " >" + shellQuoted((folder / "out").string()) + " 2>" + shellQuoted((folder / "err").string());
    const int status = std::system(command.c_str());
    TRunResult result;
    // system answers a wait status and not an exit status, so the status has to be unpacked first.
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = testpaths::readFile(folder / "out");
    result.Err = testpaths::readFile(folder / "err");
    return result;
}

TRunResult runHost(const std::vector<std::string>& arguments, const std::string& environment = {})
{
    return runHostAt(testpaths::binDir() / "texthost", arguments, environment);
}

std::string example(const char* name)
{
    return (testpaths::sourceDir() / "examples" / name).string();
}

// The host, the server and the installation tree, copied where a run may
// change them.
fs::path copiedInstallation()
{
    // The server, its installation file and its folders are copied beside the program, so a run of
    // the copy works on them and not on the build's own.
    const fs::path folder = testpaths::freshDir("installation");
    for (const char* entry : {"texthost", "TextEdit.so", "TextEdit.ins", "System", "Help"})
        fs::copy(testpaths::binDir() / entry, folder / entry, fs::copy_options::recursive);
    return folder;
}

// Every file below the folder with its bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder)
{
    // The names are relative to the folder, so snapshots taken at different times compare
    // directly. A folder that does not exist gives the same empty map as an empty one, and empty
    // subfolders do not show.
    std::map<std::string, std::string> files;
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), folder).string()] = testpaths::readFile(entry.path());
    return files;
}

fs::path makeFifo(const fs::path& path)
{
    // Nobody writes into the pipe, so a program that opened it for reading in the usual way would
    // wait without end.
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
    return path;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A final newline adds no empty line: "a\nb\n" gives two entries.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(HostBatch, ListsEveryProcessOfTheServerWithItsState)
{
    const TRunResult result = runHost({"--list-processes"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const auto lines = linesOf(result.Out);
    // Has to stop the test on a mismatch, since front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(lines.size(), 128u);
    // As in the window's menus, no process of the server applies while no
    // document is open.
    EXPECT_EQ(lines.front(), "TextEdit:Clear enabled=no checked=no visible=yes");
    EXPECT_EQ(lines.back(), "TextEdit:WordWrap enabled=no checked=no visible=yes");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TextEdit:MoveCursorLeftOneWord enabled=no checked=no visible=yes"),
              lines.end());
}

TEST(HostBatch, UnknownProcessIsAnErrorWithStatusTwo)
{
    // Four ways to be unknown: a wrong process of a known server, a server that does not exist, a
    // name without a server, and a wrong process of the host itself.
    for (const char* name : {"TextEdit:NoSuchProcess", "Nobody:Copy", "Copy", "Client:Format"}) {
        const TRunResult result = runHost({"--run", name, "A=1"});
        // Status 2 stands for a command line that makes no sense, in contrast to 1 for a known
        // process that could not be run.
        EXPECT_EQ(result.ExitStatus, 2) << name;
        EXPECT_NE(result.Err.find("unknown process"), std::string::npos) << result.Err;
        EXPECT_NE(result.Err.find(name), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
}

// A batch run opens no document, and every process of the server acts on one.
TEST(HostBatch, AServerProcessWithoutADocumentIsNotRun)
{
    // The name in lower case must be recognised as well: it gets status 1 like the others, where
    // an unknown name would get 2.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--run", "TextEdit:Find", ""}, {"--run", "textedit:gotolinenumber", "NewLineNumber=3"},
          {"--run", "TextEdit:Copy"}}) {
        const TRunResult result = runHost(arguments);
        EXPECT_EQ(result.ExitStatus, 1) << arguments[1];
        EXPECT_NE(result.Err.find("none is open"), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "") << arguments[1];
    }
}

TEST(HostBatch, IsQuietWithoutARuntimeFolderNamed)
{
    const char* named = std::getenv("XDG_RUNTIME_DIR");
    // Copied into a string, because the pointer from getenv need not stay valid once the variable
    // is removed.
    const std::optional<std::string> saved = named ? std::optional<std::string>(named) : std::nullopt;
    // The host inherits this process's environment, so removing the variable here removes it for
    // the run. It is restored before the checks, for the tests that follow.
    unsetenv("XDG_RUNTIME_DIR");
    const TRunResult result = runHost({"--list-processes"});
    if (saved)
        setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(linesOf(result.Out).size(), 128u);
}

TEST(HostBatch, RunsTheHostsOwnProcesses)
{
    const TRunResult help = runHost({"--run", "Client:RunHelpTopic", "Topic=entity"});
    EXPECT_EQ(help.ExitStatus, 0) << help.Err;
    // With no help window in a batch run, the topic is reported on the error stream.
    EXPECT_NE(help.Err.find("help topic \"entity\""), std::string::npos) << help.Err;

    const TRunResult dialog = runHost({"--run", "Client:RunCommonDialog", "Dialog=FileOpenSave|Mode=0"});
    EXPECT_EQ(dialog.ExitStatus, 0) << dialog.Err;
    // The parameters come back on the output as they were given, with the result appended: False,
    // since nobody chose a file.
    EXPECT_EQ(dialog.Out, "Dialog=FileOpenSave|Mode=0|Result=False\n");
}

TEST(HostBatch, BadCommandLinesShowTheUsage)
{
    // In turn: no process named, an argument too many, an unknown option alone and after a file,
    // and the two picture options without their file.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--run"}, {"--list-processes", "extra"}, {"--bogus"}, {"a.vhd", "--bogus"},
          {"--screenshot"}, {"--screenshot-dialog", "Find"}}) {
        const TRunResult result = runHost(arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_NE(result.Err.find("usage: texthost"), std::string::npos) << result.Err;
    }
}

// After "--" every argument is a file, even one whose name begins with "--".
TEST(HostWindowed, ADoubleDashEndsTheOptions)
{
    const auto folder = testpaths::freshDir("double-dash");
    testpaths::writeFile(folder / "--odd.vhd", "entity odd is end;\n");
    // The run starts inside the folder, because a bare "--odd.vhd" can only be found from there.
    // The display variables are removed so that the case asking for a window fails in a known way
    // instead of opening one.
    const std::string inFolder = "env -C " + shellQuoted(folder.string()) + " -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY";
    const std::string picture = (folder / "window.png").string();
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        // May be empty where nothing particular is expected: searching for an empty text always
        // succeeds, so the check below then passes.
        std::string told;
    } cases[] = {
        {"picture", {"--screenshot", picture, "--", (folder / "--odd.vhd").string()}, 0, ""},
        {"picture of a file named like an option", {"--screenshot", picture, "--", "--odd.vhd"}, 0, ""},
        {"dialog picture", {"--screenshot-dialog", "Find", picture, "--", "--odd.vhd"}, 0, ""},
        {"print", {"--print-to-pdf", (folder / "odd.pdf").string(), "--", "--odd.vhd"}, 0, ""},
        // Past the options, the window is asked for: here there is no display.
        {"window", {"--", "--odd.vhd"}, 1, "no display"},
        {"option before the files", {"--bogus", "--", "--odd.vhd"}, 2, "unknown option --bogus"},
    };
    for (const auto& test : cases) {
        const TRunResult result = runHost(test.arguments, inFolder);
        EXPECT_EQ(result.ExitStatus, test.status) << test.name << ": " << result.Err;
        EXPECT_NE(result.Err.find(test.told), std::string::npos) << test.name << ": " << result.Err;
    }
    // A PNG file begins with one byte that is not text, followed by the letters PNG, hence the
    // offset of 1.
    EXPECT_EQ(testpaths::readFile(picture).substr(1, 3), "PNG");
    EXPECT_TRUE(fs::exists(folder / "odd.pdf"));
}

TEST(HostWindowed, WithoutADisplayTheWindowSaysHowToGetAPicture)
{
    const TRunResult result = runHost({(testpaths::sourceDir() / "examples/counter.vhd").string()},
                                      "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY");
    // Status 1, as the command line was in order and only the display was lacking. The message
    // must also name the option that works without one.
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_NE(result.Err.find("no display"), std::string::npos) << result.Err;
    EXPECT_NE(result.Err.find("--screenshot"), std::string::npos) << result.Err;
}

TEST(HostWindowed, ScreenshotsAreWrittenWithoutADisplay)
{
    const auto folder = testpaths::freshDir("pictures");
    const std::string picture = (folder / "window.png").string();
    // Without a platform or a display named, the host itself has to pick a way of drawing that
    // needs neither.
    const TRunResult window = runHost({"--screenshot", picture, (testpaths::sourceDir() / "examples/counter.vhd").string()},
                                      "env -u QT_QPA_PLATFORM -u DISPLAY");
    EXPECT_EQ(window.ExitStatus, 0) << window.Err;
    EXPECT_EQ(testpaths::readFile(picture).substr(1, 3), "PNG");

    const TRunResult unknown = runHost({"--screenshot-dialog", "Nonesuch", (folder / "d.png").string()});
    // A dialog name nobody knows is a fault of the command line and gives 2, while a picture that
    // cannot be written, below, gives 1.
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
    // The options are put in a configuration folder of the test's own and found through
    // XDG_CONFIG_HOME, so the settings of whoever runs the tests play no part.
    const auto config = testpaths::freshDir("print-config");
    testpaths::writeFile(config / "Quorel" / "TextEditQuillon.INI",
                         "[Text Preferences]\r\nPrintHeader=True\r\nPrintLineNumbers=True\r\nPrintSyntax=True\r\n"
                         "PrintInColour=True\r\nShowPrintProgress=False\r\n");
    const auto pdf = testpaths::freshDir("printed") / "counter.pdf";
    const TRunResult printed = runHost({"--print-to-pdf", pdf.string(), (testpaths::sourceDir() / "examples/counter.vhd").string()},
                                       "env -u DISPLAY XDG_CONFIG_HOME=" + shellQuoted(config.string()));
    ASSERT_EQ(printed.ExitStatus, 0) << printed.Err;
    // Drawn at 150 dots per inch, the scale the pixel distances below are reckoned in.
    const auto pages = RenderPdf(pdf, 150);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    // Splits the page into the bands of rows that carry ink, so a printed line of text counts as
    // one band.
    const auto rows = InkBands(page, 0, page.width());
    ASSERT_EQ(rows.size(), 2u + 52u);  // header, its rule, and a row for every line, empty ones numbered
    // The first line of the file, after the header and its rule. It is a comment and must show the
    // green of the syntax colours, while the header must stay without colour.
    const TInkBand comment = rows[2];
    const QRect commentRow(0, comment.top, page.width(), comment.bottom - comment.top + 1);
    EXPECT_TRUE(HasInkNear(page, commentRow, QColor(0, 128, 0)));
    EXPECT_FALSE(HasColouredInk(page, QRect(0, rows[0].top, page.width(), rows[0].bottom - rows[0].top + 1)));
    // The page number at the right end of the header.
    const auto right = InkBands(page, page.width() * 9 / 10, page.width());
    ASSERT_FALSE(right.empty());
    EXPECT_NEAR(right[0].top, rows[0].top, 2);
    // Half an inch of paper around everything printed, where the header's
    // page number reaches the right margin.
    const QRect inked = InkedArea(page);
    // 75 pixels at this resolution. The two or three pixels of tolerance below allow for the
    // rounding and smoothing of glyph edges.
    const int halfInch = 150 / 2;
    EXPECT_GE(inked.left(), halfInch - 2);
    EXPECT_GE(inked.top(), halfInch - 2);
    // The number of blank columns to the right of the last inked one, the page's columns being
    // counted from 0.
    EXPECT_NEAR(page.width() - 1 - inked.right(), halfInch, 3);

    const TRunResult missing = runHost({"--print-to-pdf", pdf.string(), "/no/such/file.vhd"});
    EXPECT_EQ(missing.ExitStatus, 1);
    EXPECT_NE(missing.Err.find("/no/such/file.vhd"), std::string::npos) << missing.Err;
}

TEST(HostPrintToPdf, APrintTheDiskCannotHoldFailsAndKeepsTheOldFile)
{
    const fs::path folder = testpaths::freshDir("full");
    const fs::path pdf = folder / "old.pdf";
    testpaths::writeFile(pdf, "an old print\n");
    // Past the size limit a write fails as on a full disk, instead of ending the host.
    signal(SIGXFSZ, SIG_IGN);
    // The limit of 8192 bytes per file is set by prlimit, which then starts the host. The ignored
    // signal set above is inherited through fork and exec, so the host sees a failed write where
    // it would otherwise be killed.
    const TRunResult result = runHost({"--print-to-pdf", pdf.string(), example("counter.vhd")}, "prlimit --fsize=8192 --");
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result.ExitStatus, 1) << result.Err;
    EXPECT_NE(result.Err.find("was not printed"), std::string::npos) << result.Err;
    // Compared with == inside EXPECT_TRUE, so a failure does not pour a whole PDF into the test's
    // output.
    EXPECT_TRUE(testpaths::readFile(pdf) == "an old print\n") << "the old print was replaced";
    // Exactly one entry, the old print itself: whatever the host wrote before it ran out of room
    // has been removed again.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";
}

// Taking a picture changes nothing on disk, though the dialogs on the way
// run as for a user and are closed again, and the host keeps no recent
// files of such a run.
TEST(HostWindowed, PicturesChangeNoFile)
{
    const fs::path installation = copiedInstallation();
    const fs::path data = testpaths::freshDir("picture-data");
    const fs::path config = testpaths::freshDir("picture-config");
    // Data and configuration both point into folders of this test, so a file written to either
    // place would be seen.
    const std::string environment = "env XDG_DATA_HOME=" + shellQuoted(data.string()) + " XDG_CONFIG_HOME=" + shellQuoted(config.string());
    const fs::path host = installation / "texthost";
    // The server writes its first settings once.
    runHostAt(host, {"--screenshot", (data.parent_path() / "first.png").string(), example("uart_tx.v")}, environment);
    // Taken after the first run, whose picture lies outside the watched folders. From here on any
    // difference is the work of a later run.
    const auto installed = contentsOf(installation / "System");
    const auto configured = contentsOf(config);
    // The empty name at the end stands for a picture of the window itself, without a dialog.
    for (const char* dialog : {"LanguageSetup", "Associations", "CodeTemplates", "SyntaxScheme", ""}) {
        // A new folder for each picture, so finding the file proves that this very run wrote it.
        const fs::path picture = testpaths::freshDir("pictures") / "dialog.png";
        const std::vector<std::string> arguments =
            *dialog ? std::vector<std::string>{"--screenshot-dialog", dialog, picture.string(), example("counter.vhd")}
                    : std::vector<std::string>{"--screenshot", picture.string(), example("counter.vhd")};
        const TRunResult result = runHostAt(host, arguments, environment);
        EXPECT_EQ(result.ExitStatus, 0) << dialog << ": " << result.Err;
        EXPECT_TRUE(fs::exists(picture)) << dialog;
        EXPECT_TRUE(contentsOf(installation / "System") == installed) << dialog;
        EXPECT_TRUE(contentsOf(data).empty()) << dialog;
        EXPECT_TRUE(contentsOf(config) == configured) << dialog;
    }
}

// A batch run has nobody to answer: what it would ask goes to the error
// stream, and the run ends with a failure instead of waiting.
TEST(HostBatch, NeverWaitsForAnAnswer)
{
    const fs::path folder = testpaths::freshDir("unanswered");
    const fs::path config = folder / "config";
    // A tab stop that is not a number, which makes the editor complain while it is loading its
    // settings.
    testpaths::writeFile(config / "Quorel" / "TextEditQuillon.INI", "[Text Preferences]\r\nTabStops=x\r\n");
    // Has the extension of a source file, so nothing in its name warns the host that reading it
    // could block.
    const std::string fifo = makeFifo(folder / "pipe.vhd").string();
    fs::create_directories(folder / "sources");
    const std::string picture = (folder / "window.png").string();
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string environment;
        std::string told;
    } cases[] = {
        {"print into a missing folder", {"--print-to-pdf", (folder / "missing/out.pdf").string(), example("counter.vhd")}, "",
         "does not exist"},
        {"tab stops the editor refuses", {"--screenshot", picture, example("counter.vhd")},
         "env XDG_CONFIG_HOME=" + shellQuoted(config.string()), "Invalid Tab Rack"},
        {"print a pipe", {"--print-to-pdf", (folder / "pipe.pdf").string(), fifo}, "", "not a regular file"},
        {"picture of a pipe", {"--screenshot", picture, fifo}, "", "not a regular file"},
        {"picture of a missing file", {"--screenshot", picture, (folder / "nothing.vhd").string()}, "", "does not exist"},
        {"picture of a folder", {"--screenshot", picture, (folder / "sources").string()}, "", "folder"},
    };
    for (const auto& test : cases) {
        const TRunResult result = runHost(test.arguments, test.environment);
        EXPECT_NE(result.ExitStatus, 0) << test.name;
        // Checked apart from the failure, because a run that hung and was ended by timeout also
        // has a status other than 0.
        EXPECT_NE(result.ExitStatus, TimedOut) << test.name;
        EXPECT_NE(result.Err.find(test.told), std::string::npos) << test.name << ": " << result.Err;
    }
}

// The PDF file may be new or a regular file it replaces, never the file
// printed nor anything else.
TEST(HostPrintToPdf, WritesOnlyANewOrARegularFile)
{
    const fs::path folder = testpaths::freshDir("targets");
    const fs::path input = folder / "counter.vhd";
    fs::copy_file(example("counter.vhd"), input);
    const std::string text = testpaths::readFile(input);
    // A second name for the same file. Comparing paths would not notice it, so the host has to
    // compare the files themselves, or it would overwrite its own input.
    fs::create_hard_link(input, folder / "linked.vhd");
    fs::create_directories(folder / "empty");
    makeFifo(folder / "pipe");
    testpaths::writeFile(folder / "old.pdf", "an old print\n");
    const struct {
        const char* target;
        std::string told;  // empty: printed
    } cases[] = {
        {"counter.vhd", "is the file to print"}, {"linked.vhd", "is the file to print"},
        {"empty", "is a folder"},                {"pipe", "not a regular file"},
        {"old.pdf", ""},
    };
    for (const auto& test : cases) {
        const fs::path target = folder / test.target;
        const TRunResult result = runHost({"--print-to-pdf", target.string(), input.string()});
        // Checked in every case, the successful one included: the input must keep its bytes
        // whatever the target was.
        EXPECT_TRUE(testpaths::readFile(input) == text) << test.target;
        if (test.told.empty()) {
            EXPECT_EQ(result.ExitStatus, 0) << test.target << ": " << result.Err;
            // The mark every PDF file starts with, showing that the old text was replaced by a
            // print.
            EXPECT_EQ(testpaths::readFile(target).substr(0, 5), "%PDF-") << test.target;
            continue;
        }
        EXPECT_EQ(result.ExitStatus, 1) << test.target;
        EXPECT_NE(result.Err.find(test.told), std::string::npos) << test.target << ": " << result.Err;
        EXPECT_NE(result.Err.find(target.string()), std::string::npos) << test.target << ": " << result.Err;
    }
    // The refused targets must also still be what they were, and not have been replaced by a
    // regular file.
    EXPECT_TRUE(fs::is_directory(folder / "empty"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
}

}  // namespace
