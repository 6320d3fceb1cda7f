/*
 * Sends key presses to an edit inside a TServerViewForm and checks which of them reach the host. A
 * key the focused control leaves alone travels up to the form, which offers it to CurrentClient,
 * and if the client takes it the form has its shortcut run.
 */
#include "FakeHost.h"

#include "framework/ServerGlobals.h"
#include "framework/forms/ServerViewForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using TOffers = std::vector<std::array<int32_t, 4>>;

class ServerViewFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        client.AddRef();  // held by the test, never by a reference count
        CurrentClient = &client;
        edit = new QLineEdit(&form);
        second = new QLineEdit(&form);
        form.show();
        edit->setFocus();
    }
    void TearDown() override { CurrentClient = nullptr; }

    bool press(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&target, &event);
        // An ignored key is passed on to the parent widget within sendEvent, so this is the answer
        // of the edit and the form together.
        return event.isAccepted();
    }

    TFakeClient client;
    TServerViewForm form;
    QLineEdit* edit;
    QLineEdit* second;
};

TEST_F(ServerViewFormTest, KeysNoControlTookAreOfferedToTheHostWithTheirModifiers)
{
    EXPECT_FALSE(press(*edit, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(press(*edit, Qt::Key_Tab));  // no focus move: the view keeps Tab
    EXPECT_EQ(form.focusWidget(), edit);
    press(form, Qt::Key_Left, Qt::AltModifier);
    press(*edit, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));  // typed into the edit, never offered
    // Each offer is a key code and three flags, with -1 for a held key: the second number is Alt,
    // the last two belong to Ctrl and Shift. Ctrl+Shift+F5 gives {116, 0, -1, -1} and Alt+Left
    // gives {37, -1, 0, 0}.
    EXPECT_EQ(client.offeredKeys, (TOffers{{116, 0, -1, -1}, {9, 0, 0, 0}, {37, -1, 0, 0}}));
    EXPECT_EQ(client.shortcutsRun, 0);
    EXPECT_EQ(edit->text(), "a");
}

TEST_F(ServerViewFormTest, AKeyTheHostTakesRunsItsShortcut)
{
    client.takesKeys = HostTrue;
    EXPECT_TRUE(press(*edit, Qt::Key_F3));
    EXPECT_EQ(client.shortcutsRun, 1);
    // Without a client the key is simply left unaccepted.
    CurrentClient = nullptr;
    EXPECT_FALSE(press(*edit, Qt::Key_F3));
    EXPECT_EQ(client.shortcutsRun, 1);
}

}  // namespace
