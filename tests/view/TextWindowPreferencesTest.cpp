/*
 * Applies a stored tab rack that the editor refuses to two windows in turn, and checks that the
 * user is told once and that the other preferences still take effect.
 */
#include "TextViewFixture.h"

#include "framework/forms/EDAClientMessageForm.h"
#include "framework/forms/ModalRunner.h"
#include "preferences/EditorPreferences.h"
#include "view/TextWindow.h"

#include <QAbstractButton>
#include <QDialog>

#include <string>
#include <vector>

namespace {

class TextWindowPreferencesTest : public TextViewFixture {};

TEST_F(TextWindowPreferencesTest, StoredTabStopsTheEditorRefusesAreShownOnceAndTheRestIsApplied)
{
    CreateGlobalPreferences();
    GlobalPreferences().TabStops = "0,4";
    GlobalPreferences().MarginWidth = 72;
    std::vector<std::string> shown;
    TModalDriverScope driver([&shown](QDialog& box) {
        shown.push_back(dynamic_cast<TEDAClientMessageForm&>(box).Text().toStdString());
        box.findChild<QAbstractButton*>("OK")->click();
    });
    {
        TTextWindow first(nullptr, nullptr);
        first.ApplyPreferences();
        first.ApplyPreferences();
        TTextWindow second(nullptr, nullptr);
        second.ApplyPreferences();
        // Three applications give one message: the refused "0,4" is replaced in the stored
        // preferences by "4,7", which the later two then find.
        EXPECT_EQ(shown, std::vector<std::string>{"Invalid Tab Rack"});
        for (const TTextWindow* window : {&first, &second}) {
            EXPECT_EQ(window->View().MarginPos(), 72);
            EXPECT_EQ(window->View().MemoSource().TabStops(), "4,7");
        }
        EXPECT_EQ(GlobalPreferences().TabStops.str(), "4,7");
    }
    FreeGlobalPreferences();
}

}  // namespace
