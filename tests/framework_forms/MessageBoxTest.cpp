/*
 * Checks the message box: its buttons, default and cancel answers, Help button, captions, text and
 * layout. Most tests go through runBox or a TModalDriverScope of their own, whose driver acts on
 * the box while the modal call is waiting; the call then returns the answer. What is needed after
 * the box has closed is copied out by describe, because the form can be examined only while it is
 * shown. Layout checks run inside the driver for the same reason.
 */
#include "framework/TextUtilities.h"
#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/FormWithHelp.h"
#include "framework/forms/ModalRunner.h"
#include "platform/win/WinHelp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What a driver saw of the box it closed.
struct TShownBox {
    QString caption;
    QString message;
    bool hasIcon = false;
    std::vector<std::string> buttons;
    // Empty when the box has no such button; the same goes for cancelButton.
    std::string defaultButton;
    std::string cancelButton;
};

// Copies names and texts instead of keeping pointers, so the result outlives the form. The buttons
// keep the order in which Buttons() gives them.
TShownBox describe(const TEDAClientMessageForm& form)
{
    TShownBox shown;
    shown.caption = form.windowTitle();
    shown.message = form.Text();
    shown.hasIcon = form.findChild<QLabel*>("Image") != nullptr;
    for (const QPushButton* button : form.Buttons())
        shown.buttons.push_back(button->objectName().toStdString());
    if (form.DefaultButton())
        shown.defaultButton = form.DefaultButton()->objectName().toStdString();
    if (form.CancelButton())
        shown.cancelButton = form.CancelButton()->objectName().toStdString();
    return shown;
}

// Runs a box whose driver records it and then does `act`.
int32_t runBox(TMsgDlgButtons buttons, const std::function<void(TEDAClientMessageForm&)>& act,
               TShownBox* shown = nullptr, const std::string& text = "Text")
{
    TModalDriverScope scope([&](QDialog& dialog) {
        // The cast to a reference throws std::bad_cast if some other dialog comes up, so a wrong
        // dialog cannot pass unnoticed.
        auto& form = dynamic_cast<TEDAClientMessageForm&>(dialog);
        // Recorded before `act`, which usually closes the box.
        if (shown)
            *shown = describe(form);
        act(form);
    });
    return ClientMessageBox(text, "Caption", mtWarning, buttons);
}

// The key goes to the given widget itself, whichever control has the focus; the tests send it to
// the form.
void pressKey(QWidget& widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// One set of buttons with the order they are shown in and the answers to Enter and Escape.
struct TButtonSetCase {
    TMsgDlgButtons buttons;
    std::vector<std::string> shown;
    std::string defaultButton;
    std::string cancelButton;  // empty: not shown, Escape does nothing
    int32_t enterAnswer;
    int32_t escapeAnswer;      // mrCancel when Escape does nothing and the frame closes it
};

TEST(MessageBoxTest, ButtonSetsDefaultsAndCancelAnswers)
{
    // The set is a bit mask, so the order on screen is the box's own: mbRetry | mbCancel shows
    // Cancel first. Cancel is the Escape button if present, else No, else OK. With Abort, Retry
    // and Ignore there is none, so Escape leaves the box open and the close after the driver
    // answers mrCancel.
    const TButtonSetCase cases[] = {
        {mbOK, {"OK"}, "OK", "OK", mrOk, mrOk},
        {mbYes | mbNo, {"Yes", "No"}, "Yes", "No", mrYes, mrNo},
        {mbOK | mbCancel, {"OK", "Cancel"}, "OK", "Cancel", mrOk, mrCancel},
        {mbYes | mbNo | mbCancel, {"Yes", "No", "Cancel"}, "Yes", "Cancel", mrYes, mrCancel},
        {mbAbort | mbRetry | mbIgnore, {"Abort", "Retry", "Ignore"}, "Retry", "", mrRetry, mrCancel},
        {mbRetry | mbCancel, {"Cancel", "Retry"}, "Retry", "Cancel", mrRetry, mrCancel},
        {mbYesToAll | mbNoToAll | mbAll | mbYes | mbNo, {"Yes", "No", "All", "NoToAll", "YesToAll"}, "Yes", "No",
         mrYes, mrNo},
        // No default button: Enter presses the button that has the focus, the first.
        {mbIgnore | mbHelp, {"Ignore", "Help"}, "", "", mrIgnore, mrCancel},
    };
    for (const TButtonSetCase& c : cases) {
        SCOPED_TRACE(c.shown.front());
        TShownBox shown;
        // Each key ends its box, so a case runs two: Enter here, which also records the buttons,
        // and Escape below.
        EXPECT_EQ(runBox(c.buttons, [](TEDAClientMessageForm& form) { pressKey(form, Qt::Key_Return); }, &shown),
                  c.enterAnswer);
        EXPECT_EQ(shown.buttons, c.shown);
        EXPECT_EQ(shown.defaultButton, c.defaultButton);
        EXPECT_EQ(shown.cancelButton, c.cancelButton);
        EXPECT_EQ(runBox(c.buttons, [](TEDAClientMessageForm& form) { pressKey(form, Qt::Key_Escape); }), c.escapeAnswer);
    }
}

TEST(MessageBoxTest, EachButtonAnswersItsResultAndHelpKeepsTheBoxOpen)
{
    const std::pair<const char*, int32_t> answers[] = {
        {"Yes", mrYes}, {"No", mrNo}, {"OK", mrOk}, {"Cancel", mrCancel}, {"Abort", mrAbort}, {"Retry", mrRetry},
        {"Ignore", mrIgnore}, {"All", mrAll}, {"NoToAll", mrNoToAll}, {"YesToAll", mrYesToAll},
    };
    // Eleven bits, one for each of the ten answers above and one for Help, so every name is found
    // in the same box.
    constexpr TMsgDlgButtons all = 0x7FF;
    for (const auto& [name, result] : answers) {
        bool openAfterHelp = false;
        // A C++17 lambda cannot capture a structured binding directly, so name = name makes a copy
        // of it.
        EXPECT_EQ(runBox(all,
                         [&, name = name](TEDAClientMessageForm& form) {
                             form.findChild<QPushButton*>("Help")->click();
                             // Read between the two clicks, since the second one closes the box.
                             openAfterHelp = form.isVisible();
                             form.findChild<QPushButton*>(name)->click();
                         }),
                  result)
            << name;
        EXPECT_TRUE(openAfterHelp);
    }
}

TEST(MessageBoxTest, HelpShowsTheMasterPopupTopic)
{
    std::vector<THelpRequest> requests;
    const THelpDisplay previous = SetHelpDisplay([&requests](const THelpRequest& request) { requests.push_back(request); });
    uintptr_t box = 0;
    runBox(mbOK | mbHelp, [&box](TEDAClientMessageForm& form) {
        // The window id is taken while the box exists and compared with the request's owner later.
        box = static_cast<uintptr_t>(form.winId());
        form.findChild<QPushButton*>("Help")->click();
        form.findChild<QPushButton*>("OK")->click();
    });
    // Put back before the first ASSERT, whose early return would otherwise leave a display that
    // refers to the dead `requests`.
    SetHelpDisplay(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, THelpRequest::Popup);
    EXPECT_EQ(requests[0].helpFile, ServerHelpFiles().masterFile);
    EXPECT_EQ(requests[0].context, 1);
    EXPECT_EQ(requests[0].owner, box);
}

TEST(MessageBoxTest, APathWithoutBlanksBreaksWhereItMustWithinHalfTheScreen)
{
    // The 400 letters in a row offer no blank to break at, so a wrap at blanks alone would make
    // the label wider than half the screen.
    const std::string path = "/home/user/" + std::string(400, 'p') + "/design.vhd";
    TModalDriverScope scope([](QDialog& dialog) {
        const int screen = QGuiApplication::primaryScreen()->geometry().width();
        const QLabel* message = dialog.findChild<QLabel*>("Message");
        EXPECT_LE(message->width(), screen / 2);
        EXPECT_LT(dialog.width(), screen);
        // More than two lines high shows that the long word itself was broken.
        EXPECT_GT(message->height(), 2 * QFontMetrics(dialog.font()).height());
    });
    ShowErrorMessage("Cannot open file " + path + ".");
}

TEST(MessageBoxTest, ClosingByTheFrameAnswersCancelWhateverTheButtons)
{
    // Naming the type for mbOK gives the list elements one common type, which a loop over a braced
    // list needs.
    for (TMsgDlgButtons buttons : {TMsgDlgButtons{mbOK}, mbYes | mbNo, mbAbort | mbRetry | mbIgnore}) {
        // Closing differs from Escape: a box with OK alone answers mrOk to Escape but mrCancel
        // here.
        EXPECT_EQ(runBox(buttons, [](TEDAClientMessageForm& form) { form.close(); }), mrCancel);
        // A driver that does nothing leaves the box open, and the close that follows counts like
        // the frame's.
        EXPECT_EQ(runBox(buttons, [](TEDAClientMessageForm&) {}), mrCancel);
    }
}

TEST(MessageBoxTest, MessageRoutinesShowTheirCaptionsIconsAndButtons)
{
    std::vector<TShownBox> shown;
    bool pressYes = true;
    // One driver serves the four boxes below and records them in the order they are shown.
    TModalDriverScope scope([&](QDialog& dialog) {
        auto& form = dynamic_cast<TEDAClientMessageForm&>(dialog);
        shown.push_back(describe(form));
        // Error and information boxes have no Yes button, so findChild gives null and the default
        // button is clicked instead.
        QPushButton* answer = form.findChild<QPushButton*>(pressYes ? "Yes" : "No");
        (answer ? answer : form.DefaultButton())->click();
    });
    ShowErrorMessage("Disk full");
    ShowInformationMessage("Done");
    EXPECT_TRUE(ConfirmMessage("Sure?"));
    // The driver holds pressYes by reference, so this changes the answer to the next box.
    pressYes = false;
    EXPECT_FALSE(ConfirmMessage("Sure?"));
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].caption, "Halvorn Error");
    EXPECT_EQ(shown[0].message, "Disk full");
    EXPECT_EQ(shown[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(shown[1].caption, "Halvorn Information");
    EXPECT_EQ(shown[2].caption, "Confirm");
    EXPECT_EQ(shown[2].buttons, (std::vector<std::string>{"Yes", "No"}));
    for (const TShownBox& box : shown)
        EXPECT_TRUE(box.hasIcon);
}

TEST(MessageBoxTest, EscapeOnAConfirmationAnswersNo)
{
    // A confirmation has Yes and No, and without a Cancel button Escape falls to No.
    TModalDriverScope scope([](QDialog& dialog) { pressKey(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(ConfirmMessage("Discard?"));
}

TEST(MessageBoxTest, AmpersandsShowAsThemselvesAndLatin1Survives)
{
    TModalDriverScope scope([](QDialog& dialog) {
        const auto& form = dynamic_cast<TEDAClientMessageForm&>(dialog);
        const QLabel* message = form.findChild<QLabel*>("Message");
        // Drawn with mnemonics, so the doubled "&&" is one literal "&".
        EXPECT_EQ(message->text(), QString::fromLatin1("Fish && chips \xE9"));
        // Text() gives the message as it was passed in, without the doubling the label needs.
        EXPECT_EQ(form.Text(), QString::fromLatin1("Fish & chips \xE9"));
    });
    // The single byte 0xE9 is a letter in Latin-1 but not valid UTF-8 by itself, so decoding the
    // text as UTF-8 would lose it.
    ShowInformationMessage("Fish & chips \xE9");
}

// Sizes are given in dialog units: a quarter of the average character width across and an eighth
// of the character height down. With a width of 8 and a height of 16, the margin is 8 * 8 / 4 = 16
// pixels and a button is 100 by 28.
TEST(MessageBoxTest, LayoutFollowsTheAverageCharacter)
{
    std::string longText;
    // Makes 1050 characters, enough to wrap, with a tab inside each group.
    for (int word = 0; word < 150; ++word)
        longText += "word\tx ";
    TModalDriverScope scope([](QDialog& dialog) {
        const auto& form = dynamic_cast<TEDAClientMessageForm&>(dialog);
        const QFontMetrics metrics(form.font());
        // The average is taken over the 52 letters and cut to whole pixels; rounding it otherwise
        // would shift every expected position.
        const int x = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
        const int y = metrics.height();
        const QLabel* image = form.findChild<QLabel*>("Image");
        const QLabel* message = form.findChild<QLabel*>("Message");
        const int margin = MulDiv(8, x, 4);
        EXPECT_EQ(image->geometry(), QRect(margin, MulDiv(8, y, 8), 32, 32));
        EXPECT_EQ(message->x(), margin + 32 + MulDiv(10, x, 4));
        EXPECT_LE(message->width(), QGuiApplication::primaryScreen()->geometry().width() / 2);
        EXPECT_GT(message->height(), 2 * y);  // wrapped
        // QRect::right() and bottom() name the last pixel inside, hence the + 1 to reach the edge
        // here and below.
        EXPECT_EQ(form.width(), message->geometry().right() + 1 + margin);

        const auto& buttons = form.Buttons();
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->size(), QSize(MulDiv(50, x, 4), MulDiv(14, y, 8)));
        // The free pixels between the buttons: with the first ending at pixel 99 and the next
        // starting at 108, the gap is 8.
        EXPECT_EQ(buttons[1]->x() - buttons[0]->geometry().right() - 1, MulDiv(4, x, 4));
        const int groupWidth = buttons[1]->geometry().right() + 1 - buttons[0]->x();
        // The buttons are centred as one group, measured from the left edge of the first to the
        // right edge of the last.
        EXPECT_EQ(buttons[0]->x(), (form.width() - groupWidth) / 2);
        EXPECT_EQ(buttons[0]->y(), message->geometry().bottom() + 1 + MulDiv(10, y, 8));
        EXPECT_EQ(form.height(), buttons[0]->geometry().bottom() + 1 + MulDiv(8, y, 8));
    });
    ClientMessageBox(longText, "Long", mtError, mbYes | mbNo);
}

TEST(MessageBoxTest, CustomKindHasNoIconAndStartsAtTheMargin)
{
    TModalDriverScope scope([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLabel*>("Image"), nullptr);
        const QFontMetrics metrics(dialog.font());
        const int x = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
        // Without an icon the message takes the icon's place: at an average width of 8 it starts
        // at 16, where a box with an icon has it at 16 + 32 + 20 = 68.
        EXPECT_EQ(dialog.findChild<QLabel*>("Message")->x(), MulDiv(8, x, 4));
    });
    ClientMessageBox("Plain", "Custom", mtCustom, mbOK);
}

}  // namespace
