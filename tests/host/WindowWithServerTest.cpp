// The host's window around the built TextEdit.so: documents the server opens
// by itself show in tabs like those the user opens.

#include "host/HostDocumentPage.h"
#include "host/HostWindow.h"
#include "host/ModalWatch.h"
#include "support/LoadedServerTest.h"

#include <memory>
#include <sstream>

namespace {

class TRecordedQuestions final : public THostQuestions {
public:
    std::vector<std::string> errors;

    TAnswer askToSaveChanges(const std::string&) override { return TAnswer::No; }
    void showError(const std::string& text) override { errors.push_back(text); }
};

class WindowWithServer : public LoadedServerTest {
protected:
    void SetUp() override
    {
        LoadedServerTest::SetUp();
        if (!HasFatalFailure())
            window = std::make_unique<THostWindow>(session.client(), session.descriptions(), questions);
    }
    void TearDown() override { window.reset(); }

    TRecordedQuestions questions;
    std::unique_ptr<THostWindow> window;
};

TEST_F(WindowWithServer, AFileOpenedAtTheCursorGetsItsTab)
{
    const auto refs = folder / "refs.txt", module = folder / "uart_tx.v";
    testpaths::writeFile(refs, "uart_tx.v\n");
    testpaths::writeFile(module, "module uart_tx;\nendmodule\n");
    ASSERT_TRUE(window->openFile(refs.string()));
    for (int run = 0; run < 2; ++run) {
        window->runProcess("TextEdit:OpenDocumentUnderCursor");
        ASSERT_EQ(window->documentCount(), 2);
        EXPECT_EQ(window->currentPage()->fileName(), module.string());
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
    window->runProcess("TextEdit:PrintDocument", "PdfFile=" + notes.string());
    EXPECT_TRUE(testpaths::readFile(notes) == "keep me\n");
    EXPECT_EQ(modals.closed(), 1) << shown.str();
}

}  // namespace
