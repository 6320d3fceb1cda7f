#pragma once

#include "framework/forms/FormWithHelp.h"

#include <QDialog>

#include <cstdint>

class QWidget;

// The host's main window, which owns every dialog of the server; null when
// there is no host or its window is not in this process.
QWidget* HostMainWindow();

// The base of the server's modal dialogs: a window of the host's main
// window with the caption's "?" button, centred on the active window's
// monitor when first shown, in the dialog look (DialogLook.h), also for
// controls added later, with F1 and what's-this help (FormWithHelp.h). Create one for one call, on the stack, and run it
// with ShowModal(); reject() and the frame's close answer mrCancel.
class TServerDialog : public QDialog {
    Q_OBJECT

public:
    TServerDialog();

    int32_t ShowModal();
    TFormWithHelp& Help() const { return *help; }

    void setVisible(bool visible) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFormWithHelp* help;  // a child object
    bool placed = false;
};
