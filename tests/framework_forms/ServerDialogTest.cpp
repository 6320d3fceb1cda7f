/*
 * Runs dialogs modally with nobody at the screen. A TModalDriverScope holds a callback that
 * receives the running dialog, and the test acts or measures inside it while ShowModal or
 * RunFileDialog is still waiting. The fixture offers a widget of this process as the host's main
 * window through CurrentClient, which is where the dialogs find their owner. Results are therefore
 * captured in locals during the run and compared after it.
 */
#include "FakeHost.h"

#include "framework/ServerGlobals.h"
#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/DialogPlacement.h"
#include "framework/forms/FileDialogs.h"
#include "framework/forms/ModalRunner.h"
#include "framework/forms/ServerDialog.h"
#include "platform/vcl/qt/QtColors.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A host whose main window exists in this process.
class ServerDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->resize(300, 200);
        // Asking for winId creates the native window although the widget is not shown, so the
        // client has a real handle that leads back to a widget of this process.
        client.mainWindow = mainWindow->winId();
        CurrentClient = &client;
    }
    // The global must not keep pointing at the client, which is a member of the fixture and goes
    // with it.
    void TearDown() override { CurrentClient = nullptr; }

    TFakeClient client;
    std::unique_ptr<QWidget> mainWindow;
};

QLabel* greyLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(QStringLiteral("note"), parent);
    label->setObjectName(QString::fromLatin1(name));
    QPalette palette = label->palette();
    // The grey is set on the label's own palette, because that colour is what the look test
    // expects to be replaced by cl3DDkShadow.
    palette.setColor(QPalette::WindowText, ToQColor(clGrayText));
    label->setPalette(palette);
    return label;
}

// A dialog that refuses OK while its edit is empty, as dialogs validate.
class TNameDialog : public TServerDialog {
public:
    TNameDialog()
    {
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Name"));
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OK"));
        ok->move(0, 30);
        // The error message is itself modal, so the handler returns only after it has been closed,
        // and without accept() the dialog stays open for another try.
        connect(ok, &QPushButton::clicked, this, [this] {
            if (edit->text().isEmpty())
                ShowErrorMessage("A name is needed");
            else
                accept();
        });
    }
    QLineEdit* edit;
};

TEST_F(ServerDialogTest, OwnedByTheHostsMainWindowWithTheHelpButton)
{
    TServerDialog dialog;
    EXPECT_EQ(dialog.parentWidget(), mainWindow.get());
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // Without a client there is no main window to ask for, and the dialog must still be
    // constructed, just without a parent.
    CurrentClient = nullptr;
    TServerDialog orphan;
    EXPECT_EQ(orphan.parentWidget(), nullptr);
}

TEST_F(ServerDialogTest, DriverFillsControlsAndSeesTheValidationMessage)
{
    std::vector<std::string> seen;
    // The driver is entered twice, once nested in the other. The first click on OK finds the edit
    // empty and opens the message box, for which the driver is called again before click()
    // returns. The inner call records the text and closes the box, then the outer call fills the
    // edit and clicks OK again, which accepts.
    TModalDriverScope scope([&](QDialog& dialog) {
        // The message box is told apart first, so the lookups by object name below run on the name
        // dialog and not on the box.
        if (auto* box = qobject_cast<TEDAClientMessageForm*>(&dialog)) {
            seen.push_back(box->Text().toStdString());
            box->DefaultButton()->click();
            return;
        }
        dialog.findChild<QPushButton*>("OK")->click();
        // The refused click must have left the dialog open, or filling the edit afterwards would
        // prove nothing.
        EXPECT_TRUE(dialog.isVisible());
        dialog.findChild<QLineEdit*>("Name")->setText(QStringLiteral("counter"));
        dialog.findChild<QPushButton*>("OK")->click();
    });
    TNameDialog dialog;
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(dialog.edit->text(), "counter");
    EXPECT_EQ(seen, std::vector<std::string>{"A name is needed"});
}

TEST_F(ServerDialogTest, LeftOpenOrRejectedAnswersCancel)
{
    // Three ways of not accepting: the driver returns without doing anything, rejects, or closes
    // the window. Even the first must end ShowModal with mrCancel instead of leaving it waiting.
    for (const auto& act : std::vector<TModalDriver>{[](QDialog&) {}, [](QDialog& d) { d.reject(); },
                                                      [](QDialog& d) { d.close(); }}) {
        TModalDriverScope scope(act);
        TServerDialog dialog;
        EXPECT_EQ(dialog.ShowModal(), mrCancel);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(ServerDialogTest, LookAppliedToControlsPresentAndAddedLater)
{
    TServerDialog dialog;
    QLabel* grey = greyLabel(&dialog, "Grey");
    auto* plain = new QLabel(QStringLiteral("plain"), &dialog);
    auto* check = new QCheckBox(QStringLiteral("check"), &dialog);
    // Read before the dialog runs, so that the comparison in the driver shows whether the look has
    // touched a label that is not grey.
    const QColor plainColour = plain->palette().color(QPalette::WindowText);
    TModalDriverScope scope([&](QDialog&) {
        EXPECT_EQ(grey->palette().color(QPalette::WindowText), ToQColor(cl3DDkShadow));
        EXPECT_EQ(grey->font().family(), "Arial");
        EXPECT_EQ(plain->palette().color(QPalette::WindowText), plainColour);
        EXPECT_NE(plain->font().family(), "Arial");
        EXPECT_EQ(check->height(), 19);

        // Two orders of adding controls to a running dialog: the first label is in the frame
        // before the frame is shown, the second is added to a visible frame and shown by itself.
        // Both must get the look, though neither is a direct child of the dialog.
        auto* frame = new QFrame(&dialog);
        QLabel* later = greyLabel(frame, "Later");
        frame->show();
        QLabel* deeper = greyLabel(frame, "Deeper");
        deeper->show();
        EXPECT_EQ(later->palette().color(QPalette::WindowText), ToQColor(cl3DDkShadow));
        EXPECT_EQ(deeper->palette().color(QPalette::WindowText), ToQColor(cl3DDkShadow));
    });
    dialog.ShowModal();
}

TEST_F(ServerDialogTest, CentredOnTheActiveWindowsMonitorWhenShown)
{
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    // The placement follows the active window, so the test stops here if activation did not work.
    ASSERT_EQ(QApplication::activeWindow(), mainWindow.get());
    TServerDialog dialog;
    dialog.resize(320, 180);
    QPoint shownAt;
    // The position is taken while the dialog is up, as that is the moment the placement is about.
    TModalDriverScope scope([&](QDialog& d) { shownAt = d.pos(); });
    dialog.ShowModal();
    // Placed before the frame is known, by its client size.
    EXPECT_EQ(shownAt, CenteredOnMonitor(mainWindow->screen()->geometry(), dialog.size()));
    mainWindow->hide();
}

TEST_F(ServerDialogTest, FileDialogsGoAThirdOfTheWayDownTheActiveMonitor)
{
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    ASSERT_EQ(QApplication::activeWindow(), mainWindow.get());
    QFileDialog dialog(mainWindow.get());
    dialog.resize(400, 300);
    QPoint shownAt;
    bool visible = false;
    TModalDriverScope scope([&](QDialog& d) {
        shownAt = d.pos();
        visible = d.isVisible();
        // Ends the dialog from inside with Accepted, the value RunFileDialog must hand back.
        d.done(QDialog::Accepted);
    });
    EXPECT_EQ(RunFileDialog(dialog), QDialog::Accepted);
    EXPECT_TRUE(visible);
    // On a monitor of 800 by 600 at the origin this would be (200, 100): half of the 400 spare
    // columns, a third of the 300 spare rows.
    EXPECT_EQ(shownAt, FileDialogPositionOnMonitor(mainWindow->screen()->geometry(), QSize(400, 300)));
    mainWindow->hide();
}

}  // namespace
