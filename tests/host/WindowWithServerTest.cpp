// The host's window around the built TextEdit.so: documents the server opens
// by itself show in tabs like those the user opens.

#include "host/HostDocumentPage.h"
#include "host/HostWindow.h"
#include "host/ModalWatch.h"
#include "support/LoadedServerTest.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Stands in for the user's answers, so no question can stop a run. Changed documents are answered
// with No, and error texts are collected for the tests to check at their end.
class TRecordedQuestions final : public THostQuestions {
public:
    std::vector<std::string> errors;

    TAnswer askToSaveChanges(const std::string&) override { return TAnswer::No; }
    void showError(const std::string& text) override { errors.push_back(text); }
};

// Puts a host window on top of the session the base fixture loads. The window is handed the
// session's client, its descriptions and the question object, so it is built after them and
// dropped before them.
class WindowWithServer : public LoadedServerTest {
protected:
    void SetUp() override
    {
        LoadedServerTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the session is used.
        if (!HasFatalFailure())
            window = std::make_unique<THostWindow>(session.client(), session.descriptions(), questions);
    }
    void TearDown() override { window.reset(); }

    // Finds a menu entry by the text before the tab character, since a shortcut may follow it. The
    // caption must include the ampersand of the mnemonic, as in "&Insert Mode". Gives null when no
    // entry matches.
    QAction* action(const QString& menu, const QString& caption) const
    {
        for (QAction* entry : window->menu(menu)->actions())
            if (entry->text().section('\t', 0, 0) == caption)
                return entry;
        return nullptr;
    }
    // The check mark is brought up to date only by the refresh, which covers the View menu alone,
    // so the entry has to come from that menu.
    bool checkedAfterRefresh(QAction* entry) const
    {
        window->refreshStates(window->menu("View"));
        return entry->isChecked();
    }

    TRecordedQuestions questions;
    std::unique_ptr<THostWindow> window;
};

// The list file holds nothing but a file name on its first line, so the caret of the freshly
// opened document already stands on it.
TEST_F(WindowWithServer, AFileOpenedAtTheCursorGetsItsTab)
{
    const auto refs = folder / "refs.txt", module = folder / "uart_tx.v";
    testpaths::writeFile(refs, "uart_tx.v\n");
    testpaths::writeFile(module, "module uart_tx;\nendmodule\n");
    ASSERT_TRUE(window->openFile(refs.string()));
    // The first run opens the module in a second tab. The second run must find that tab again, so
    // the count stays at 2 instead of growing to 3.
    for (int run = 0; run < 2; ++run) {
        window->runProcess("TextEdit:OpenDocumentUnderCursor");
        ASSERT_EQ(window->documentCount(), 2);
        EXPECT_EQ(window->currentPage()->fileName(), module.string());
        // The server's current view and the page in front must be the same object, otherwise later
        // processes would work on another document than the one the user sees.
        EXPECT_EQ(TInterfacePtr<IServerDocumentView>::adopt(session.client().GetCurrentView()).get(),
                  window->currentPage()->mainView());
        // Back on the list: the name opens the tab that is there already.
        window->openFile(refs.string());
    }
    EXPECT_TRUE(questions.errors.empty());
}

// Where a print goes is the user's choice: a caller of "PrintDocument"
// names no file, the PDF file entry asks for one.
TEST_F(WindowWithServer, PrintingWritesNoFileTheCallerNames)
{
    const auto notes = folder / "notes.txt";
    testpaths::writeFile(notes, "keep me\n");
    ASSERT_TRUE(window->openFile(notes.string()));
    std::ostringstream shown;
    TUnattendedModals modals(shown);
    // The parameter names the very document that is open, so a print that obeyed it would
    // overwrite "keep me".
    window->runProcess("TextEdit:PrintDocument", "PdfFile=" + notes.string());
    EXPECT_TRUE(testpaths::readFile(notes) == "keep me\n");
    // Exactly one dialog has to come up, which shows that the user was asked. The collected text
    // explains a failure.
    EXPECT_EQ(modals.closed(), 1) << shown.str();
}

// Looks in the page that is in front at the moment of the call, so a pointer got before a tab
// change still belongs to the old page. Gives null when the page has no such control.
template <class Control>
Control* panelControl(THostWindow& window, const char* name)
{
    return window.currentPage()->findChild<Control*>(name);
}

// Searched with "All Text Docs", a word is found in every open document,
// each entry naming its file; a chosen entry brings its document to the
// front, whose panel goes on with the same list.
TEST_F(WindowWithServer, AllTextDocsSearchesEveryOpenDocument)
{
    // The word stands once in each file. "counter" in the first line of counter.vhd must not
    // count, which is what the whole-word box is for.
    const std::pair<const char*, const char*> files[] = {
        {"counter.vhd", "entity counter is\n  signal count : integer;\nend;\n"},
        {"top.v", "module top;\n\n\twire count;\nendmodule\n"},
        {"main.c", "int count = 0;\n"},
    };
    for (const auto& [name, text] : files) {
        testpaths::writeFile(folder / name, text);
        ASSERT_TRUE(window->openFile((folder / name).string()));
    }
    // Opening a file that is already open brings its tab to the front, so the search starts from
    // counter.vhd and not from main.c, the last one opened.
    ASSERT_TRUE(window->openFile((folder / "counter.vhd").string()));
    QApplication::processEvents();  // each panel learns its view once its document is open

    // Sets every option anew, presses the button and returns each row as "entry|tooltip", so that
    // one comparison covers both texts.
    const auto search = [this](bool allDocuments) {
        panelControl<QCheckBox>(*window, "chkDoAllTextDocument")->setChecked(allDocuments);
        panelControl<QCheckBox>(*window, "chkWholeWord")->setChecked(true);
        panelControl<QLineEdit>(*window, "ebSearchText")->setText("count");
        panelControl<QPushButton>(*window, "butSearch")->click();
        QStringList entries;
        auto* found = panelControl<QListWidget>(*window, "lbFoundInstanceList");
        for (int row = 0; row < found->count(); ++row)
            entries << found->item(row)->text() + "|" + found->item(row)->toolTip();
        return entries;
    };
    EXPECT_EQ(search(false), QStringList{"0002:counter.vhd|signal count : integer;"});
    // An entry is the one-based line in four digits and the file name; the tooltip is the line
    // without its leading blanks. The tab before "wire count;" in top.v is therefore gone.
    const QStringList all{"0002:counter.vhd|signal count : integer;", "0003:top.v|wire count;",
                          "0001:main.c|int count = 0;"};
    // The jumps below take their row numbers from this expected list, so a different result has to
    // end the test here.
    ASSERT_EQ(search(true), all);

    // Visits each document and then top.v a second time, so that a panel that has already been in
    // front is also checked. The caret lands in column 1, not on the word.
    const std::pair<const char*, const char*> jumps[] = {
        {"top.v", "3: 1"}, {"main.c", "1: 1"}, {"counter.vhd", "2: 1"}, {"top.v", "3: 1"}};
    for (const auto& [file, caret] : jumps) {
        // Derives the row from the file name: "top.v" matches the entry ending in ":top.v", which
        // is row 1.
        const int row = static_cast<int>(std::find_if(all.begin(), all.end(), [file](const QString& entry) {
                                             return entry.section('|', 0, 0).endsWith(QString(":") + file);
                                         }) - all.begin());
        panelControl<QListWidget>(*window, "lbFoundInstanceList")->setCurrentRow(row);
        panelControl<QPushButton>(*window, "butGoto")->click();
        EXPECT_EQ(window->currentPage()->fileName(), (folder / file).string());
        EXPECT_EQ(window->statusPanelText(1), caret);
        // The jump has changed the page, so the list must be fetched again. This one belongs to
        // the target's panel and has to show the same entries and selected row.
        auto* found = panelControl<QListWidget>(*window, "lbFoundInstanceList");
        ASSERT_EQ(found->count(), all.size()) << file;
        EXPECT_EQ(found->currentRow(), row);
        EXPECT_TRUE(panelControl<QCheckBox>(*window, "chkDoAllTextDocument")->isChecked());
    }
    EXPECT_TRUE(questions.errors.empty());
}

// One process call, named without the "TextEdit:" prefix that run() puts in front.
struct TJumpStep {
    const char* process;
    const char* parameters;
};

// The steps in "before" set up the caret, the search text and the scroll position. Only the effect
// of "jump" is judged.
struct TJumpCase {
    const char* name;
    std::vector<TJumpStep> before;
    TJumpStep jump;
    int target;  // the zero-based line the caret lands on
    bool centred;
};

class Jumps : public WindowWithServer, public testing::WithParamInterface<TJumpCase> {
protected:
    // The vertical scroll bar of the current page's editor, whose value is the zero-based line at
    // the top. Null when the page has no such editor.
    QScrollBar* rows() const
    {
        auto* text = window->currentPage()->findChild<QWidget*>("TextWindow");
        auto* editor = text ? text->findChild<QAbstractScrollArea*>() : nullptr;
        return editor ? editor->verticalScrollBar() : nullptr;
    }
    void run(const TJumpStep& step) { window->runProcess(std::string("TextEdit:") + step.process, step.parameters); }
};

// A far target comes to the window's middle, with the text around it in
// view; a target already in view leaves the window where it was.
TEST_P(Jumps, AFarTargetComesToTheMiddle)
{
    std::string text;
    for (int line = 0; line < 300; ++line)
        text += line == 200 || line == 210 ? "u1 here\n" : "line " + std::to_string(line) + "\n";
    const auto file = folder / "jumps.vhd";
    testpaths::writeFile(file, text);
    ASSERT_TRUE(window->openFile(file.string()));
    window->show();
    QScrollBar* top = rows();
    ASSERT_TRUE(top);
    const int shown = top->pageStep();
    ASSERT_GT(shown, 10);
    for (const TJumpStep& step : GetParam().before)
        run(step);
    // Read after the preparing steps, because they may scroll too.
    const int topBefore = top->value();
    run(GetParam().jump);
    // The status panel counts from one, as in "151: 1" for target 150.
    EXPECT_EQ(window->statusPanelText(1).section(':', 0, 0).toInt(), GetParam().target + 1);
    // With 40 rows in view, target 150 gives a top line of 150 - 20 = 130. The halving rounds down
    // for an odd number of rows.
    EXPECT_EQ(top->value(), GetParam().centred ? GetParam().target - shown / 2 : topBefore);
}

INSTANTIATE_TEST_SUITE_P(
    GoToLineAndFindNext, Jumps,
    testing::Values(TJumpCase{"NearLineKeepsTheWindow", {}, {"GotoLineNumber", "NewLineNumber=5"}, 5, false},
                    TJumpCase{"FarLineBelow", {}, {"GotoLineNumber", "NewLineNumber=150"}, 150, true},
                    TJumpCase{"FarLineAbove",
                              {{"GotoLineNumber", "NewLineNumber=250"}},
                              {"GotoLineNumber", "NewLineNumber=100"},
                              100,
                              true},
                    TJumpCase{"FoundFarBelow", {{"CrossProbeNotify", "Kind=Part|Id=u1:5"}}, {"FindNext", ""}, 200, true},
                    TJumpCase{"FoundInView",
                              {{"GotoLineNumber", "NewLineNumber=205"}, {"CrossProbeNotify", "Kind=Part|Id=u1:5"}},
                              {"FindNext", ""},
                              200,
                              false},
                    TJumpCase{"NextFoundInView",
                              {{"CrossProbeNotify", "Kind=Part|Id=u1:5"}, {"FindNext", ""}},
                              {"FindNext", ""},
                              210,
                              false}),
    [](const testing::TestParamInfo<TJumpCase>& info) { return std::string(info.param.name); });

// A file name and the language the status bar must show for it.
struct TLanguageCase {
    const char* file;
    const char* language;
};

class StatusBar : public WindowWithServer, public testing::WithParamInterface<TLanguageCase> {};

// Each document shows its language beside the caret's place and the mode,
// from the moment it opens and again when its tab comes back.
TEST_P(StatusBar, ShowsTheLanguageTheCaretAndTheMode)
{
    // The second document is Verilog, a language none of the cases expects, so a panel that is not
    // updated on a tab change is noticed.
    const auto other = folder / "other.v", file = folder / GetParam().file;
    testpaths::writeFile(other, "module m;\nendmodule\n");
    testpaths::writeFile(file, "first\nsecond\n");
    ASSERT_TRUE(window->openFile(other.string()));
    ASSERT_TRUE(window->openFile(file.string()));
    EXPECT_EQ(window->statusPanelText(4), GetParam().language);
    EXPECT_EQ(window->statusPanelText(1), "1: 1");
    EXPECT_EQ(window->statusPanelText(2), "Insert");
    window->runProcess("TextEdit:ToggleInsertMode");
    EXPECT_EQ(window->statusPanelText(2), "Overwrite");
    // Switches back to Insert, so the test leaves the mode as it found it.
    window->runProcess("TextEdit:ToggleInsertMode");
    ASSERT_TRUE(window->openFile(other.string()));
    EXPECT_EQ(window->statusPanelText(4), "Verilog");
    ASSERT_TRUE(window->openFile(file.string()));
    EXPECT_EQ(window->statusPanelText(4), GetParam().language);
}

// "main.C" checks that the case of the extension does not matter, and "data.xyz" that an unknown
// extension still gets a text of its own.
INSTANTIATE_TEST_SUITE_P(Languages, StatusBar,
                         testing::Values(TLanguageCase{"counter.vhd", "VHDL"}, TLanguageCase{"main.C", "C"},
                                         TLanguageCase{"notes.txt", "Plain Text"},
                                         TLanguageCase{"data.xyz", "No language"}));

// Here the process carries its full name, unlike in TJumpStep, and the caption is written as
// action() expects it.
struct TToggleCase {
    const char* caption;
    const char* process;
};

class ModeToggles : public WindowWithServer, public testing::WithParamInterface<TToggleCase> {};

// The View menu's modes show the state every window works in, and follow
// each toggle, by menu or by key.
TEST_P(ModeToggles, TheMenuEntryShowsTheModeInEffect)
{
    const auto file = folder / "counter.vhd";
    testpaths::writeFile(file, "entity counter is\nend;\n");
    ASSERT_TRUE(window->openFile(file.string()));
    QAction* entry = action("View", GetParam().caption);
    ASSERT_TRUE(entry);
    const bool before = checkedAfterRefresh(entry);
    EXPECT_TRUE(before) << "on by default";
    window->runProcess(GetParam().process);
    EXPECT_EQ(checkedAfterRefresh(entry), !before);
    // The first change came from the process, this one comes through the menu entry. Two toggles
    // must lead back to the starting state.
    entry->trigger();
    EXPECT_EQ(checkedAfterRefresh(entry), before);
}

INSTANTIATE_TEST_SUITE_P(View, ModeToggles,
                         testing::Values(TToggleCase{"&Insert Mode", "TextEdit:ToggleInsertMode"},
                                         TToggleCase{"&Auto Indent", "TextEdit:ToggleAutoIndent"}));

}  // namespace
