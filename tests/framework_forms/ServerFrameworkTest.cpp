/*
 * Drives a server module, its documents and their views through the interfaces a host uses, with
 * TFakeClient in the host's place. TTestModule makes a TTestDocument on request, and the document
 * builds a panel view and an editor view over plain widgets whose lifetime the tests can watch.
 * References follow one rule: adopt takes over the count a getter or CreateDocument has already
 * added, while share adds its own to a new object. Module and documents hold each other, so
 * documents have to be destroyed through the module before it can go. CurrentClient and
 * CurrentModule are process globals that the tests read and put back.
 */
#include "FakeHost.h"

#include "framework/DocumentNotification.h"
#include "framework/forms/ServerDocumentView.h"
#include "framework/ServerGlobals.h"
#include "framework/forms/ServerModule.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A form that takes context help, as the dialog framework's forms do.
class THelpAwareForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ContextHelp MEMBER contextHelp)
public:
    // Starts off, so a true value later shows that it was switched on from outside. The property
    // makes it reachable by name, without knowledge of this class.
    bool contextHelp = false;
};

// Keeps the codes in the order they arrive, so a test sees both whether a view was reached and how
// often.
class TRecordingView : public TServerDocumentView {
public:
    using TServerDocumentView::TServerDocumentView;
    void ReceiveNotification(INotification* notification) override { received.push_back(notification->GetCode()); }
    std::vector<int32_t> received;
};

class TTestDocument : public TServerDocument {
public:
    using TServerDocument::TServerDocument;

    // A QPointer turns null when its widget is deleted, which lets a test see the moment a form
    // goes. The plain view pointers below give no such sign and may be used only while the
    // document lives.
    QPointer<QWidget> panelForm;
    QPointer<QWidget> editorForm;
    TRecordingView* panel = nullptr;
    TRecordingView* editor = nullptr;

protected:
    void CreateViews() override
    {
        panelForm = new THelpAwareForm;
        editorForm = new THelpAwareForm;
        editorForm->setWindowTitle("Editor caption");
        panel = new TRecordingView(true, "BasicTextSearchPanel", this, panelForm);
        editor = new TRecordingView(false, "BasicTextEditor", this, editorForm);
        // The order of adding fixes the indexes the tests use: GetView(0) is the panel and
        // GetView(1) the editor.
        AddView(panel);
        AddView(editor);
    }
};

class TTestModule : public TServerModule {
public:
    using TServerModule::TServerModule;
    // Not counted. It dangles once the document is freed, so whatever is needed afterwards has to
    // be copied out of it first.
    TTestDocument* lastDocument = nullptr;

protected:
    TServerDocument* NewDocument(const char* kind, const char* fileName) override
    {
        // The kind "none" lets a test ask for a module that declines, which CreateDocument must
        // pass on as null without listing anything.
        if (std::string(kind) == "none")
            return nullptr;
        lastDocument = NewServerDocument<TTestDocument>(this, kind, fileName);
        return lastDocument;
    }
};

// Lends the window handle of a widget it does not own, so the widget has to outlive the holder's
// use.
class TFakeHolder : public TImplements<TInterfacedObject, IExternalFormHolder> {
public:
    explicit TFakeHolder(QWidget* parent) : parent(parent) {}
    TWindowHandle GetParentWindow() override { return parent->winId(); }
    QWidget* parent;
};

class ServerFrameworkTest : public testing::Test {
protected:
    void SetUp() override
    {
        client = TInterfacePtr<TFakeClient>::share(new TFakeClient);
        module = TInterfacePtr<IServerModule>::share(new TTestModule(client.get(), "TextEdit"));
    }
    // As a host does: the module and its documents hold each other until
    // the documents are destroyed.
    void TearDown() override
    {
        // The test may have released the module already. Otherwise index 0 is taken again and
        // again, since each destroyed document leaves the list and the next one moves up. The
        // local reference keeps the document alive during the call and lets it go at the end of
        // the round.
        while (module && module->GetDocumentCount() > 0) {
            auto document = TInterfacePtr<IServerDocument>::adopt(module->GetDocument(0));
            module->DestroyDocument(document.get());
        }
        module.reset();
        // Releasing the module does not clear the client, as the first test shows, so it is done
        // by hand before the next test.
        CurrentClient = nullptr;
    }

    // The cast holds because SetUp makes no other kind of module. It must not be used once a test
    // has reset the pointer.
    TTestModule& testModule() { return static_cast<TTestModule&>(*module.get()); }

    TInterfacePtr<IServerDocument> createDocument(const char* kind = "XYZ", const char* fileName = "/d/a.vhd")
    {
        return TInterfacePtr<IServerDocument>::adopt(module->CreateDocument(kind, fileName));
    }

    TInterfacePtr<TFakeClient> client;
    TInterfacePtr<IServerModule> module;
};

TEST_F(ServerFrameworkTest, ConstructionMakesTheModuleAndClientCurrent)
{
    EXPECT_EQ(CurrentClient, static_cast<IClient*>(client.get()));
    EXPECT_EQ(CurrentModule, module.get());
    EXPECT_STREQ(module->GetModuleName(), "TextEdit");
    auto reported = TInterfacePtr<IClient>::adopt(module->GetClient());
    EXPECT_EQ(reported.get(), static_cast<IClient*>(client.get()));
    EXPECT_EQ(module->ModuleQuery(), 0);
    EXPECT_EQ(module->GetModuleItemCount(), 0);
    EXPECT_EQ(module->GetModuleItem(0), nullptr);
    // With no document holding it, this was the last reference: the destroyed module withdraws
    // itself from CurrentModule but leaves CurrentClient alone.
    module.reset();
    EXPECT_EQ(CurrentModule, nullptr);
    EXPECT_EQ(CurrentClient, static_cast<IClient*>(client.get()));
}

TEST_F(ServerFrameworkTest, CreateDocumentKeepsTheKindAndBuildsTheViews)
{
    auto document = createDocument("XYZ", "/d/a.vhd");
    ASSERT_TRUE(document);
    EXPECT_STREQ(document->GetKind(), "XYZ");
    EXPECT_STREQ(document->GetFileName(), "/d/a.vhd");
    EXPECT_EQ(document->GetViewCount(), 2);
    EXPECT_EQ(module->GetDocumentCount(), 1);
    auto listed = TInterfacePtr<IServerDocument>::adopt(module->GetDocument(0));
    EXPECT_EQ(listed, document);
    // An index equal to the count is already out of range and answers null, as do 2 and -1 for the
    // two views below.
    EXPECT_EQ(module->GetDocument(1), nullptr);
    auto owner = TInterfacePtr<IServerModule>::adopt(document->GetModule());
    EXPECT_EQ(owner, module);

    // Lower case on purpose: the lookup ignores case, and GetViewName still answers the spelling
    // the view was made with.
    auto editor = TInterfacePtr<IServerDocumentView>::adopt(document->FindView("basictexteditor"));
    ASSERT_TRUE(editor);
    EXPECT_STREQ(editor->GetViewName(), "BasicTextEditor");
    EXPECT_EQ(editor->IsPanel(), 0);
    EXPECT_STREQ(editor->GetDocumentKind(), "XYZ");
    EXPECT_STREQ(editor->GetCaption(), "Editor caption");
    auto panel = TInterfacePtr<IServerDocumentView>::adopt(document->GetView(0));
    // Truth is reported as -1 and falsehood as 0 across these interfaces, so a comparison with 1
    // would fail.
    EXPECT_EQ(panel->IsPanel(), -1);
    EXPECT_EQ(document->FindView("NoSuchView"), nullptr);
    EXPECT_EQ(document->GetView(2), nullptr);
    EXPECT_EQ(document->GetView(-1), nullptr);
}

// A view a host adds of its own, answering no name at all.
class TNamelessView : public TServerDocumentView {
public:
    using TServerDocumentView::TServerDocumentView;
    const char* GetViewName() override { return nullptr; }
};

TEST_F(ServerFrameworkTest, ViewsAddedByTheHostAreLookedUpSafely)
{
    auto document = createDocument();
    // A null view is ignored and must not take up an index.
    document->AddView(nullptr);
    EXPECT_EQ(document->GetViewCount(), 2);
    auto nameless = TInterfacePtr<TNamelessView>::share(new TNamelessView(false, "", document.get(), nullptr));
    document->AddView(nameless.get());
    EXPECT_EQ(document->GetViewCount(), 3);
    // A name that matches nothing forces the search past the view whose name is null, so the
    // lookup has to check for null before it compares.
    EXPECT_EQ(document->FindView("NoSuchView"), nullptr);
    auto editor = TInterfacePtr<IServerDocumentView>::adopt(document->FindView("BasicTextEditor"));
    EXPECT_TRUE(editor);
    auto notification = TInterfacePtr<INotification>::share(new TDocumentNotification(5, document.get()));
    document->NotifyViews(notification.get());
    // The extra view does not stop the notification from reaching the document's own views.
    EXPECT_EQ(testModule().lastDocument->editor->received, std::vector<int32_t>{5});
}

TEST_F(ServerFrameworkTest, NoDocumentWhenTheModuleMakesNone)
{
    EXPECT_FALSE(createDocument("none"));
    EXPECT_EQ(module->GetDocumentCount(), 0);
}

TEST_F(ServerFrameworkTest, ADestroyedDocumentLivesUntilItsLastReference)
{
    auto document = createDocument();
    // Copied out while the document is certain to exist, because lastDocument may not be followed
    // after the last reference is gone.
    QPointer<QWidget> form = testModule().lastDocument->editorForm;
    module->DestroyDocument(document.get());
    EXPECT_EQ(module->GetDocumentCount(), 0);
    // Destroying takes the document off the module's list at once, but the reference held here
    // keeps it and its form alive.
    EXPECT_FALSE(form.isNull());
    document.reset();
    // Releasing the last reference frees the document, and its editor's form goes with it.
    EXPECT_TRUE(form.isNull());
}

TEST_F(ServerFrameworkTest, TheDocumentHoldsTheModule)
{
    auto document = createDocument();
    // An uncounted pointer, usable after the reset below only because the document still holds the
    // module. After document.reset() it dangles, so the last check reads the global and not this
    // pointer.
    IServerModule* raw = module.get();
    module.reset();
    EXPECT_EQ(CurrentModule, raw);
    // Both steps are needed to break the circle: the module gives up its document here, and the
    // test gives up its own reference next. Only then has the module nobody left to hold it.
    raw->DestroyDocument(document.get());
    document.reset();
    EXPECT_EQ(CurrentModule, nullptr);
}

struct RenameCase {
    const char* from;
    const char* to;
    bool notifies;
};

class RenameTest : public ServerFrameworkTest, public testing::WithParamInterface<RenameCase> {};

TEST_P(RenameTest, NotifiesUnlessAScratchNameIsInvolved)
{
    auto document = createDocument("Text", GetParam().from);
    // Renaming answers the name the document had before, which is copied into a string of the
    // test's own.
    const std::string previous = document->SetFileName(GetParam().to);
    EXPECT_EQ(previous, GetParam().from);
    EXPECT_STREQ(document->GetFileName(), GetParam().to);
    if (!GetParam().notifies) {
        EXPECT_TRUE(client->broadcasts.empty());
        return;
    }
    ASSERT_EQ(client->broadcasts.size(), 1u);
    EXPECT_EQ(client->broadcasts[0].code, NotificationFileNameChanged);
    // The broadcast carries the old name, as the new one can be read from the document that comes
    // with it.
    EXPECT_EQ(client->broadcasts[0].text, GetParam().from);
    EXPECT_EQ(client->broadcasts[0].document, document.get());
}

// A scratch name is one that ends in ".$$$", and one on either side of the rename silences the
// broadcast. The same characters followed by more, as in "a.$$$x", or in a folder's name, as in
// "dir.$$$/a", do not count. Renaming from an empty name does notify.
INSTANTIATE_TEST_SUITE_P(Cases, RenameTest,
                         testing::Values(RenameCase{"a.vhd", "b.vhd", true}, RenameCase{"a.$$$", "b.vhd", false},
                                         RenameCase{"a.vhd", "b.$$$", false}, RenameCase{"a.$$$x", "b.vhd", true},
                                         RenameCase{"dir.$$$/a", "b.vhd", true}, RenameCase{"", "b.vhd", true}));

TEST_F(ServerFrameworkTest, ModifiedChangesOnlyWithItsTruth)
{
    auto document = createDocument();
    EXPECT_EQ(document->GetModified(), 0);
    document->SetModified(-1);
    // Any nonzero value means modified, so 1 after -1 is no change and the answer stays -1.
    document->SetModified(1);
    EXPECT_EQ(document->GetModified(), -1);
    document->SetModified(0);
    EXPECT_EQ(document->GetModified(), 0);
    // TTestDocument overrides neither loading nor saving, so these are the answers of the base
    // class, which report 0.
    EXPECT_EQ(document->LoadFromFile(), 0);
    EXPECT_EQ(document->SaveToFile("Text"), 0);
    EXPECT_EQ(document->IsUnmodified(), -1);
    document->SetPrimaryTag(11);
    document->SetSecondaryTag(-12);
    EXPECT_EQ(document->GetPrimaryTag(), 11);
    EXPECT_EQ(document->GetSecondaryTag(), -12);
}

TEST_F(ServerFrameworkTest, NotifyViewsReachesEveryViewInOrder)
{
    auto document = createDocument();
    auto notification = TInterfacePtr<INotification>::share(new TDocumentNotification(5, document.get()));
    document->NotifyViews(notification.get());
    // One entry in each list shows that both views got the notification, and neither got it twice.
    EXPECT_EQ(testModule().lastDocument->panel->received, std::vector<int32_t>{5});
    EXPECT_EQ(testModule().lastDocument->editor->received, std::vector<int32_t>{5});
}

TEST_F(ServerFrameworkTest, ViewsHoldTheirDocumentWithoutACount)
{
    auto document = createDocument();
    auto* concrete = testModule().lastDocument;
    // Taken while the test and the module hold the document, so only the difference from this
    // value matters.
    const int32_t before = concrete->RefCount();
    auto view = TInterfacePtr<IServerDocumentView>::adopt(document->GetView(1));
    // A view that counted its document would close a circle with the document that holds the view,
    // and neither would ever be freed.
    EXPECT_EQ(concrete->RefCount(), before);
    auto owner = TInterfacePtr<IServerDocument>::adopt(view->GetOwnerDocument());
    EXPECT_EQ(owner, document);
    // The getter does hand out a counted reference, which adopt then releases: one more than
    // before while owner lives.
    EXPECT_EQ(concrete->RefCount(), before + 1);
}

TEST_F(ServerFrameworkTest, ContextHelpIsOnForPanelsOnly)
{
    // The returned reference is dropped at once. The document lives on because the module lists
    // it, so lastDocument stays valid.
    createDocument();
    auto* document = testModule().lastDocument;
    EXPECT_TRUE(static_cast<THelpAwareForm*>(document->panelForm.data())->contextHelp);
    EXPECT_FALSE(static_cast<THelpAwareForm*>(document->editorForm.data())->contextHelp);
}

TEST_F(ServerFrameworkTest, AHolderEmbedsTheFormAndLettingGoDetachesIt)
{
    auto document = createDocument();
    // A Qt parent deletes its children, so a form still embedded when this window goes out of
    // scope would be deleted with it. The detaching at the end of the test prevents that.
    QWidget hostWindow;
    hostWindow.resize(400, 300);
    hostWindow.show();
    auto holder = TInterfacePtr<TFakeHolder>::share(new TFakeHolder(&hostWindow));
    auto view = TInterfacePtr<IServerDocumentView>::adopt(document->GetView(1));
    QWidget* form = testModule().lastDocument->editorForm;

    // The bounds are set before there is a holder and must survive the embedding, where GetBounds
    // reads them back.
    view->SetBounds(10, 20, 200, 100);
    view->SetHolder(holder.get());
    // One count is the test's and one the view's, so the view keeps its holder alive until it is
    // given another or none.
    EXPECT_EQ(holder->RefCount(), 2);
    view->AttachToHolder();
    EXPECT_EQ(form->parentWidget(), &hostWindow);
    EXPECT_TRUE(form->isVisible());
    int32_t left = 0, top = 0, width = 0, height = 0;
    view->GetBounds(left, top, width, height);
    EXPECT_EQ((std::vector<int32_t>{left, top, width, height}), (std::vector<int32_t>{10, 20, 200, 100}));
    EXPECT_NE(view->GetWindowHandle(), 0u);

    view->HideForm();
    EXPECT_FALSE(form->isVisible());
    view->ShowForm();
    EXPECT_TRUE(form->isVisible());

    // Letting go does three things at once: the holder's count drops back to 1, the form loses its
    // parent, and it is hidden, since a visible form without a parent would become a window of its
    // own.
    view->SetHolder(nullptr);
    EXPECT_EQ(holder->RefCount(), 1);
    EXPECT_EQ(form->parentWidget(), nullptr);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ServerFrameworkTest, AttachingWithoutAHolderHidesTheForm)
{
    auto document = createDocument();
    auto view = TInterfacePtr<IServerDocumentView>::adopt(document->GetView(0));
    QWidget* form = testModule().lastDocument->panelForm;
    // Shown first, so that the hiding below is the work of AttachToHolder and not the state the
    // form was in anyway.
    form->show();
    view->AttachToHolder();
    EXPECT_FALSE(form->isVisible());
    // Asking for the focus without a holder must neither fail nor bring it to the hidden form.
    view->FocusForm();
    EXPECT_FALSE(form->hasFocus());
}

TEST_F(ServerFrameworkTest, QueryInterfaceAnswersOnlyWhatAnObjectIs)
{
    auto document = createDocument();
    auto view = TInterfacePtr<IServerDocumentView>::adopt(document->GetView(1));
    struct QueryCase {
        const char* what;
        IUnknown* object;
        const TGUID& iid;
        HRESULT expected;
    };
    auto notification = TInterfacePtr<INotification>::share(new TDocumentNotification(4, "a", document.get()));
    // Each row gives an object, an interface to ask for and the answer. The launcher and the
    // process control are passed as plain pointers without adopt, because the module hands them
    // out uncounted.
    const QueryCase cases[] = {
        {"document/IUnknown", document.get(), IUnknown::IID, S_OK},
        {"document/IServerDocument", document.get(), IServerDocument::IID, S_OK},
        {"document/IServerModule", document.get(), IServerModule::IID, E_NOINTERFACE},
        {"view/IExternalForm", view.get(), IExternalForm::IID, S_OK},
        {"view/IServerView", view.get(), IServerView::IID, S_OK},
        {"view/IServerDocumentView", view.get(), IServerDocumentView::IID, S_OK},
        {"view/IServerDocument", view.get(), IServerDocument::IID, E_NOINTERFACE},
        {"module/IServerModule", module.get(), IServerModule::IID, S_OK},
        {"module/IClient", module.get(), IClient::IID, E_NOINTERFACE},
        {"launcher/ICommandLauncher", module->GetCommandLauncher(), ICommandLauncher::IID, S_OK},
        {"control/IProcessControl", module->GetProcessControl(), IProcessControl::IID, S_OK},
        {"control/ICommandLauncher", module->GetProcessControl(), ICommandLauncher::IID, E_NOINTERFACE},
        {"notification/IDocumentNotification", notification.get(), IDocumentNotification::IID, S_OK},
        {"notification/INotification", notification.get(), INotification::IID, S_OK},
        {"notification/IServerView", notification.get(), IServerView::IID, E_NOINTERFACE},
    };
    for (const QueryCase& c : cases) {
        // Starts as a pointer that is not null, so a refusing query passes only if it clears the
        // result itself.
        void* found = reinterpret_cast<void*>(1);
        EXPECT_EQ(c.object->QueryInterface(c.iid, &found), c.expected) << c.what;
        EXPECT_EQ(found == nullptr, c.expected != S_OK) << c.what;
        // A successful query has added a reference, which has to be given back or the object would
        // never be freed.
        if (found)
            static_cast<IUnknown*>(found)->Release();
    }
}

TEST_F(ServerFrameworkTest, TheViewAnswersOneObjectForAllItsInterfaces)
{
    auto document = createDocument();
    auto view = TInterfacePtr<IServerDocumentView>::adopt(document->GetView(1));
    auto asForm = view.query<IExternalForm>();
    auto asView = view.query<IServerView>();
    auto asUnknown = view.query<IUnknown>();
    // The queried pointers must equal what a plain conversion of the same view gives. For IUnknown
    // that is the identity rule of COM: two pointers belong to one object exactly when their
    // IUnknown answers are equal.
    EXPECT_EQ(asForm.get(), static_cast<IExternalForm*>(view.get()));
    EXPECT_EQ(asView.get(), static_cast<IServerView*>(view.get()));
    EXPECT_EQ(asUnknown.get(), static_cast<IUnknown*>(view.get()));
}

TEST_F(ServerFrameworkTest, NotificationsCarryCodeTextAndDocument)
{
    auto document = createDocument();
    auto plain = TInterfacePtr<TDocumentNotification>::share(new TDocumentNotification(5, document.get()));
    EXPECT_EQ(plain->GetCode(), 5);
    // A notification made without text answers an empty string and not null, so receivers can read
    // it without a check.
    EXPECT_STREQ(plain->GetText(), "");
    auto withText = TInterfacePtr<TDocumentNotification>::share(new TDocumentNotification(4, "old.vhd", document.get()));
    EXPECT_STREQ(withText->GetText(), "old.vhd");
    auto carried = TInterfacePtr<IServerDocument>::adopt(withText->GetDocument());
    EXPECT_EQ(carried, document);
}

TEST_F(ServerFrameworkTest, ProcessControlCountsForTheHost)
{
    IProcessControl* control = module->GetProcessControl();
    EXPECT_EQ(control->GetProcessDepth(), 0);
    // The second argument does not weigh in: each call moves the depth by one, so 5, 0 and 9 give
    // 0 + 1 + 1 - 1 = 1.
    control->IncrementProcessDepth(nullptr, 5);
    control->IncrementProcessDepth(nullptr, 0);
    control->DecrementProcessDepth(nullptr, 9);
    EXPECT_EQ(control->GetProcessDepth(), 1);
    control->SetProcessDepth(-3);
    // A host may set any depth, and a negative one is kept as it is.
    EXPECT_EQ(control->GetProcessDepth(), -3);
    // The control is not reference counted: AddRef answers 0, and its life is the module's.
    EXPECT_EQ(control->AddRef(), 0);
}

TEST_F(ServerFrameworkTest, IdleLetsDeferredDeletionsRun)
{
    QPointer<QObject> doomed = new QObject;
    // Only posts a deletion event. No event loop runs in this test, so the object stays until
    // something delivers that event, which is what ApplicationIdle has to do.
    doomed->deleteLater();
    module->ApplicationIdle();
    EXPECT_TRUE(doomed.isNull());
}

TEST_F(ServerFrameworkTest, TheInstanceHandleIsTheLoadAddressOfThisCode)
{
    Dl_info self{};
    // dladdr answers nonzero on success and finds the loaded object that contains RunProcess. Its
    // base address is the value the module must report as its instance handle.
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&RunProcess), &self), 0);
    EXPECT_EQ(module->GetInstanceHandle(), reinterpret_cast<uintptr_t>(self.dli_fbase));
}

TEST_F(ServerFrameworkTest, RoutinesGoThroughTheCurrentClient)
{
    // Any number will do, as the handle is only passed through and no window is looked up for it.
    client->mainWindow = 77;
    client->reply = [](char* parameters, int32_t capacity) { return HostTrue; };
    char parameters[257] = "Topic = word";
    EXPECT_TRUE(RunProcess("Client:RunHelpTopic", parameters, sizeof parameters, nullptr));
    ASSERT_EQ(client->runs.size(), 1u);
    EXPECT_EQ(client->runs[0].parameters, "Topic = word");
    // The capacity is that of the whole buffer and not the length of the text, because the host
    // may write a longer answer into it.
    EXPECT_EQ(client->runs[0].capacity, 257);
    EXPECT_EQ(GetMainWindowHandle(), 77u);
    EXPECT_FALSE(GetCurrentView());

    auto document = createDocument();
    auto view = TInterfacePtr<IServerDocumentView>::adopt(document->GetView(1));
    client->currentView = view.get();
    EXPECT_EQ(GetCurrentView(), view);
    client->currentView = nullptr;

    client->reply = nullptr;
    // Here the client is reached but has no reply, and that counts as failure.
    EXPECT_FALSE(RunProcess("Client:Anything", nullptr, 0, nullptr));
    CurrentClient = nullptr;
    EXPECT_FALSE(RunProcess("Client:RunHelpTopic", parameters, sizeof parameters, nullptr));
    EXPECT_EQ(GetMainWindowHandle(), 0u);
    EXPECT_FALSE(GetCurrentView());
    // The first two calls reached the client. The third was made with no current client and must
    // fail without touching the old one.
    EXPECT_EQ(client->runs.size(), 2u);
}

// The history of recent expressions is made per module when its layer has
// installed a factory, and goes first when the module goes.
class TRecordedHistory : public TModuleRecentExpressions {
public:
    // Holds the caller's log by reference, so the log has to outlive the module that owns this
    // object.
    explicit TRecordedHistory(std::vector<std::string>& log) : log(log) {}
    // The state of CurrentModule at this moment tells the order: still set means the history went
    // before the module had finished going.
    ~TRecordedHistory() override { log.push_back(CurrentModule ? "freed while current" : "freed late"); }
    std::vector<std::string>& log;
};

TEST(ModuleRecentExpressions, AreCreatedWithTheModuleAndFreedFirst)
{
    std::vector<std::string> log;
    // Installed before the module is built, since the history is made along with it. That is why
    // this test makes its own module and does not use the fixture.
    SetRecentExpressionsFactory([&log](const std::string& moduleName) {
        log.push_back("made for " + moduleName);
        return std::make_unique<TRecordedHistory>(log);
    });
    auto client = TInterfacePtr<TFakeClient>::share(new TFakeClient);
    auto module = TInterfacePtr<IServerModule>::share(new TTestModule(client.get(), "TextEdit"));
    EXPECT_EQ(log, std::vector<std::string>{"made for TextEdit"});
    module.reset();
    // The factory is global and refers to the local log, so it is removed before the log goes out
    // of scope.
    SetRecentExpressionsFactory(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"made for TextEdit", "freed while current"}));
    CurrentClient = nullptr;
}

}  // namespace

#include "ServerFrameworkTest.moc"
