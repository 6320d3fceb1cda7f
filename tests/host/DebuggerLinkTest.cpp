// The debugger and cross-probe link as two servers use it: TextEdit.so
// loaded with dlopen, the example debugger registered with the same host,
// every message run through the host's process runner.

#include "ExampleDebugger.h"
#include "support/LoadedServerTest.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

namespace fs = std::filesystem;

namespace {

const std::string Source = "entity top is\n"    // 0
                           "  U1-5\n"           // 1
                           "  120,340\n"        // 2
                           "  R12\n"            // 3
                           "  xu1 u12 u1 end\n"  // 4
                           "  port (a : in bit);\n"
                           "end;\n"
                           "architecture a of top is\n"
                           "begin\n"
                           "  u1: entity work.cell;\n"  // 9
                           "end;\n"
                           "-- last\n";  // 11

class DebuggerLink : public LoadedServerTest {
protected:
    void SetUp() override
    {
        LoadedServerTest::SetUp();
        if (HasFatalFailure())
            return;
        debugger = TInterfacePtr<TExampleDebugger>::share(new TExampleDebugger(&session.client()));
        session.client().addModule(debugger.get(), "");
        const fs::path file = folder / "top.vhd";
        testpaths::writeFile(file, Source);
        document = TInterfacePtr<IServerDocument>::adopt(session.client().OpenDocument("TextEdit", file.c_str()));
        ASSERT_TRUE(document);
        fileName = file.string();
        editor = viewOf(1);
        panel = viewOf(0);
        QWidget* form = QWidget::find(editor->GetWindowHandle());
        ASSERT_NE(form, nullptr);
        form->resize(640, 480);
        form->show();
    }

    void TearDown() override
    {
        releaseTheDocument();
        session.unloadServers();
        session.client().removeModule(debugger.get());
    }

    // Lets go of the views and the document as a host does that is done with
    // them, without closing the document first.
    void releaseTheDocument()
    {
        editor.reset();
        panel.reset();
        document.reset();
    }

    void closeDocument()
    {
        editor.reset();
        panel.reset();
        session.client().closeDocument(document.get());
        document.reset();
    }

    TInterfacePtr<IServerDocumentView> viewOf(int index) const
    {
        return TInterfacePtr<IServerDocumentView>::adopt(document->GetView(index));
    }

    std::string message(const std::string& text) { return TExampleDebugger::Message(editor.get(), text); }
    std::string run(const std::string& process, const std::string& parameters = {})
    {
        return TExampleDebugger::Run(editor.get(), process, parameters);
    }
    std::string caret() { return message("Command=GetCurrentCursorPosition"); }
    void placeCaret(int32_t line, int32_t column)
    {
        run("CrossProbeNotify", "Kind=Position|LineNumber=" + std::to_string(line) +
                                    "|ColumnNumber=" + std::to_string(column));
        run("MoveCursorToBeginningOfLine");  // drops the line's selection
        for (int32_t step = 0; step < column; ++step)
            run("MoveCursorRight");
    }
    std::vector<std::string> noticeTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& notice : debugger->notices)
            texts.push_back(notice.Text);
        return texts;
    }

    // The line whose row shows `colour` as its background, -1 for none: the
    // first such row, counted from the top of the text, which the window
    // shows from its first line.
    int lineShowing(QRgb colour) const
    {
        auto* area = QWidget::find(editor->GetWindowHandle())->findChild<QAbstractScrollArea*>();
        const QImage picture = area->viewport()->grab().toImage();
        const int x = picture.width() / 2;
        const auto shows = [&](int y) { return y < picture.height() && (picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF); };
        int first = 0;
        while (first < picture.height() && !shows(first))
            ++first;
        if (first == picture.height())
            return -1;
        int end = first;
        while (shows(end))
            ++end;
        return first / (end - first);
    }

    TInterfacePtr<TExampleDebugger> debugger;
    TInterfacePtr<IServerDocument> document;
    TInterfacePtr<IServerDocumentView> editor;
    TInterfacePtr<IServerDocumentView> panel;
    std::string fileName;
};

constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Maroon = qRgb(128, 0, 0);
constexpr QRgb Red = qRgb(255, 0, 0);

// --- break points and their notices ---

TEST_F(DebuggerLink, ToggleMarksTheLineRepliesTheCaretsLineAndNotifiesTheDebugger)
{
    debugger->Link(editor.get());
    placeCaret(3, 2);
    EXPECT_EQ(TExampleDebugger::BreakPoint(editor.get(), "Toggle", 7), "LineNumber=3");
    EXPECT_EQ(message("Command=BreakPoint|Action=GetAllBreakPoints"),
              "Command=BreakPoint|Action=GetAllBreakPoints|LineNumber1=7|TotalBreakPoints=1");
    ASSERT_EQ(debugger->notices.size(), 1u);
    const auto& notice = debugger->notices.front();
    EXPECT_EQ(notice.Text, "Command=BreakPoint | Action=Toggle | LineNumber=7");
    EXPECT_EQ(notice.Capacity, 257);
    EXPECT_EQ(notice.View, editor.get());
    EXPECT_EQ(notice.FileName, fileName);
}

TEST_F(DebuggerLink, EveryChangeOfBreakPointsIsNotifiedWithTheActionAsReceived)
{
    debugger->Link(editor.get());
    TExampleDebugger::BreakPoint(editor.get(), " add ", 2);
    TExampleDebugger::BreakPoint(editor.get(), "Add", 9);
    TExampleDebugger::BreakPoint(editor.get(), "REMOVE", 2);
    TExampleDebugger::BreakPoint(editor.get(), "Toggle", 4);
    message("Command= breakpoint |Action=RemoveAll");
    message("Command=BreakPoint|Action=Disable|LineNumber=5");  // no such action
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{
                                 "Command=BreakPoint | Action=add | LineNumber=2",
                                 "Command=BreakPoint | Action=Add | LineNumber=9",
                                 "Command=BreakPoint | Action=REMOVE | LineNumber=2",
                                 "Command=BreakPoint | Action=Toggle | LineNumber=4",
                                 "Command=breakpoint | Action=RemoveAll | LineNumber=0",
                             }));
    EXPECT_EQ(message("Command=BreakPoint|Action=GetAllBreakPoints"),
              "Command=BreakPoint|Action=GetAllBreakPoints|TotalBreakPoints=0");
}

TEST_F(DebuggerLink, AReloadThatMovesOrDropsBreakPointsTellsTheDebuggerWhereTheyAreNow)
{
    debugger->Link(editor.get());
    TExampleDebugger::BreakPoint(editor.get(), "Add", 3);
    TExampleDebugger::BreakPoint(editor.get(), "Add", 9);
    debugger->notices.clear();
    // Two lines come in above line 3, line 9 changes.
    std::string changed = "-- one\n-- two\n" + Source;
    changed.replace(changed.find("work.cell"), 9, "work.gate");
    testpaths::writeFile(fileName, changed);
    focusAwayAndBack(QWidget::find(editor->GetWindowHandle()));
    EXPECT_EQ(message("Command=BreakPoint|Action=GetAllBreakPoints"),
              "Command=BreakPoint|Action=GetAllBreakPoints|LineNumber1=5|TotalBreakPoints=1");
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"Command=BreakPoint | Action=RemoveAll | LineNumber=0",
                                                       "Command=BreakPoint | Action=Add | LineNumber=5"}));
}

TEST_F(DebuggerLink, GetAllBreakPointsListsTheLinesFromTheFirst)
{
    TExampleDebugger::BreakPoint(editor.get(), "Add", 9);
    TExampleDebugger::BreakPoint(editor.get(), "Add", 2);
    placeCaret(5, 0);
    EXPECT_EQ(message("Command=BreakPoint|Action=GetAllBreakPoints|Tag=x"),
              "Command=BreakPoint|Action=GetAllBreakPoints|Tag=x|LineNumber1=2|LineNumber2=9|TotalBreakPoints=2");
    // Written otherwise, the action still lists, and then gets the caret's line.
    EXPECT_EQ(message("Command=BreakPoint|Action=getallbreakpoints"), "LineNumber=5");
}

TEST_F(DebuggerLink, RepliesStayWithinTheRequestsBuffer)
{
    for (int32_t line : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        TExampleDebugger::BreakPoint(editor.get(), "Add", line);
    constexpr int32_t capacity = 48;
    const std::string reply =
        TExampleDebugger::Run(editor.get(), "ExecuteSystemCommand", "Command=BreakPoint|Action=GetAllBreakPoints",
                              capacity);
    EXPECT_LT(reply.size(), static_cast<std::size_t>(capacity));
    EXPECT_TRUE(reply.starts_with("Command=BreakPoint|Action=GetAllBreakPoints")) << reply;
}

TEST_F(DebuggerLink, UnlinkRemovesBreakPointsAndTheExecutionPointAndEndsTheNotices)
{
    debugger->Link(editor.get());
    TExampleDebugger::BreakPoint(editor.get(), "Add", 2);
    TExampleDebugger::StopAt(editor.get(), 6);
    message("Command=LinkWithDebugger|Action=UnLink");
    EXPECT_EQ(message("Command=BreakPoint|Action=GetAllBreakPoints"),
              "Command=BreakPoint|Action=GetAllBreakPoints|TotalBreakPoints=0");
    EXPECT_EQ(lineShowing(Blue), -1);
    // The server's name went with the message that named none.
    TExampleDebugger::BreakPoint(editor.get(), "Add", 3);
    EXPECT_EQ(debugger->notices.size(), 1u);
}

TEST_F(DebuggerLink, NoNoticeWithoutACompleteLink)
{
    // Names without a view, then a view without the process's name.
    message("Command=LinkWithDebugger|Action=Other|ServerName=Debugger|CallBackProcess=TextNotice");
    TExampleDebugger::BreakPoint(editor.get(), "Add", 2);
    message("Command=LinkWithDebugger|Action=Link|ServerName=Debugger");
    TExampleDebugger::BreakPoint(editor.get(), "Add", 3);
    EXPECT_TRUE(debugger->notices.empty());
}

// A window linked to its own server's message process hears its notice as
// one more change of break points: that change's notice is dropped, so the
// notice reaches the window once and the link ends there.
TEST_F(DebuggerLink, AWindowLinkedToItsOwnServerHearsEachNoticeOnce)
{
    struct TCase {
        const char* Action;
        int32_t BreakPointsLeft;  // the window's change, then the notice's
    };
    for (const TCase& test : {TCase{"Toggle", 0}, TCase{"Add", 1}, TCase{"Remove", 0}}) {
        message("Command=LinkWithDebugger|Action=Link|ServerName=TextEdit|CallBackProcess=ExecuteSystemCommand");
        placeCaret(4, 0);
        EXPECT_EQ(TExampleDebugger::BreakPoint(editor.get(), test.Action, 2), "LineNumber=4") << test.Action;
        EXPECT_EQ(message("Command=BreakPoint|Action=GetAllBreakPoints"),
                  "Command=BreakPoint|Action=GetAllBreakPoints|" +
                      std::string(test.BreakPointsLeft ? "LineNumber1=2|" : "") +
                      "TotalBreakPoints=" + std::to_string(test.BreakPointsLeft))
            << test.Action;
    }
}

// The view a notice comes with: the one with the message's window handle
// when the server knows it, else the one the message came with.
TEST_F(DebuggerLink, NoticesComeWithTheViewOfTheLinkedWindow)
{
    struct TCase {
        const char* Name;
        IServerDocumentView* ArrivesOn;
        std::string WindowHandle;
        IServerDocumentView* Expected;
    };
    QWidget stranger;
    const std::string strangerHandle = std::to_string(stranger.winId());
    const TCase cases[] = {
        {"handle of the editor", panel.get(), std::to_string(editor->GetWindowHandle()), editor.get()},
        {"handle of the panel", editor.get(), std::to_string(panel->GetWindowHandle()), panel.get()},
        {"no handle", panel.get(), "", panel.get()},
        {"a window of no view", editor.get(), strangerHandle, editor.get()},
        {"no number", panel.get(), "12ab", panel.get()},
    };
    for (const TCase& test : cases) {
        debugger->notices.clear();
        debugger->Link(test.ArrivesOn, test.WindowHandle);
        TExampleDebugger::BreakPoint(editor.get(), "Toggle", 1);
        ASSERT_EQ(debugger->notices.size(), 1u) << test.Name;
        EXPECT_EQ(debugger->notices.front().View, test.Expected) << test.Name;
    }
}

// A window may link with the view of another document of the server; when
// that document closes, its view goes from the link.
TEST_F(DebuggerLink, ALinkLetsGoOfTheViewOfADocumentThatCloses)
{
    const fs::path otherFile = fs::path(fileName).parent_path() / "other.vhd";
    testpaths::writeFile(otherFile, "other\n");
    auto other = TInterfacePtr<IServerDocument>::adopt(session.client().OpenDocument("TextEdit", otherFile.c_str()));
    ASSERT_TRUE(other);
    auto otherEditor = TInterfacePtr<IServerDocumentView>::adopt(other->GetView(1));
    debugger->Link(editor.get(), std::to_string(otherEditor->GetWindowHandle()));
    TExampleDebugger::BreakPoint(editor.get(), "Add", 1);
    ASSERT_EQ(debugger->notices.size(), 1u);
    EXPECT_EQ(debugger->notices.front().FileName, otherFile.string());

    otherEditor.reset();
    session.client().closeDocument(other.get());
    other.reset();
    TExampleDebugger::BreakPoint(editor.get(), "Add", 2);
    EXPECT_EQ(debugger->notices.size(), 1u);
}

TEST_F(DebuggerLink, ClosingALinkedWindowSendsTheShutDownNotice)
{
    debugger->Link(editor.get());
    IServerDocumentView* const linkedView = editor.get();
    closeDocument();
    ASSERT_EQ(debugger->notices.size(), 1u);
    EXPECT_EQ(debugger->notices.front().Text, "Command=ShutDown");
    EXPECT_EQ(debugger->notices.front().Capacity, 257);
    EXPECT_EQ(debugger->notices.front().View, linkedView);
    EXPECT_EQ(debugger->notices.front().FileName, fileName);
}

TEST_F(DebuggerLink, UnloadingTheServerSendsTheShutDownNoticeOfEveryLinkedWindow)
{
    debugger->Link(editor.get());
    releaseTheDocument();
    session.unloadServers();
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"Command=ShutDown"}));
}

// --- a debugger that acts within a notice ---

// What a debugger may do before it answers a notice: close the document as
// a host does (its views go, then the document), or take the window away
// with the form of its view.
class DebuggerLinkAnswered : public DebuggerLink {
protected:
    void TearDown() override
    {
        debugger->onNotice = nullptr;
        otherEditor.reset();
        DebuggerLink::TearDown();
    }

    static void closeView(IServerDocumentView* view) { delete QWidget::find(view->GetWindowHandle()); }

    // F9 in the editor, bound to the debugger's notice process: the editor
    // offers the key to the host, which runs the process at once.
    void pressKeyRunningTheNoticeProcess()
    {
        session.client().guiManager().bindKey({.Key = 120}, std::string("Debugger:") + TExampleDebugger::NoticeProcess);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        QApplication::sendEvent(QWidget::find(editor->GetWindowHandle())->findChild<QAbstractScrollArea*>(), &press);
    }

    // The debugger does `act` within the first notice only.
    void onFirstNotice(std::function<void(IServerDocumentView*)> act)
    {
        debugger->onNotice = [act = std::move(act), done = false](IServerDocumentView* view) mutable {
            if (std::exchange(done, true))
                return;
            act(view);
        };
    }

    TInterfacePtr<IServerDocument> openOther(IServerDocumentView*& view)
    {
        const fs::path file = folder / "other.vhd";
        testpaths::writeFile(file, "other\n");
        auto other = TInterfacePtr<IServerDocument>::adopt(session.client().OpenDocument("TextEdit", file.c_str()));
        otherEditor = TInterfacePtr<IServerDocumentView>::adopt(other->GetView(1));
        view = otherEditor.get();
        return other;
    }

    TInterfacePtr<IServerDocumentView> otherEditor;
};

// Each change of break points, as the debugger sends it.
class DebuggerLinkAnsweredChange : public DebuggerLinkAnswered, public testing::WithParamInterface<const char*> {
protected:
    std::string changeNotice() const
    {
        return "Command=BreakPoint | Action=" + std::string(GetParam()) + " | LineNumber=2";
    }
};

// A change of break points whose window closes while the debugger hears of
// it answers "Result=False", and the debugger hears the window shut down.
TEST_P(DebuggerLinkAnsweredChange, WhoseDocumentClosesWithinTheNoticeAnswersFalse)
{
    debugger->Link(editor.get());
    IServerDocumentView* const linked = editor.get();
    onFirstNotice([this](IServerDocumentView*) { closeDocument(); });
    EXPECT_EQ(TExampleDebugger::BreakPoint(linked, GetParam(), 2), "Result=False");
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{changeNotice(), "Command=ShutDown"}));
}

TEST_P(DebuggerLinkAnsweredChange, WhoseViewGoesWithinTheNoticeAnswersFalse)
{
    debugger->Link(editor.get());
    onFirstNotice(closeView);
    EXPECT_EQ(TExampleDebugger::BreakPoint(editor.get(), GetParam(), 2), "Result=False");
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{changeNotice(), "Command=ShutDown"}));
    // A message on the view that lost its window does nothing.
    EXPECT_EQ(message("Command=GetDocumentLength"), "Command=GetDocumentLength");
}

INSTANTIATE_TEST_SUITE_P(Actions, DebuggerLinkAnsweredChange, testing::Values("Toggle", "Add", "Remove", "RemoveAll"));

// The debugger answers one window's notice with a change in another
// window, and that window's notice closes the first: the inner message
// answers as usual, the outer one "Result=False".
TEST_F(DebuggerLinkAnswered, ANoticeWithinANoticeMayCloseTheOuterWindow)
{
    IServerDocumentView* other = nullptr;
    const auto otherDocument = openOther(other);
    debugger->Link(editor.get());
    debugger->Link(other);
    IServerDocumentView* const first = editor.get();
    std::string innerReply;
    int heard = 0;
    debugger->onNotice = [&](IServerDocumentView*) {
        if (++heard == 1)
            innerReply = TExampleDebugger::BreakPoint(other, "Add", 0);
        else if (heard == 2)
            closeView(first);
    };
    EXPECT_EQ(TExampleDebugger::BreakPoint(first, "Add", 3), "Result=False");
    EXPECT_EQ(innerReply, "LineNumber=0");
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"Command=BreakPoint | Action=Add | LineNumber=3",
                                                       "Command=BreakPoint | Action=Add | LineNumber=0",
                                                       "Command=ShutDown"}));
    EXPECT_EQ(TExampleDebugger::Message(other, "Command=BreakPoint|Action=GetAllBreakPoints"),
              "Command=BreakPoint|Action=GetAllBreakPoints|LineNumber1=0|TotalBreakPoints=1");
}

// Within its notice the debugger unlinks: the window stays, so the change
// answers as usual, and the unlink has taken every break point away.
TEST_F(DebuggerLinkAnswered, AnUnlinkWithinTheNoticeLeavesTheUsualAnswer)
{
    debugger->Link(editor.get());
    placeCaret(4, 0);
    onFirstNotice([](IServerDocumentView* view) {
        TExampleDebugger::Message(view, "Command=LinkWithDebugger|Action=UnLink");
    });
    EXPECT_EQ(TExampleDebugger::BreakPoint(editor.get(), "Add", 2), "LineNumber=4");
    EXPECT_EQ(message("Command=BreakPoint|Action=GetAllBreakPoints"),
              "Command=BreakPoint|Action=GetAllBreakPoints|TotalBreakPoints=0");
    TExampleDebugger::BreakPoint(editor.get(), "Add", 3);
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"Command=BreakPoint | Action=Add | LineNumber=2"}));
}

// Within its notice the debugger changes break points of the same window
// (that notice is dropped) and then closes the window.
TEST_F(DebuggerLinkAnswered, AMessageBackIntoTheWindowThenItsCloseWithinTheNotice)
{
    debugger->Link(editor.get());
    IServerDocumentView* const linked = editor.get();
    std::string innerReply;
    onFirstNotice([&](IServerDocumentView* view) {
        innerReply = TExampleDebugger::BreakPoint(view, "Add", 5);
        closeDocument();
        closeView(linked);
    });
    EXPECT_EQ(TExampleDebugger::BreakPoint(linked, "Toggle", 2), "Result=False");
    EXPECT_EQ(innerReply, "LineNumber=0");
    EXPECT_EQ(noticeTexts(),
              (std::vector<std::string>{"Command=BreakPoint | Action=Toggle | LineNumber=2", "Command=ShutDown"}));
}

// A reload tells the debugger where break points are now, one notice after
// another; a window that closes on the first hears nothing more.
TEST_F(DebuggerLinkAnswered, AReloadStopsItsNoticesWhenTheWindowCloses)
{
    debugger->Link(editor.get());
    TExampleDebugger::BreakPoint(editor.get(), "Add", 3);
    TExampleDebugger::BreakPoint(editor.get(), "Add", 9);
    debugger->notices.clear();
    testpaths::writeFile(fileName, "-- one\n" + Source);
    QPointer<QWidget> form = QWidget::find(editor->GetWindowHandle());
    onFirstNotice(closeView);
    focusAwayAndBack(form);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"Command=BreakPoint | Action=RemoveAll | LineNumber=0",
                                                       "Command=ShutDown"}));
}

// A key the host takes runs another server's process that closes the
// window: the editor does nothing more with the key.
TEST_F(DebuggerLinkAnswered, AKeyWhoseProcessClosesTheWindowEndsThere)
{
    debugger->Link(editor.get());
    QPointer<QWidget> form = QWidget::find(editor->GetWindowHandle());
    onFirstNotice([&form](IServerDocumentView*) { delete form.data(); });
    pressKeyRunningTheNoticeProcess();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"", "Command=ShutDown"}));
}

// --- an unload asked for while the server's code runs ---

enum class TUnloadAsked { WithinANotice, WithinANoticeThatRunsTheEventLoop, WithinAKeysProcess };

// The host is asked to unload its servers from within a call that a server
// made: the servers answer no new call from then on, and go (their windows
// sending the shut-down notice) once every call has returned to the event
// loop.
class DebuggerLinkUnload : public DebuggerLinkAnswered, public testing::WithParamInterface<TUnloadAsked> {};

TEST_P(DebuggerLinkUnload, WaitsUntilTheServersCodeHasReturned)
{
    debugger->Link(editor.get());
    IServerDocumentView* const linked = editor.get();
    std::string answeredMeanwhile;
    onFirstNotice([&](IServerDocumentView*) {
        session.unloadServers();
        answeredMeanwhile = TExampleDebugger::Message(linked, "Command=GetDocumentLength");
        if (GetParam() == TUnloadAsked::WithinANoticeThatRunsTheEventLoop)
            QApplication::processEvents();
    });
    if (GetParam() == TUnloadAsked::WithinAKeysProcess)
        pressKeyRunningTheNoticeProcess();
    else
        TExampleDebugger::BreakPoint(linked, "Add", 2);
    EXPECT_EQ(answeredMeanwhile, "Command=GetDocumentLength");
    EXPECT_FALSE(session.client().findModule("TextEdit"));
    ASSERT_EQ(debugger->notices.size(), 1u);

    releaseTheDocument();
    QApplication::processEvents();
    EXPECT_EQ(noticeTexts().back(), "Command=ShutDown");
    EXPECT_EQ(debugger->notices.size(), 2u);
}

std::string UnloadCaseName(const testing::TestParamInfo<TUnloadAsked>& info)
{
    constexpr const char* Names[] = {"WithinANotice", "WithinANoticeThatRunsTheEventLoop", "WithinAKeysProcess"};
    return Names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Asked, DebuggerLinkUnload,
                         testing::Values(TUnloadAsked::WithinANotice, TUnloadAsked::WithinANoticeThatRunsTheEventLoop,
                                         TUnloadAsked::WithinAKeysProcess),
                         UnloadCaseName);

// The unload's turn in the event loop may come within a later call: a key
// the editor offers the host runs a process that runs the event loop. The
// unload waits on until that call too has returned.
TEST_F(DebuggerLinkAnswered, AnUnloadWhoseTurnComesWithinACallWaitsForItsEnd)
{
    debugger->Link(editor.get());
    int heard = 0;
    debugger->onNotice = [&](IServerDocumentView*) {
        if (++heard == 1)
            session.unloadServers();
        else
            QApplication::processEvents();
    };
    TExampleDebugger::BreakPoint(editor.get(), "Add", 2);
    pressKeyRunningTheNoticeProcess();
    EXPECT_EQ(debugger->notices.size(), 2u);

    releaseTheDocument();
    QApplication::processEvents();
    EXPECT_EQ(noticeTexts().back(), "Command=ShutDown");
}

// --- execution point and error line ---

TEST_F(DebuggerLink, LineNumberZeroMeansTheCaretsLine)
{
    placeCaret(5, 3);
    message("Command=HiLightLine|Action=HiLight|LineNumber=0");
    EXPECT_EQ(lineShowing(Blue), 5);
    EXPECT_EQ(caret(), "LineNumber=5|Column=0");
    placeCaret(2, 1);
    message("Command=ErrorLine|Action=HiLight|LineNumber=x");
    EXPECT_EQ(lineShowing(Maroon), 2);
}

TEST_F(DebuggerLink, TheExecutionPointAndTheErrorLineMoveAndGiveBackTheColoursBelow)
{
    TExampleDebugger::BreakPoint(editor.get(), "Add", 3);
    TExampleDebugger::StopAt(editor.get(), 3);
    EXPECT_EQ(lineShowing(Blue), 3);
    TExampleDebugger::StopAt(editor.get(), 9);
    EXPECT_EQ(lineShowing(Blue), 9);
    EXPECT_EQ(lineShowing(Red), 3);
    EXPECT_EQ(caret(), "LineNumber=9|Column=0");
    // The last state set shows.
    message("Command=ErrorLine|Action=HiLight|LineNumber=9");
    EXPECT_EQ(lineShowing(Maroon), 9);
    EXPECT_EQ(lineShowing(Blue), -1);
    message("Command=ErrorLine|Action=unhilight");
    EXPECT_EQ(lineShowing(Maroon), -1);
    EXPECT_EQ(lineShowing(Blue), 9);
    message("Command=HiLightLine|Action= UnHiLight ");
    EXPECT_EQ(lineShowing(Blue), -1);
    EXPECT_EQ(lineShowing(Red), 3);
}

// Leaves its picture in the test's folder as "states.png".
TEST_F(DebuggerLink, TheWindowShowsBreakPointsTheExecutionPointAndTheErrorLine)
{
    for (int32_t line : {2, 9})
        TExampleDebugger::BreakPoint(editor.get(), "Add", line);
    TExampleDebugger::StopAt(editor.get(), 5);
    message("Command=ErrorLine|Action=HiLight|LineNumber=7");
    EXPECT_EQ(lineShowing(Red), 2);
    EXPECT_EQ(lineShowing(Blue), 5);
    EXPECT_EQ(lineShowing(Maroon), 7);
    QWidget* form = QWidget::find(editor->GetWindowHandle());
    EXPECT_TRUE(form->grab().save(QString::fromStdString((fs::path(fileName).parent_path() / "states.png").string())));
}

TEST_F(DebuggerLink, AHighlightOnALineThatDoesNotExistStillClearsTheOldOne)
{
    TExampleDebugger::StopAt(editor.get(), 4);
    TExampleDebugger::StopAt(editor.get(), 500);
    EXPECT_EQ(lineShowing(Blue), -1);
}

// --- queries ---

TEST_F(DebuggerLink, QueriesEmptyTheBufferAndReply)
{
    placeCaret(4, 6);
    EXPECT_EQ(message("Command=GetCurrentCursorPosition|Tag=x"), "LineNumber=4|Column=6");
    EXPECT_EQ(message("Command=GetWordAtCursor"), "WordAtCursor=u12");
    EXPECT_EQ(message("Command=GetDocumentLength"), "Length=12");
    EXPECT_EQ(message("Command=Nonsense|Tag=x"), "Command=Nonsense|Tag=x");
    EXPECT_EQ(message("Command=|Tag=x"), "Command=|Tag=x");
}

TEST_F(DebuggerLink, TheDocumentLengthCountsLines)
{
    run("SelectAll");
    run("Clear");
    run("InsertText", "a very long first line\r\nb\r\nc");
    EXPECT_EQ(message("command=getdocumentlength"), "Length=3");
}

TEST_F(DebuggerLink, TheDirtyFlagClearsAndComesBackWithAnEdit)
{
    EXPECT_EQ(message("Command=QueryDirtyFlag"), "DirtyFlag=False");
    run("InsertText", "x");
    EXPECT_EQ(message("Command=QueryDirtyFlag"), "DirtyFlag=True");
    EXPECT_EQ(session.client().guiManager().statusText(3), "Modified");
    message("Command=ClearDirtyFlag");
    EXPECT_EQ(message("Command=QueryDirtyFlag"), "DirtyFlag=False");
    EXPECT_EQ(session.client().guiManager().statusText(3), "");
}

// --- cross-probes ---

TEST_F(DebuggerLink, CrossProbeChooseTurnsTheSelectionIntoATarget)
{
    struct TCase {
        int32_t Line;  // selected whole; -1 for no selection
        const char* Request;
        const char* Reply;
    };
    const TCase cases[] = {
        {1, "", "Kind=PIN|Id=5:U1"},
        {2, "TargetKind=Pin", "TargetKind=Pin|Kind=LOCATION|Id=120:340"},
        {3, "TargetKind1=location", "TargetKind1=location|Kind=TEXT|Id=R12"},
        {1, "TargetKind=net", "TargetKind=net|Kind=NET|Id=U1-5"},
        {-1, "TargetKind=net", "TargetKind=net|Result=False"},
    };
    for (const TCase& test : cases) {
        if (test.Line >= 0) {
            placeCaret(test.Line, 0);
            run("MoveCursorRight");
            run("MoveCursorRight");
            run("ExtendSelectionToEndOfLine");
        } else {
            placeCaret(0, 0);
        }
        EXPECT_EQ(run("CrossProbeChoose", test.Request), test.Reply) << test.Request;
    }
}

TEST_F(DebuggerLink, CrossProbeNotifyWithAPositionSelectsThatLine)
{
    run("CrossProbeNotify", "Kind=position|LineNumber=4|ColumnNumber=2|SelectionLength=3");
    EXPECT_EQ(caret(), "LineNumber=4|Column=0");
    EXPECT_EQ(run("CrossProbeChoose", "TargetKind=Line"), "TargetKind=Line|Kind=LINE|Id=xu1 u12 u1 end");
    // A negative number leaves the caret where it is.
    run("CrossProbeNotify", "Kind=Position|LineNumber=-1|ColumnNumber=2");
    EXPECT_EQ(caret(), "LineNumber=4|Column=0");
}

// Positions count the bytes of the line as the host reads it, in UTF-8 too.
TEST_F(DebuggerLink, PositionsCountTheBytesOfTheLine)
{
    const fs::path file = folder / "units.vhd";
    testpaths::writeFile(file, "-- \xC3\xA9\xE6\xB8\xA9x\n");  // -- é温x
    const auto units = TInterfacePtr<IServerDocument>::adopt(session.client().OpenDocument("TextEdit", file.c_str()));
    ASSERT_TRUE(units);
    const auto view = TInterfacePtr<IServerDocumentView>::adopt(units->GetView(1));
    for (int step = 0; step < 5; ++step)
        TExampleDebugger::Run(view.get(), "MoveCursorRight", "");
    EXPECT_EQ(TExampleDebugger::Message(view.get(), "Command=GetCurrentCursorPosition"), "LineNumber=0|Column=8");
    TExampleDebugger::Run(view.get(), "MoveCursorLeft", "");
    EXPECT_EQ(TExampleDebugger::Message(view.get(), "Command=GetCurrentCursorPosition"), "LineNumber=0|Column=5");
}

TEST_F(DebuggerLink, CrossProbeNotifyWithAPartMakesTheNextFindNextFindIt)
{
    placeCaret(11, 0);
    run("CrossProbeNotify", "Kind=Part|Id=u1:5|Handle=7|FocusWindows=True");
    // From the text's start, whole words only, in any case.
    run("FindNext");
    EXPECT_EQ(caret(), "LineNumber=1|Column=4");
    EXPECT_EQ(run("CrossProbeChoose", "TargetKind=Part"), "TargetKind=Part|Kind=PART|Id=U1");
    run("FindNext");
    EXPECT_EQ(caret(), "LineNumber=4|Column=12");
    run("FindNext");
    EXPECT_EQ(caret(), "LineNumber=9|Column=4");
}

}  // namespace
