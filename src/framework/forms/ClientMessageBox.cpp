#include "framework/forms/ClientMessageBox.h"

#include "framework/forms/DialogPlacement.h"
#include "framework/forms/ModalRunner.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void centreOnPrimaryScreen(QWidget& form)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.move(CenteredOnMonitor(screen->geometry(), form.frameGeometry().size()));
}

}  // namespace

int32_t ClientMessageBox(const std::string& text, const std::string& caption, TMsgDlgType kind,
                         TMsgDlgButtons buttons)
{
    TEDAClientMessageForm form(latin1(text), kind, buttons);
    centreOnPrimaryScreen(form);
    CenterOnActiveMonitor(form);
    form.setWindowTitle(latin1(caption));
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
    return ClientMessageBox(text, "Confirm", mtConfirmation, mbYes | mbNo) == mrYes;
}
