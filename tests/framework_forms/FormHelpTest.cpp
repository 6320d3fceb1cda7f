/*
 * Checks how a form turns F1, Shift+F1 and What's This events into help requests, and how it looks
 * up context numbers in identifier files. The fixture points the global help files at a fresh
 * folder, records requests in place of showing them, and sets a fake client as CurrentClient;
 * TearDown undoes all three. A test writes its identifier files, sends events to controls of a
 * TPreferencesDialog and reads the recorded requests. The object names given to the dialog and its
 * controls are what the lookup keys are built from, as in Dlg_PreferencesDialog_OK.
 */
#include "FakeHost.h"

#include "framework/ServerGlobals.h"
#include "framework/forms/FormWithHelp.h"
#include "framework/forms/ServerDialog.h"
#include "platform/win/WinHelp.h"

#include "support/TestPaths.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A dialog as the server builds them: named after its class without the
// "T", with a tab control of two pages and buttons below.
class TPreferencesDialog : public TServerDialog {
    Q_OBJECT

public:
    // A test can pass a name that differs from the class to reach the lookup by class name. The
    // tab control must exist before addPage runs, and the general page before the edit that lives
    // on it.
    explicit TPreferencesDialog(const char* name = "PreferencesDialog")
    {
        setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(this);
        tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("Pages"));
        general = addPage("TabGeneral");
        display = addPage("TabDisplay");
        edit = new QLineEdit(general);
        edit->setObjectName(QStringLiteral("TabWidth"));
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OK"));
        layout->addWidget(tabs);
        layout->addWidget(ok);
    }

    // The page is made without a parent because addTab takes it over, so it goes away with the
    // dialog. The first page added becomes the current one, which the F1 test counts on.
    QWidget* addPage(const char* name)
    {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        tabs->addTab(page, QString::fromLatin1(name));
        return page;
    }

    QTabWidget* tabs;
    QWidget* general;
    QWidget* display;
    QLineEdit* edit;
    QPushButton* ok;
};

class FormHelpTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name is part of the folder, so tests do not read each other's
        // identifier files.
        folder = testpaths::freshDir("help-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        savedFiles = ServerHelpFiles();
        ServerHelpFiles() = HelpFilesFor(folder.string(), "Server");
        // The recorder captures this fixture, so the previous display has to be back before the
        // fixture is destroyed.
        previousDisplay = SetHelpDisplay([this](const THelpRequest& request) { requests.push_back(request); });
        client.AddRef();  // held by the test, never by a reference count
        CurrentClient = &client;
    }
    void TearDown() override
    {
        // The global pointer is cleared while `client` still exists, since the member is destroyed
        // right after TearDown.
        CurrentClient = nullptr;
        SetHelpDisplay(previousDisplay);
        ServerHelpFiles() = savedFiles;
    }

    // Lookups are given the .hlp path, while the entries come from the .id file of the same name
    // beside it.
    void writeHelp(const std::string& name, const std::string& identifiers)
    {
        testpaths::writeFile(folder / "Help" / (name + ".hlp"), "1=x.html\n");
        testpaths::writeFile(folder / "Help" / (name + ".id"), identifiers);
    }
    std::string file(const std::string& name) const { return (folder / "Help" / (name + ".hlp")).string(); }

    // sendEvent delivers the event before it returns, so a test can read `requests` on the next
    // line.
    void pressF1(QWidget& widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, modifiers);
        QApplication::sendEvent(&widget, &press);
    }
    void whatsThis(QWidget& widget)
    {
        // The first point is inside the widget, the second on the screen; the request is expected
        // to carry the second, 120 and 80.
        QHelpEvent event(QEvent::WhatsThis, QPoint(1, 1), QPoint(120, 80));
        QApplication::sendEvent(&widget, &event);
    }
    // Gives an empty request when none was recorded, because back() on an empty vector is
    // undefined.
    THelpRequest lastRequest() const { return requests.empty() ? THelpRequest{} : requests.back(); }

    fs::path folder;
    THelpFiles savedFiles;
    THelpDisplay previousDisplay;
    std::vector<THelpRequest> requests;
    TFakeClient client;
};

TEST_F(FormHelpTest, LookupsWithAndWithoutPrefixAndThroughRedirections)
{
    // An entry holds a context number, or 0 followed by a process whose own server has the topic.
    // A value that is no number, such as x, and a negative one both count as no topic.
    writeHelp("Server", "Dlg_Form=100\nDlg_Form_OK=101\nDlg_Bad=x\nDlg_Negative=-3\n"
                        "Dlg_Place=0,Schematic:PlacePart\nDlg_Unserved=0,Nobody:Here\nDlg_NoFile=0,Gone:Away\n");
    writeHelp("SchEdit", "Schematic_PlacePart=4711\n");
    // Dlg_Place leads to Schematic:PlacePart, which SchEdit.so serves, so SchEdit.id in the same
    // Help folder is searched for Schematic_PlacePart and gives 4711. Nobody:Here has no server
    // file and Gone has no help files, so both end at 0.
    client.processServerFiles = {{"Schematic:PlacePart", "/opt/host/SchEdit.so"}, {"Gone:Away", "Gone.so"}};
    TPreferencesDialog dialog;
    TFormWithHelp& help = dialog.Help();
    const std::string main = file("Server");
    // Key OK with prefix Form is found as Dlg_Form_OK, 101, while prefix Other finds nothing. A
    // full key needs no prefix, and dlg_form_ok shows that letter case does not matter.
    const struct {
        const char* key;
        const char* prefix;
        int32_t context;
    } cases[] = {
        {"Dlg_Form", "", 100}, {"OK", "Form", 101}, {"dlg_form_ok", "", 101}, {"OK", "Other", 0},
        {"Dlg_Bad", "", 0},    {"Dlg_Negative", "", 0}, {"Dlg_Place", "", 4711}, {"Dlg_Unserved", "", 0},
        {"Dlg_NoFile", "", 0}, {"Dlg_Missing", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(help.FindHelpContext(c.key, c.prefix, main), c.context) << c.key << " " << c.prefix;
    EXPECT_EQ(help.FindHelpContext("Dlg_Form", "", file("Missing")), 0);
}

TEST_F(FormHelpTest, AnIdentifierFileWrittenAfterAnEmptyLookupIsReadAtTheNext)
{
    TPreferencesDialog dialog;
    // A lookup that found no file must not be remembered as an empty table, or the 5 written next
    // would stay unseen.
    EXPECT_EQ(dialog.Help().FindHelpContext("Dlg_Form", "", file("Server")), 0);
    writeHelp("Server", "Dlg_Form=5\n");
    EXPECT_EQ(dialog.Help().FindHelpContext("Dlg_Form", "", file("Server")), 5);
    writeHelp("Server", "Dlg_Form=6\n");
    EXPECT_EQ(dialog.Help().FindHelpContext("Dlg_Form", "", file("Server")), 5);  // kept for the form's life
}

TEST_F(FormHelpTest, F1WalksToTheNearestContainerWithATopic)
{
    writeHelp("Server", "Dlg_PreferencesDialog=100\n");
    writeHelp("Serverwth", "Dlg_TabGeneral=200\n");
    TPreferencesDialog dialog;
    dialog.show();

    // The edit has no topic, so the search goes up to its page, whose Dlg_TabGeneral stands in the
    // Serverwth file.
    pressF1(*dialog.edit);  // inside the general page
    EXPECT_EQ(lastRequest(), (THelpRequest{THelpRequest::Topic, file("Serverwth"), 200}));

    pressF1(*dialog.ok);  // on the form: its first container, the tab control's current page
    EXPECT_EQ(lastRequest().context, 200);

    // Dlg_TabDisplay has no entry in either file, so the answer is the form's own 100 from the
    // Server file.
    dialog.tabs->setCurrentWidget(dialog.display);  // a page without a topic falls back to the form's
    pressF1(*dialog.tabs);
    EXPECT_EQ(lastRequest(), (THelpRequest{THelpRequest::Topic, file("Server"), 100}));
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(FormHelpTest, F1WithoutAnyTopicShowsTheMasterPopup)
{
    // The identifier file exists but nothing in it matches, so the fallback is reached by failed
    // lookups and not by a missing file.
    writeHelp("Server", "Dlg_Unrelated=9\n");
    TPreferencesDialog dialog;
    dialog.show();
    pressF1(*dialog.edit);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, THelpRequest::Popup);
    EXPECT_EQ(requests[0].helpFile, (folder / "Help" / "vexilmaster.hlp").string());
    EXPECT_EQ(requests[0].context, 1);
}

TEST_F(FormHelpTest, ShiftF1AsksWhichControlToExplain)
{
    TPreferencesDialog dialog;
    dialog.show();
    pressF1(*dialog.edit, Qt::ShiftModifier);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // What's This mode belongs to the whole application and would carry over into later tests.
    QWhatsThis::leaveWhatsThisMode();
    EXPECT_TRUE(requests.empty());
}

TEST_F(FormHelpTest, WhatsThisLooksUpTheControlUnderTheFormThenItsClassThenTheParent)
{
    writeHelp("Serverwth", "Dlg_PreferencesDialog_OK=301\nDlg_PreferencesDialog_TabGeneral=302\n");
    // Dlg_Preferences2_OK has no entry, so the search goes on under the class, PreferencesDialog,
    // and finds 301. TabWidth sits on TabGeneral and takes its 302. Pages finds nothing, yet a
    // popup request with context 0 is still expected.
    const struct {
        const char* formName;
        const char* control;
        int32_t context;
    } cases[] = {
        {"PreferencesDialog", "OK", 301},
        {"Preferences2", "OK", 301},             // through the class name's tail
        {"PreferencesDialog", "TabWidth", 302},  // no entry of its own: its parent's
        {"PreferencesDialog", "Pages", 0},
    };
    for (const auto& c : cases) {
        // Both records live in the fixture and are emptied for each case, so the counts below
        // belong to one event.
        requests.clear();
        client.statusTexts.clear();
        TPreferencesDialog dialog(c.formName);
        whatsThis(*dialog.findChild<QWidget*>(QString::fromLatin1(c.control)));
        ASSERT_EQ(requests.size(), 1u) << c.control;
        EXPECT_EQ(requests[0], (THelpRequest{THelpRequest::Popup, file("Serverwth"), c.context, 120, 80,
                                             static_cast<uintptr_t>(dialog.winId())}))
            << c.formName << " " << c.control;
        // One event sends the client a single status text, an empty one with -1.
        EXPECT_EQ(client.statusTexts, (std::vector<std::pair<int32_t, std::string>>{{-1, ""}}));
    }
}

}  // namespace

#include "FormHelpTest.moc"
