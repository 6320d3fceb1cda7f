/*
 * Checks the help window and the help set in the binary directory. The first test installs the
 * window, sends requests through WinHelp and reads the text of the browser that appears. The
 * second needs no window: it follows each key of the identifier files to its context number and
 * from there to a page.
 */
#include "platform/win/HelpIdentifiers.h"
#include "platform/win/HelpTopics.h"
#include "framework/forms/HelpWindow.h"

#include "support/TestPaths.h"

#include <QApplication>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

namespace fs = std::filesystem;

namespace {

// Searches the application's top-level widgets, since the test holds no pointer to the window. A
// hidden browser is passed over, so nullptr means that none is visible.
QTextBrowser* shownHelpWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* browser = qobject_cast<QTextBrowser*>(window); browser && browser->isVisible())
            return browser;
    return nullptr;
}

// Set during static initialisation, so binDir() cannot count on anything main sets up.
const fs::path shippedHelp = testpaths::binDir() / "Help";

TEST(HelpWindowTest, ShowsTheTopicPageAndSaysSoWhenThereIsNone)
{
    InstallHelpWindow();
    WinHelp({THelpRequest::Topic, (shippedHelp / "TextEdit.hlp").string(), 100});
    QTextBrowser* window = shownHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Help");
    EXPECT_TRUE(window->toPlainText().contains("Editor preferences"));

    // A context without a page must replace the old text, or the reader would take the previous
    // topic for the answer.
    WinHelp({THelpRequest::Topic, (shippedHelp / "TextEdit.hlp").string(), 4242});
    EXPECT_EQ(shownHelpWindow(), window);  // one window, reused
    EXPECT_TRUE(window->toPlainText().contains("No help is available"));
    RemoveHelpWindow();
    EXPECT_EQ(shownHelpWindow(), nullptr);
}

// Every context an identifier file of the shipped set gives has its page.
TEST(HelpWindowTest, TheShippedHelpSetHasAPageForEveryIdentifier)
{
    const std::pair<const char*, const char*> sets[] = {{"TextEdit.id", "TextEdit.hlp"},
                                                        {"TextEditwth.id", "TextEditwth.hlp"}};
    for (const auto& [identifiers, helpFile] : sets) {
        // The keys are read as plain lines, then looked up through THelpIdentifiers, so an entry
        // the table drops is noticed.
        const auto entries = ReadKeyValueLines((shippedHelp / identifiers).string());
        EXPECT_FALSE(entries.empty()) << identifiers;
        for (const auto& [key, value] : entries) {
            THelpIdentifiers table;
            table.Load((shippedHelp / helpFile).string());
            const auto entry = table.Find(key);
            // std::get below throws on an entry that is not a number, so such an entry stops the
            // test here with its key.
            ASSERT_TRUE(entry && std::holds_alternative<int32_t>(*entry)) << key;
            EXPECT_NE(HelpTopicPage((shippedHelp / helpFile).string(), std::get<int32_t>(*entry)), "") << key;
        }
    }
    // Context 1 of the master file is what F1 without a topic and a message box's Help button ask
    // for.
    EXPECT_NE(HelpTopicPage((shippedHelp / "vexilmaster.hlp").string(), 1), "");
    EXPECT_NE(HelpTopicPage((shippedHelp / "TextEdit.hlp").string(), 1), "");
}

}  // namespace
