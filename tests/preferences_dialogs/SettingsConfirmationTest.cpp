/*
 * Checks that confirming an edited copy has three effects: the global preferences take its values,
 * the profile file receives them, and the current client gets one settings notification. The
 * profile file, the global object and CurrentClient are all set up before ConfirmEditedPreferences
 * runs.
 */
#include "FakeHost.h"

#include "framework/ServerGlobals.h"
#include "preferences/EditorPreferences.h"
#include "preferences/IniRoutines.h"
#include "preferences/SettingsConfirmation.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsConfirmationTest, TheEditedCopyBecomesGlobalIsSavedAndAnnounced)
{
    const auto file = testpaths::freshDir("confirmation") / "prefs.INI";
    SetProfileFile(file.string());
    CreateGlobalPreferences();
    auto client = TInterfacePtr<TFakeClient>::share(new TFakeClient);
    CurrentClient = client.get();

    TTextEditorPreferences edited;
    edited.MarginWidth = 66;
    edited.PrintIndent = 1.25;
    edited.KeyMapping = "Classic";
    ConfirmEditedPreferences(edited, nullptr);

    EXPECT_EQ(GlobalPreferences().MarginWidth, 66);
    EXPECT_EQ(GlobalPreferences().KeyMapping, "Classic");
    // The fallback 0 differs from 66, so a key that was not written fails the check.
    EXPECT_EQ(ReadIniInteger("Text Preferences", "MarginWidth", 0), 66);
    EXPECT_EQ(ReadIniString("Text Preferences", "PrintIndent", ""), "1.25");
    ASSERT_EQ(client->broadcasts.size(), 1u);
    EXPECT_EQ(client->broadcasts[0].code, NotificationSettingsChanged);
    EXPECT_EQ(client->broadcasts[0].text, "");

    // CurrentClient is a plain pointer to the fake that client holds, so it is cleared before
    // client goes out of scope.
    CurrentClient = nullptr;
    FreeGlobalPreferences();
}

}  // namespace
