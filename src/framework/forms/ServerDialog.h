#pragma once

#include <QDialog>

#include <cstdint>

class QWidget;

// The host's main window, which owns every dialog of the server; null when
// there is no host or its window is not in this process.
QWidget* HostMainWindow();

// The base of the server's modal dialogs: a window of the host's main
// window with the caption's "?" button, centred on the active window's
// monitor when first shown, and in the dialog look (DialogLook.h), also for
// controls added later. Create one for one call, on the stack, and run it
// with ShowModal(); reject() and the frame's close answer mrCancel.
class TServerDialog : public QDialog {
    Q_OBJECT

public:
    TServerDialog();

    int32_t ShowModal();

    void setVisible(bool visible) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchTree(QWidget& widget);

    bool placed = false;
};
