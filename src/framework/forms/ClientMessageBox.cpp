/*
 * Puts up a message form modally and answers its modal result. The error, information and
 * confirmation helpers fix the caption, kind and buttons and go through ClientMessageBox, which
 * builds, places and titles the form before running it.
 */
#include "framework/forms/ClientMessageBox.h"

#include "framework/forms/DialogPlacement.h"
#include "platform/vcl/qt/QtText.h"
#include "framework/forms/ModalRunner.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

void centreOnPrimaryScreen(QWidget& form)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.move(CenteredOnMonitor(screen->geometry(), form.frameGeometry().size()));
}

}  // namespace

int32_t ClientMessageBox(const std::string& text, const std::string& caption, TMsgDlgType kind,
                         TMsgDlgButtons buttons)
{
    // Names and paths in a message show as the user typed them, in UTF-8.
    TEDAClientMessageForm form(ToQString(text, EncodingOf(text)), kind, buttons);
    // CenterOnActiveMonitor leaves the form alone when no window is active, so this placement
    // comes first and stands as the fallback.
    centreOnPrimaryScreen(form);
    CenterOnActiveMonitor(form);
    form.setWindowTitle(ToQString(caption));
    return RunModal(form);
}

void ShowErrorMessage(const std::string& text)
{
    ClientMessageBox(text, "Halvorn Error", mtError, mbOK);
}

void ShowInformationMessage(const std::string& text)
{
    ClientMessageBox(text, "Halvorn Information", mtInformation, mbOK);
}

bool ConfirmMessage(const std::string& text)
{
    // Closing the frame answers mrCancel, which counts as a no.
    return ClientMessageBox(text, "Confirm", mtConfirmation, mbYes | mbNo) == mrYes;
}
