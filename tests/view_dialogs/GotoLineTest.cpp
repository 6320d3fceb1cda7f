/*
 * Runs the go-to-line dialog against a ten-line text with scripted answers and checks where the
 * caret ends up. Each case supplies the entries to type; the storage opens the dialog through the
 * callback it is given, and opens it again while the line asked for lies beyond the end.
 */
#include "support/DialogDriver.h"
#include "view/dialogs/SearchgotoLineNumber.h"
#include "model/TextSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TGotoCase {
    const char* name;
    std::vector<const char*> entries;  // typed into each dialog run and confirmed
    bool cancelAfterwards;             // one more run, cancelled
    TextPosition caretAfter;
};

class GotoLineTest : public testing::TestWithParam<TGotoCase> {};

// The text storage asks through the dialog: ten lines, the caret on line 3
// (shown as 4) at column 1.
TEST_P(GotoLineTest, AsksUntilTheLineExistsOrTheUserCancels)
{
    TTextSource source;
    source.Text().LoadFromBytes("l0\nl1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9");
    source.SetCaretPos({3, 1});
    std::vector<std::string> shown;
    std::vector<TScriptedDriver::Step> steps;
    for (const char* entry : GetParam().entries) {
        // The entry is captured by value because the step runs later, when the loop variable is
        // gone.
        steps.push_back([&shown, entry](QDialog& dialog) {
            auto& edit = Find<QLineEdit>(dialog, "LineNumberEdit");
            shown.push_back(edit.text().toStdString());
            EXPECT_EQ(edit.selectedText(), edit.text());  // typing replaces it
            EXPECT_TRUE(Focused(dialog, "LineNumberEdit"));
            Type(dialog, "LineNumberEdit", entry);
            Press(dialog, "OK");
        });
    }
    const bool cancelled = GetParam().cancelAfterwards;
    if (cancelled) {
        steps.push_back([&shown](QDialog& dialog) {
            shown.push_back(Find<QLineEdit>(dialog, "LineNumberEdit").text().toStdString());
            Press(dialog, "Cancel");
        });
    }
    TScriptedDriver driver(steps);
    source.GotoLineWithDialog(AskLineNumber);
    // Equal counts mean the dialog opened once per entry, plus once for a cancel, and did not ask
    // again after an accepted line.
    EXPECT_EQ(driver.Runs(), steps.size());
    EXPECT_EQ(source.CaretPos(), GetParam().caretAfter);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "4");
    // A line beyond the end comes back as it was typed.
    for (size_t run = 1; run < shown.size(); ++run)
        EXPECT_EQ(shown[run], GetParam().entries[run - 1]);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GotoLineTest,
    testing::Values(TGotoCase{"Zero", {"0"}, false, {0, 1}}, TGotoCase{"Negative", {"-5"}, false, {0, 1}},
                    TGotoCase{"LastLine", {"10"}, false, {9, 1}}, TGotoCase{"LeadingBlank", {" 6"}, false, {5, 1}},
                    TGotoCase{"BeyondTheEndThenCancel", {"99999"}, true, {3, 1}},
                    TGotoCase{"BeyondTheEndThenALine", {"11", "2"}, false, {1, 1}},
                    TGotoCase{"NotANumber", {"12a"}, false, {3, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
