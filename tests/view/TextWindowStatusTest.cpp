#include "TextViewFixture.h"

#include "framework/FakeHost.h"
#include "framework/InterfacePtr.h"
#include "view/TextWindow.h"

#include <QApplication>
#include <QKeyEvent>

#include <string>
#include <utility>
#include <vector>

namespace {

// A host that counts every call the server makes into it.
class CountingHost : public TFakeClient {
public:
    IGUIManager* GetGUIManager() override
    {
        ++calls;
        return TFakeClient::GetGUIManager();
    }
    IServerDocumentView* GetCurrentView() override
    {
        ++calls;
        return TFakeClient::GetCurrentView();
    }
    int32_t IsShortcut(int32_t key, int32_t alt, int32_t shift, int32_t ctrl) override
    {
        ++calls;
        return TFakeClient::IsShortcut(key, alt, shift, ctrl);
    }
    void RunPendingShortcut() override
    {
        ++calls;
        TFakeClient::RunPendingShortcut();
    }
    void SetStatusText(int32_t panel, const char* text) override
    {
        ++calls;
        TFakeClient::SetStatusText(panel, text);
    }
    void BroadcastNotification(INotification* notification) override
    {
        ++calls;
        TFakeClient::BroadcastNotification(notification);
    }

    int calls = 0;
};

class TextWindowStatusTest : public TextViewHostFixture<CountingHost> {
protected:
    void type(TTextWindow& window, int qtKey, const QString& character)
    {
        host_->calls = 0;
        host_->statusTexts.clear();
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, character);
        QApplication::sendEvent(&window.View(), &press);
    }

    using Texts = std::vector<std::pair<int32_t, std::string>>;
};

TEST_F(TextWindowStatusTest, ATypedCharacterSendsOnlyTheStatusTextsItChanged)
{
    TTextWindow window(nullptr, nullptr);
    // The first character makes the text modified.
    type(window, Qt::Key_A, "a");
    EXPECT_EQ(host_->statusTexts, (Texts{{1, "1: 2"}, {3, "Modified"}}));
    // Later ones move the caret only: the key is offered to the host, the
    // caret's place sent, nothing else.
    type(window, Qt::Key_B, "b");
    EXPECT_EQ(host_->statusTexts, (Texts{{1, "1: 3"}}));
    EXPECT_EQ(host_->offeredKeys.size(), 2u);
    EXPECT_EQ(host_->calls, 4);  // GetGUIManager and IsShortcut; GetGUIManager and SetStatusText
    EXPECT_EQ(window.View().MemoSource().Text().Line(0), "ab");
}

}  // namespace
