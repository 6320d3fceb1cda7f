// The host's window around a server built on the framework: menus, tool bar
// and keys from the description, states from the launcher, documents that
// ask before they go, files that cannot be opened, status panels, pictures.

#include "FakeEditorServer.h"
#include "host/HostDocumentPage.h"
#include "host/HostHelpWindow.h"
#include "host/HostScreenshot.h"
#include "host/HostSession.h"
#include "host/HostWindow.h"
#include "host/HostWindowDialogs.h"
#include "host/ScreenshotDialogs.h"
#include "framework/TextUtilities.h"
#include "platform/vcl/qt/QtColors.h"
#include "support/TestPaths.h"

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QSplitterHandle>
#include <QStatusTipEvent>
#include <QToolBar>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Plays the user. Tests set answers and file names in advance, and the class records the
// questions, errors, file requests and help topics it receives. Both interfaces are served by one
// object, so the fixture passes the same instance to the client and to the window.
class TScriptedAnswers final : public THostDialogs, public THostQuestions {
public:
    std::deque<TAnswer> answers;
    std::vector<std::string> asked;
    std::vector<std::string> errors;
    std::optional<std::string> nextFile;
    std::vector<std::string> helpTopics;

    TAnswer askToSaveChanges(const std::string& documentName) override
    {
        asked.push_back(documentName);
        // Answers are used up front to back, one per question. An empty queue means Cancel, the
        // answer that keeps a changed document open.
        const TAnswer answer = answers.empty() ? TAnswer::Cancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    void showError(const std::string& text) override { errors.push_back(text); }
    std::optional<std::string> chooseFile(const TFileRequest& request) override
    {
        fileRequests.push_back(request);
        // The exchange hands the name out once and leaves nothing behind, so the next dialog
        // without a new name counts as cancelled.
        return std::exchange(nextFile, std::nullopt);
    }
    std::vector<TFileRequest> fileRequests;
    std::vector<std::string> chooseFilesToOpen(const TFileRequest& request) override
    {
        openRequests.push_back(request);
        return std::exchange(nextFilesToOpen, {});
    }
    std::vector<std::string> nextFilesToOpen;
    std::vector<TFileRequest> openRequests;
    std::optional<uint32_t> chooseColor(uint32_t) override { return std::nullopt; }
    void showHelpTopic(const std::string& topic) override { helpTopics.push_back(topic); }
};

// Puts a client, one fake server module and a window together in the test's own process. The
// module is added to the client, its description is parsed and its keys are bound, and the window
// is built last from the client and the descriptions. Each test gets its own set.
class HostWindow : public testing::Test {
protected:
    HostWindow()
    {
        client.addModule(module.get(), "Fake.so");
        std::string error;
        descriptions.push_back(*TServerDescription::parse(TFakeEditorModule::Description, error));
        BindServerKeys(client.guiManager(), descriptions.back());
        window = std::make_unique<THostWindow>(client, descriptions, answers);
    }
    ~HostWindow() override
    {
        // The window goes first because its pages show views that belong to the module's
        // documents. Only then is the module removed, and the other members follow in reverse
        // order of declaration.
        window.reset();
        client.removeModule(module.get());
    }

    // Writes the file again on every call, so a name used twice in a test starts from the given
    // bytes and not from what an earlier save left.
    fs::path file(const std::string& name, const std::string& bytes = "first line\n")
    {
        const fs::path path = folder / name;
        testpaths::writeFile(path, bytes);
        return path;
    }
    // Needs an open document, because the current page is used without a test for null.
    TFakeEditorDocument* current() const
    {
        return TFakeEditorModule::documentOf(window->currentPage()->mainView());
    }
    // Compares only the part of the entry's text before the tab, where the key is appended:
    // "&Undo\tCtrl+Z" is found as "&Undo". The ampersand belongs to the caption. The menu must
    // exist; an unknown caption gives null.
    QAction* action(const QString& menu, const QString& caption) const
    {
        for (QAction* entry : window->menu(menu)->actions())
            if (entry->text().section('\t', 0, 0) == caption)
                return entry;
        return nullptr;
    }
    void press(int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        // Delivers the event directly and synchronously, whichever widget has the focus, so its
        // immediate effects can be checked on the next line.
        QApplication::sendEvent(window.get(), &event);
    }

    fs::path folder = testpaths::freshDir("window");
    // The order of these members matters: the client is constructed with answers and the module
    // with the client, so each must be declared after what it refers to.
    TScriptedAnswers answers;
    THostClient client{answers};
    TInterfacePtr<TFakeEditorModule> module = TInterfacePtr<TFakeEditorModule>::share(new TFakeEditorModule(&client));
    std::vector<TServerDescription> descriptions;
    std::unique_ptr<THostWindow> window;
};

TEST_F(HostWindow, MenusAndToolBarComeFromTheDescription)
{
    ASSERT_TRUE(window->menu("File") && window->menu("Edit") && window->menu("View>Word Wrap"));
    // The key after the tab shows that the bindings made from the description also reach the menu
    // texts.
    EXPECT_EQ(action("Edit", "&Undo")->text(), "&Undo\tCtrl+Z");
    EXPECT_EQ(action("Search", "&Go to Line")->text(), "&Go to Line\tCtrl+G");
    EXPECT_EQ(action("File", "&Save")->text(), "&Save\tCtrl+S");
    EXPECT_TRUE(action("File", "E&xit"));
    EXPECT_EQ(window->menu("View>Word Wrap")->actions().size(), 2);
    QStringList tools;
    for (QAction* tool : window->toolBar()->actions())
        if (!tool->isSeparator())
            tools << tool->text();
    EXPECT_EQ(tools, (QStringList{"New", "Open", "Save", "Undo"}));
}

TEST_F(HostWindow, EntriesFollowTheStatesTheLauncherAnswers)
{
    ASSERT_TRUE(window->openFile(file("a.vhd").string()));
    QAction* undo = action("Edit", "&Undo");
    // No menu is opened here, so the test asks for the states by hand before it checks them. Undo
    // is off right after loading and on once text has been typed.
    window->refreshStates(window->menu("Edit"));
    EXPECT_FALSE(undo->isEnabled());
    current()->editor->insertPlainText("typed");
    window->refreshStates(window->menu("Edit"));
    EXPECT_TRUE(undo->isEnabled());

    window->runProcess("Fake:WordWrap", "Limit=Window");
    window->refreshStates(window->menu("View>Word Wrap"));
    EXPECT_TRUE(action("View>Word Wrap", "&Window")->isChecked());
    EXPECT_FALSE(action("View>Word Wrap", "&None")->isChecked());
    action("View>Word Wrap", "&None")->trigger();
    // The check mark must move and not merely be added: None gains it and Window loses it in the
    // same refresh.
    window->refreshStates(window->menu("View>Word Wrap"));
    EXPECT_TRUE(action("View>Word Wrap", "&None")->isChecked());
    EXPECT_FALSE(action("View>Word Wrap", "&Window")->isChecked());
}

// A keystroke sets several status texts; the tool bar asks for its states
// once for all of them, when the event loop turns.
TEST_F(HostWindow, StatusTextsOfOneTurnRefreshTheToolBarOnce)
{
    ASSERT_TRUE(window->openFile(file("a.vhd").string()));
    QAction* save = nullptr;
    for (QAction* tool : window->toolBar()->actions())
        if (tool->text() == "Save")
            save = tool;
    ASSERT_TRUE(save);
    // The client keeps the state callback beyond this test body and may call it while the fixture
    // is torn down, so the counter and the flag are shared with the callback instead of being
    // captured by reference.
    auto asked = std::make_shared<int>(0);
    auto enabled = std::make_shared<bool>(false);
    // Takes the place of the Save command's state: the action does nothing, and the second
    // callback counts how often it is asked and answers with the flag.
    client.registerHostCommand("FileSave", [] {}, [asked, enabled] {
        ++*asked;
        return THostClient::TCommandState{*enabled};
    });
    // Opening the file may have queued a refresh. It has to run before the counter is reset, or it
    // would be counted with the texts below.
    QApplication::processEvents();
    *asked = 0;
    *enabled = true;
    for (const char* text : {"1: 2", "Modified", "1: 3"})
        client.guiManager().SetStatusText(1, text);
    // The text itself changes at once and the last one wins, but no state has been asked for yet.
    // Three texts then lead to one question when the events are processed.
    EXPECT_EQ(window->statusPanelText(1), "1: 3");
    EXPECT_EQ(*asked, 0);
    QApplication::processEvents();
    EXPECT_EQ(*asked, 1);
    EXPECT_TRUE(save->isEnabled());
}

// No process shows line numbers: the host writes the preferences file and
// tells the servers, as a module of its own, that the settings changed.
TEST_F(HostWindow, LineNumbersAreSetThroughThePreferencesFile)
{
    QAction* lineNumbers = action("View", "Line &Numbers");
    ASSERT_TRUE(lineNumbers);
    window->refreshStates(window->menu("View"));
    EXPECT_FALSE(lineNumbers->isChecked());
    lineNumbers->trigger();
    // The notice has arrived by the time trigger returns. Each toggle sends one, which is why two
    // are counted at the end.
    EXPECT_EQ(module->notices, std::vector<std::string>{"5:Client"});
    // The folder comes from the environment, so XDG_CONFIG_HOME has to be set when the tests run.
    const fs::path file = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Quorel/TextEditQuillon.INI";
    EXPECT_NE(testpaths::readFile(file).find("ShowLineNumbers=True"), std::string::npos);
    window->refreshStates(window->menu("View"));
    EXPECT_TRUE(lineNumbers->isChecked());
    lineNumbers->trigger();
    window->refreshStates(window->menu("View"));
    EXPECT_FALSE(lineNumbers->isChecked());
    EXPECT_EQ(module->notices.size(), 2u);
}

TEST_F(HostWindow, CommandsNeedADocument)
{
    window->refreshStates(window->menu("File"));
    window->refreshStates(window->menu("View>Word Wrap"));
    // Save and the word wrap entry act on a document and are disabled without one, while New has
    // to work in an empty window. The same entries are asked again after a file has been opened.
    EXPECT_FALSE(action("File", "&Save")->isEnabled());
    EXPECT_TRUE(action("File", "&New")->isEnabled());
    EXPECT_FALSE(action("View>Word Wrap", "&Window")->isEnabled());
    window->openFile(file("a.vhd").string());
    window->refreshStates(window->menu("File"));
    window->refreshStates(window->menu("View>Word Wrap"));
    EXPECT_TRUE(action("File", "&Save")->isEnabled());
    EXPECT_TRUE(action("View>Word Wrap", "&Window")->isEnabled());
}

TEST_F(HostWindow, DocumentsAServerOpensGetTheirTabs)
{
    const fs::path a = file("a.vhd"), b = file("b.vhd"), c = file("c.vhd");
    window->openFile(a.string());
    // The wrapper ends with the return statement, so the raw pointer may be compared but not used
    // to call the view.
    const auto currentView = [this] { return TInterfacePtr<IServerDocumentView>::adopt(client.GetCurrentView()).get(); };

    // The server opens this document through its own process, not through openFile. The window
    // must still add a tab, bring it to the front and make its view the client's current one.
    EXPECT_TRUE(window->runProcess("Fake:OpenFile", "File=" + b.string()));
    ASSERT_EQ(window->documentCount(), 2);
    EXPECT_EQ(window->currentPage()->fileName(), b.string());
    EXPECT_EQ(currentView(), window->currentPage()->mainView());
    EXPECT_EQ(window->statusPanelText(1), "1: 1");   // set while it loaded

    // With Show=False the tab is added, but the document in front stays: three documents, and b is
    // still current.
    window->runProcess("Fake:OpenFile", "File=" + c.string() + "|Show=False");
    EXPECT_EQ(window->documentCount(), 3);
    EXPECT_EQ(window->currentPage()->fileName(), b.string());

    // The file a.vhd is already open, so the count stays at three and its existing tab comes to
    // the front.
    window->runProcess("Fake:OpenFile", "File=" + a.string());
    EXPECT_EQ(window->documentCount(), 3);
    EXPECT_EQ(window->currentPage()->fileName(), a.string());
    EXPECT_EQ(currentView(), window->currentPage()->mainView());
    EXPECT_TRUE(window->closeAll());
    EXPECT_TRUE(client.openDocuments().empty());
}

TEST_F(HostWindow, KeysReachTheirProcessesOnTheCurrentView)
{
    window->openFile(file("a.vhd").string());
    window->openFile(file("b.vhd").string());
    press(Qt::Key_G, Qt::ControlModifier);
    // Two documents are open, so the recorded view shows that the key acted on the one in front.
    ASSERT_EQ(module->gotoViews.size(), 1u);
    EXPECT_EQ(module->gotoViews[0], window->currentPage()->mainView());
    press(Qt::Key_G, Qt::NoModifier);
    // An editing key that reaches the window is no command of it.
    press(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(module->gotoViews.size(), 1u);
    // Shift makes the digit key a "!", which is still the key 1.
    press(Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(module->gotoViews.size(), 2u);
    // Brings the count back from two to one, so the two keys offered below make three.
    module->gotoViews.pop_back();

    // A view offers its keys to the host first, as the editor does.
    IGUIManager* manager = client.GetGUIManager();
    // The flags after the key are Alt, Shift and Ctrl, so this offers Ctrl+G and then a plain
    // Delete, key 46. IsShortcut only claims the key, and RunPendingShortcut carries it out.
    // Delete offered this way does run its process, unlike the press sent to the window above.
    for (const int32_t key : {int32_t{'G'}, int32_t{46}}) {
        ASSERT_EQ(manager->IsShortcut(key, HostFalse, HostFalse, ToHostBool(key == 'G')), HostTrue);
        manager->RunPendingShortcut();
    }
    manager->Release();
    EXPECT_EQ(module->gotoViews.size(), 3u);

    // The cursor of a freshly opened document is at its start, so the saved file begins with the
    // typed text.
    current()->editor->insertPlainText("more ");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(current()->saves, 1);
    EXPECT_EQ(testpaths::readFile(folder / "b.vhd"), "more first line\n");
}

// The keys come from the document's own view, which must outlive its key.
TEST_F(HostWindow, AltWithAMenusLetterOpensIt)
{
    window->show();
    IGUIManager* manager = client.GetGUIManager();
    // Alt and a letter are claimed when a menu has that letter, as Edit has E. No menu answers to
    // Q, so Alt+Q below is refused and no shortcut is left to run.
    ASSERT_EQ(manager->IsShortcut('E', HostTrue, HostFalse, HostFalse), HostTrue);
    manager->RunPendingShortcut();
    QApplication::processEvents();
    ASSERT_TRUE(window->menuBar()->activeAction());
    EXPECT_EQ(window->menuBar()->activeAction()->menu(), window->menu("Edit"));
    EXPECT_EQ(manager->IsShortcut('Q', HostTrue, HostFalse, HostFalse), HostFalse);
    manager->Release();
    // The popup is still open at this point and is closed before the fixture destroys the window.
    window->menu("Edit")->hide();
}

TEST_F(HostWindow, ClosingByKeyWaitsForTheKeyToEnd)
{
    window->openFile(file("a.vhd").string());
    IGUIManager* manager = client.GetGUIManager();
    ASSERT_EQ(manager->IsShortcut('W', HostFalse, HostFalse, HostTrue), HostTrue);
    // The document is still there when this call returns and goes when the events are processed.
    // Closing at once would destroy the view in the middle of handling its own key.
    manager->RunPendingShortcut();
    EXPECT_EQ(window->documentCount(), 1);
    QApplication::processEvents();
    EXPECT_EQ(window->documentCount(), 0);
    manager->Release();
}

TEST_F(HostWindow, ClosingAChangedDocumentAsksFirst)
{
    using TAnswer = THostQuestions::TAnswer;
    // Yes saves and closes, No closes and leaves the file as it was, and Cancel does neither. The
    // typed text lands in front of the old line, hence "x" on a line of its own after Yes.
    const struct {
        TAnswer Answer;
        bool Closed;
        const char* OnDisk;
    } cases[] = {
        {TAnswer::Yes, true, "x\nfirst line\n"},
        {TAnswer::No, true, "first line\n"},
        {TAnswer::Cancel, false, "first line\n"},
    };
    for (const auto& [answer, closed, onDisk] : cases) {
        const fs::path path = file("c.vhd");
        window->openFile(path.string());
        current()->editor->insertPlainText("x\n");
        answers.answers = {answer};
        answers.asked.clear();
        EXPECT_EQ(window->closeCurrent(), closed);
        EXPECT_EQ(answers.asked, std::vector<std::string>{"c.vhd"});
        EXPECT_EQ(window->documentCount(), closed ? 0 : 1);
        EXPECT_EQ(testpaths::readFile(path), onDisk);
        // After Cancel the document is still open and changed. Clearing its modified mark lets it
        // close without another question, so it is not in the way of the check below.
        if (!closed) {
            current()->editor->document()->setModified(false);
            window->closeCurrent();
        }
    }
    window->openFile(file("d.vhd").string());
    // An unchanged document must close without any question; the empty answer queue would
    // otherwise mean Cancel.
    answers.asked.clear();
    EXPECT_TRUE(window->closeCurrent());
    EXPECT_TRUE(answers.asked.empty());
}

TEST_F(HostWindow, QuittingAsksForEveryChangedDocumentAndStopsAtCancel)
{
    for (const char* name : {"a.vhd", "b.vhd", "c.vhd"}) {
        window->openFile(file(name).string());
        current()->editor->insertPlainText("x");
    }
    // No closes a.vhd, and Cancel at b.vhd ends the round, so c.vhd is not asked about and two
    // documents remain. Closing is not undone for a.vhd: the second attempt needs only two
    // answers.
    answers.answers = {THostQuestions::TAnswer::No, THostQuestions::TAnswer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(answers.asked, (std::vector<std::string>{"a.vhd", "b.vhd"}));
    EXPECT_EQ(window->documentCount(), 2);
    answers.answers = {THostQuestions::TAnswer::No, THostQuestions::TAnswer::No};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(window->documentCount(), 0);
}

TEST_F(HostWindow, FilesThatCannotBeOpenedAreReported)
{
    const fs::path locked = file("locked.vhd");
    fs::permissions(locked, fs::perms::none);
    std::vector<std::pair<fs::path, std::string>> cases = {
        {folder / "missing.vhd", "does not exist"},
        {folder, "is a folder"},
        {folder / "missing" / "a.vhd", "does not exist"},
    };
    // The superuser reads every file.
    if (::geteuid() != 0)
        cases.emplace_back(locked, "no permission");
    for (const auto& [path, reason] : cases) {
        // Each refusal must give exactly one message, so the list is emptied before every case.
        answers.errors.clear();
        EXPECT_FALSE(window->openFile(path.string())) << path;
        ASSERT_EQ(answers.errors.size(), 1u) << path;
        // The message has to name the file by its full, normalised path, whatever form the caller
        // used.
        EXPECT_NE(answers.errors[0].find(fs::absolute(path).lexically_normal().string()), std::string::npos);
        EXPECT_NE(answers.errors[0].find(reason), std::string::npos) << answers.errors[0];
    }
    EXPECT_EQ(window->documentCount(), 0);
}

TEST_F(HostWindow, AFileOpenTwiceShowsItsTab)
{
    const fs::path path = file("a.vhd");
    window->openFile(path.string());
    window->openFile(file("b.vhd").string());
    // The extra dot makes this a different string for the same file, so matching by text alone
    // would open a third tab.
    EXPECT_TRUE(window->openFile((folder / "." / "a.vhd").string()));
    EXPECT_EQ(window->documentCount(), 2);
    EXPECT_EQ(window->currentPage()->fileName(), path.string());
    // The newest file comes first. Opening a.vhd again moves it ahead of b.vhd and does not list
    // it twice.
    EXPECT_EQ(window->recentFiles().mid(0, 2),
              (QStringList{QString::fromStdString(path.string()), QString::fromStdString((folder / "b.vhd").string())}));
}

// Saving one of two documents of one file would silently drop the other's edits.
TEST_F(HostWindow, AFileOpenThroughALinkShowsItsTab)
{
    const fs::path path = file("a.vhd");
    fs::create_symlink("a.vhd", folder / "link.vhd");
    fs::create_hard_link(path, folder / "hard.vhd");
    window->openFile(path.string());
    window->openFile(file("b.vhd").string());
    // A hard link has no target that could be followed, so this needs the identity of the file and
    // not just a resolved path. The page keeps the name under which the file was first opened.
    for (const char* name : {"link.vhd", "hard.vhd"}) {
        EXPECT_TRUE(window->openFile((folder / name).string())) << name;
        EXPECT_EQ(window->documentCount(), 2) << name;
        EXPECT_EQ(window->currentPage()->fileName(), path.string()) << name;
    }
}

TEST_F(HostWindow, AFailedSaveIsReportedAndKeepsTheChanges)
{
    const fs::path sub = folder / "sub";
    fs::create_directories(sub);
    testpaths::writeFile(sub / "a.vhd", "text\n");
    window->openFile((sub / "a.vhd").string());
    current()->editor->insertPlainText("x");
    // Without its folder the file cannot be written, even by the superuser, whom permissions alone
    // would not stop.
    fs::remove_all(sub);
    EXPECT_FALSE(window->saveCurrent());
    ASSERT_EQ(answers.errors.size(), 1u);
    EXPECT_NE(answers.errors[0].find("Cannot save"), std::string::npos);
    EXPECT_TRUE(window->currentPage()->isModified());
}

TEST_F(HostWindow, AFailedSaveTheServerAnswersIsNotReportedTwice)
{
    const fs::path sub = folder / "sub";
    fs::create_directories(sub);
    testpaths::writeFile(sub / "a.vhd", "text\n");
    window->openFile((sub / "a.vhd").string());
    // With this flag the server deals with the failure itself. The host then adds no message of
    // its own, but the save still counts as failed and the document stays modified.
    current()->answersFailedSaves = true;
    current()->editor->insertPlainText("x");
    fs::remove_all(sub);
    EXPECT_FALSE(window->saveCurrent());
    EXPECT_TRUE(answers.errors.empty());
    EXPECT_TRUE(window->currentPage()->isModified());
}

TEST_F(HostWindow, AFailedSaveAsKeepsTheOldName)
{
    for (const bool serverAnswers : {false, true}) {
        const fs::path path = file("a.vhd");
        window->openFile(path.string());
        current()->answersFailedSaves = serverAnswers;
        current()->editor->insertPlainText("x");
        // No ordinary file can be created in /proc, not even by the superuser, so the save fails
        // on any account.
        answers.nextFile = "/proc/nope.vhd";
        EXPECT_FALSE(window->saveCurrentAs());
        EXPECT_EQ(answers.errors.size(), serverAnswers ? 0u : 1u);
        // The new name may be taken over only once the file has been written. After a failure the
        // page and the title keep the old path, and the star still marks unsaved text.
        EXPECT_EQ(window->currentPage()->fileName(), path.string());
        EXPECT_EQ(window->windowTitle().toStdString(), path.string() + " * - texthost");
        answers.errors.clear();
        // The text is still unsaved, so closing asks; No throws it away and lets the second round
        // start with a fresh file.
        answers.answers = {THostQuestions::TAnswer::No};
        EXPECT_TRUE(window->closeCurrent());
    }
}

TEST_F(HostWindow, ANewDocumentIsSavedUnderTheChosenName)
{
    window->newDocument();
    ASSERT_EQ(window->documentCount(), 1);
    EXPECT_TRUE(window->currentPage()->isUntitled());
    current()->editor->insertPlainText("new text");
    EXPECT_FALSE(window->saveCurrent());   // the file dialog is cancelled
    // Saving an untitled document asks for a name. With none scripted the save above returns false
    // and the document stays untitled; with this one it is written and the page takes the name.
    answers.nextFile = (folder / "new.vhd").string();
    EXPECT_TRUE(window->saveCurrent());
    EXPECT_EQ(testpaths::readFile(folder / "new.vhd"), "new text");
    EXPECT_EQ(window->currentPage()->fileName(), (folder / "new.vhd").string());
    EXPECT_FALSE(window->currentPage()->isUntitled());
}

TEST_F(HostWindow, StatusPanelsShowEachDocumentsTexts)
{
    IGUIManager* manager = client.GetGUIManager();
    window->openFile(file("a.vhd").string());
    // A text belongs to the document that is current when it is set. The window keeps the texts
    // per document and shows those of the page in front.
    manager->SetStatusText(1, "3: 7");
    manager->SetStatusText(3, "Modified");
    window->openFile(file("b.vhd").string());
    EXPECT_EQ(window->statusPanelText(1), "1: 1");   // set by b as it loaded
    EXPECT_EQ(window->statusPanelText(3), "");
    manager->SetStatusText(2, "Insert");
    EXPECT_EQ(window->statusPanelText(2), "Insert");
    window->openFile((folder / "a.vhd").string());
    EXPECT_EQ(window->statusPanelText(1), "3: 7");
    EXPECT_EQ(window->statusPanelText(3), "Modified");
    // "Insert" was set while b was in front, so it must not remain visible after the switch back
    // to a.
    EXPECT_EQ(window->statusPanelText(2), "");
    manager->Release();
}

// Hovering a tool button or a menu entry shows its tip in the bar, and
// leaving it clears the tip: the left panel's text comes back.
TEST_F(HostWindow, TheLeftPanelKeepsItsTextUnderTheTipsOfMenusAndButtons)
{
    IGUIManager* manager = client.GetGUIManager();
    window->show();
    EXPECT_EQ(window->statusPanelText(0), "Ready");
    manager->SetStatusText(0, "a.vhd holds NUL bytes");
    // The first tip is what hovering sends, and the empty one is what Qt sends when the pointer
    // leaves.
    for (const QString& tip : {QString("Open a file"), QString()}) {
        QStatusTipEvent event(tip);
        QApplication::sendEvent(window.get(), &event);
    }
    EXPECT_EQ(window->statusPanelText(0), "a.vhd holds NUL bytes");
    const auto* panel = window->findChild<QLabel*>("StatusMessage");
    ASSERT_NE(panel, nullptr);
    // A status bar hides its ordinary widgets while a temporary message is shown, so the stored
    // text alone would not prove that the label can be seen again.
    EXPECT_TRUE(panel->isVisible());
    manager->Release();
}

TEST_F(HostWindow, ViewsFillTheirPlacesInThePage)
{
    window->openFile(file("a.vhd").string());
    window->show();
    // Sizes are settled while events are processed, so they are read only after this.
    QApplication::processEvents();
    QWidget* editor = current()->editor;
    ASSERT_TRUE(editor->parentWidget());
    EXPECT_EQ(editor->size(), editor->parentWidget()->size());
    EXPECT_TRUE(editor->isVisible());
    // Widget 0 is the side panel; the editor must get more than twice its width.
    EXPECT_GT(editor->width(), 2 * window->currentPage()->widget(0)->width());
    window->closeCurrent();
}

TEST_F(HostWindow, PicturesOfTheWindowAndOfADialogOverIt)
{
    window->openFile(file("a.vhd").string());
    std::ostringstream err;
    const fs::path picture = folder / "window.png";
    ASSERT_EQ(hostscreenshot::saveWindow(*window, picture.string(), err), hostscreenshot::Saved) << err.str();
    const QImage shot(QString::fromStdString(picture.string()));
    EXPECT_EQ(shot.size(), window->size());

    const fs::path nested = folder / "more.png";
    // The process opens the first dialog, and the third value leads from there to the second one,
    // which is the one photographed.
    ASSERT_EQ(hostscreenshot::saveDialog(*window, TScreenshotDialog{"More", "Fake:Options", "More"}, nested.string(), err),
              hostscreenshot::Saved)
        << err.str();
    // Both dialogs were cancelled once the inner one was grabbed.
    EXPECT_EQ(module->dialogResults, (std::vector<int>{QDialog::Rejected, QDialog::Rejected}));
    // The picture has the size of the window and not of the dialog, since it shows the dialog over
    // the window.
    EXPECT_EQ(QImage(QString::fromStdString(nested.string())).size(), window->size());

    // The first dialog opens but has nothing by this name, so the call is refused and the message
    // says what was looked for.
    EXPECT_EQ(hostscreenshot::saveDialog(*window, TScreenshotDialog{"Lost", "Fake:Options", "Nothing"},
                                         (folder / "lost.png").string(), err),
              hostscreenshot::NoSuchDialog);
    EXPECT_NE(err.str().find("Nothing"), std::string::npos);
}

TEST_F(HostWindow, DialogsThatAreUnknownOrDoNotOpenAreRefused)
{
    std::ostringstream err;
    EXPECT_EQ(hostscreenshot::saveDialog(*window, "NoSuchName", (folder / "x.png").string(), err),
              hostscreenshot::NoSuchDialog);
    EXPECT_NE(err.str().find("Preferences"), std::string::npos);   // the names there are
    // Both refusals write to the same stream, so it is emptied to keep the first message out of
    // the next check.
    err.str("");
    // This process exists and runs, but it opens no dialog. That must be reported, not waited for,
    // and must leave no picture behind.
    EXPECT_EQ(hostscreenshot::saveDialog(*window, TScreenshotDialog{"Go", "Fake:Goto"}, (folder / "g.png").string(), err),
              hostscreenshot::NoSuchDialog);
    EXPECT_NE(err.str().find("opened no dialog"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "g.png"));
}

TEST(ScreenshotDialogs, NamesAreUniqueAndOpenedByProcessesOfTheServer)
{
    std::string error;
    const auto description = TServerDescription::read((testpaths::binDir() / "TextEdit.ins").string(), error);
    ASSERT_TRUE(description) << error;
    std::set<std::string> names;
    for (const TScreenshotDialog& dialog : ScreenshotDialogs()) {
        // Names are compared in upper case, so two that differ only in case count as duplicates.
        EXPECT_TRUE(names.insert(UpperCaseASCII(dialog.Name)).second) << dialog.Name;
        // Each process name is split into the server's prefix and the process, and both parts are
        // checked against the real description file in the binary folder.
        const auto [prefix, process] = THostClient::splitProcessName(dialog.Process);
        EXPECT_EQ(prefix, "TextEdit") << dialog.Name;
        EXPECT_TRUE(description->findProcess(process)) << dialog.Name;
    }
}

TEST(HostWindowDialogs, TheColourDialogStartsAtTheColourGiven)
{
    THostWindowDialogs dialogs("");
    for (const TColor colour : {clBtnFace, clWindowText, clTeal}) {
        // The call below blocks until its dialog is closed, so the acceptance is queued beforehand
        // and runs inside the dialog's own event loop. Nothing is changed in the dialog, so the
        // colour returned is the one it started with.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()))
                    dialog->accept();
            },
            Qt::QueuedConnection);
        // System colours such as clBtnFace are no RGB values themselves, so the expected value is
        // resolved first.
        EXPECT_EQ(dialogs.chooseColor(static_cast<uint32_t>(colour)), static_cast<uint32_t>(ColorToRGB(colour)));
    }
}

TEST(HostWindowDialogs, FileTypesBecomeDialogFilters)
{
    THostDialogs::TFileRequest request;
    request.DocumentType = "VHDL";
    // A bare pattern is trimmed and labelled with the document type, giving "VHDL (*.vhd *.vhdl)".
    // The empty entry is dropped, and *.* becomes * so that names without a dot match too.
    request.FileTypes = {"Text File (*.txt)", " *.vhd *.vhdl ", "", "All Files (*.*)"};
    EXPECT_EQ(THostWindowDialogs::fileFilters(request).toStdString(),
              "Text File (*.txt);;VHDL (*.vhd *.vhdl);;All Files (*)");
}

TEST(HostHelpWindow, ShowsThePageOfATopic)
{
    const fs::path help = testpaths::freshDir("help");
    testpaths::writeFile(help / "FindDialog.html", "<p>find</p>");
    testpaths::writeFile(help / "notes.md", "not a page");
    fs::create_directories(help / "TextEdit");
    testpaths::writeFile(help / "TextEdit" / "Contents.html", "<p>contents</p>");
    THostHelpWindow window(help.string());
    // Topics are found without regard to case and in subfolders as well. Only HTML pages count, so
    // notes.md is not found, and an empty topic gives no page.
    EXPECT_EQ(window.pageFor("finddialog").toStdString(), (help / "FindDialog.html").string());
    EXPECT_EQ(window.pageFor("Contents").toStdString(), (help / "TextEdit" / "Contents.html").string());
    EXPECT_TRUE(window.pageFor("notes").isEmpty());
    EXPECT_TRUE(window.pageFor("").isEmpty());
}

TEST_F(HostWindow, OpenTakesSeveralFilesWithTheLanguageFiltersBeforeAllFiles)
{
    answers.nextFilesToOpen = {file("a.vhd").string(), file("b.c").string()};
    action("File", "&Open...")->trigger();

    EXPECT_EQ(window->documentCount(), 2);
    // Both files come from a single dialog, so there is one request for two documents.
    ASSERT_EQ(answers.openRequests.size(), 1u);
    EXPECT_FALSE(answers.openRequests[0].Save);
    EXPECT_EQ(answers.openRequests[0].FileTypes.back(), "All files (*)");
    EXPECT_TRUE(answers.errors.empty());
}

TEST_F(HostWindow, FileDialogsStartBesideTheCurrentDocument)
{
    // No file names are scripted in this test, so every dialog is cancelled. Only the requests are
    // of interest.
    action("File", "&Open...")->trigger();
    window->newDocument();
    const std::string untitled = window->currentPage()->fileName();
    window->saveCurrentAs();
    const fs::path path = file("sub folder é/a.vhd");
    window->openFile(path.string());
    action("File", "&Open...")->trigger();
    window->saveCurrentAs();

    ASSERT_EQ(answers.openRequests.size(), 2u);
    // Without a document there is no folder to start in. Later, Open starts in the folder of the
    // current document, while Save As is given the full file name so that the name is offered too.
    EXPECT_EQ(answers.openRequests[0].StartPath, "");
    EXPECT_EQ(answers.openRequests[1].StartPath, path.parent_path().string());
    ASSERT_EQ(answers.fileRequests.size(), 2u);
    EXPECT_TRUE(answers.fileRequests[0].Save);
    EXPECT_EQ(answers.fileRequests[0].StartPath, untitled);
    EXPECT_EQ(answers.fileRequests[1].StartPath, path.string());
}

// The host's settings live in the suite's own config folder; each case
// starts without a remembered window.
class RememberedWindow : public HostWindow {
protected:
    // The base class has already built its window here. The stored groups are removed so that what
    // reopen restores was written by this test.
    RememberedWindow()
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "texthost", "texthost");
        settings.remove("Window");
        settings.remove("Session");
    }

    // Closes the window as the user does and opens the next one.
    void reopen()
    {
        // No answers are scripted for this call, so changed documents would stop the closing at
        // Cancel; use it with unchanged ones. The next window is built before the assignment
        // destroys the old one, so both exist for a moment.
        window->close();
        window = std::make_unique<THostWindow>(client, descriptions, answers);
        window->restoreWindowState();
    }

    // The index counts tabs from the left and must belong to an open document, since the result is
    // not checked.
    THostDocumentPage* page(int index) const
    {
        return static_cast<THostDocumentPage*>(window->findChild<QTabWidget*>()->widget(index));
    }

    // Drags the handle between a page's panel and its main view.
    static void dragSplitter(THostDocumentPage* page, int by)
    {
        // A splitter's handle 0 lies before the first widget and stays hidden; handle 1 is the one
        // between the panel and the main view.
        QSplitterHandle* handle = page->handle(1);
        const QPointF start(2, 2), end(2 + by, 2);
        QMouseEvent press(QEvent::MouseButtonPress, start, handle->mapToGlobal(start), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // A move names no button of its own but reports the left one as held, which is what makes
        // it a drag. The end may lie outside the handle, because the events are sent to it
        // directly.
        QMouseEvent move(QEvent::MouseMove, end, handle->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, end, handle->mapToGlobal(end), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        for (QMouseEvent* event : {&press, &move, &release})
            QApplication::sendEvent(handle, event);
    }
};

TEST_F(RememberedWindow, SizePlacePanelWidthAndHiddenPanelsComeBack)
{
    window->show();
    window->setGeometry(40, 50, 700, 500);
    ASSERT_TRUE(window->openFile(file("a.vhd").string()));
    ASSERT_TRUE(window->openFile(file("b.vhd").string()));
    QApplication::processEvents();
    const int before = page(1)->panelWidth();
    dragSplitter(page(1), 60);
    const int dragged = page(1)->panelWidth();
    // The splitter may limit the drag to what its widgets allow, so the test asks for a change and
    // not for exactly 60 pixels.
    EXPECT_NE(dragged, before);
    EXPECT_EQ(window->panelWidth(), dragged);
    action("View", "Search &Panel")->trigger();
    EXPECT_FALSE(window->searchPanelsShown());
    // Page 0 is behind another tab, where isVisible would be false in any case. isVisibleTo asks
    // whether the panel itself was hidden within its page.
    EXPECT_FALSE(page(0)->widget(0)->isVisibleTo(page(0)));

    reopen();
    window->show();

    EXPECT_EQ(window->size(), QSize(700, 500));
    EXPECT_EQ(window->panelWidth(), dragged);
    EXPECT_FALSE(window->searchPanelsShown());
    // The hidden state is a setting of the window, so it must also apply to a document opened
    // after the restart. One more toggle brings the panel back.
    ASSERT_TRUE(window->openFile(file("c.vhd").string()));
    EXPECT_FALSE(page(0)->widget(0)->isVisibleTo(page(0)));
    action("View", "Search &Panel")->trigger();
    EXPECT_TRUE(page(0)->widget(0)->isVisibleTo(page(0)));
}

TEST_F(RememberedWindow, AMaximisedWindowComesBackMaximised)
{
    window->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(window->isMaximized());
    reopen();
    // The test does not show the new window itself, so the state must come from
    // restoreWindowState.
    EXPECT_TRUE(window->isMaximized());
}

TEST_F(RememberedWindow, TheLastFilesAreOpenedAgainOnlyWhenTheUserAskedForIt)
{
    ASSERT_TRUE(window->openFile(file("a.vhd").string()));
    ASSERT_TRUE(window->openFile(file("b.vhd").string()));
    EXPECT_FALSE(window->reopensLastSession());
    reopen();
    window->reopenLastSession();
    // Two files were open at closing, but the option is off by default, so the call opens nothing.
    EXPECT_EQ(window->documentCount(), 0);

    action("File", "Reopen Last Files at Start")->trigger();
    ASSERT_TRUE(window->openFile(file("a.vhd").string()));
    ASSERT_TRUE(window->openFile(file("b.vhd").string()));
    // An untitled document has no file to return to, so it must be left out of the next session.
    window->newDocument();
    fs::path gone = file("gone.vhd");
    ASSERT_TRUE(window->openFile(gone.string()));
    reopen();
    // The file disappears between the two windows. Of the four documents only a and b come back,
    // in their old order, and the missing one is passed over without an error message.
    fs::remove(gone);
    window->reopenLastSession();

    EXPECT_TRUE(window->reopensLastSession());
    ASSERT_EQ(window->documentCount(), 2);
    EXPECT_EQ(page(0)->fileName(), (folder / "a.vhd").string());
    EXPECT_EQ(page(1)->fileName(), (folder / "b.vhd").string());
    EXPECT_TRUE(answers.errors.empty());
}

}  // namespace
