#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QPushButton;

// What a message box says of itself, by its icon.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The buttons a message box may show; they always appear in this order.
enum TMsgDlgBtn : uint32_t {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
using TMsgDlgButtons = uint32_t;  // TMsgDlgBtn bits

// The message box: the text beside the kind's icon, the buttons in a row
// below, laid out in units of the message font's average character. Each
// button answers its modal result; Escape presses the cancel button (only
// when it is shown), the frame's close answers mrCancel, Help shows the
// master help's popup topic and keeps the box open. Children are named "Image", "Message" and
// after their buttons ("Yes", "NoToAll"...), for drivers of the modal seam.
class TEDAClientMessageForm : public QDialog {
    Q_OBJECT

public:
    TEDAClientMessageForm(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons);

    // The text as given; the box shows it with every "&" as itself.
    const QString& Text() const { return text; }
    QPushButton* DefaultButton() const { return defaultButton; }
    // The button Escape presses; null when that button is not shown.
    QPushButton* CancelButton() const { return cancelButton; }
    // The shown buttons, left to right.
    const std::vector<QPushButton*>& Buttons() const { return buttons; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The requested buttons in their order, the first at `place`, each
    // next one `step` pixels further right.
    void addButtons(TMsgDlgButtons requested, QRect place, int step);
    void pressed(int32_t modalResult);

    QString text;
    QPushButton* defaultButton = nullptr;
    QPushButton* cancelButton = nullptr;
    std::vector<QPushButton*> buttons;
};
