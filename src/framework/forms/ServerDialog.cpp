#include "framework/forms/ServerDialog.h"

#include "framework/ServerGlobals.h"
#include "framework/forms/DialogLook.h"
#include "framework/forms/DialogPlacement.h"
#include "framework/forms/ModalRunner.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

namespace {

constexpr Qt::WindowFlags serverDialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;

}  // namespace

QWidget* HostMainWindow()
{
    const TWindowHandle handle = GetMainWindowHandle();
    return handle ? QWidget::find(static_cast<WId>(handle)) : nullptr;
}

TServerDialog::TServerDialog() : QDialog(HostMainWindow(), serverDialogFlags)
{
    watchTree(*this);
}

int32_t TServerDialog::ShowModal()
{
    return RunModal(*this);
}

void TServerDialog::setVisible(bool visible)
{
    if (visible && !placed) {
        placed = true;
        ApplyDialogLook(*this);
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        CenterOnActiveMonitor(*this);
    }
    QDialog::setVisible(visible);
}

void TServerDialog::reject()
{
    done(mrCancel);
}

bool TServerDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildPolished) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            ApplyDialogLook(*child);
            watchTree(*child);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TServerDialog::watchTree(QWidget& widget)
{
    widget.installEventFilter(this);
    for (QWidget* child : widget.findChildren<QWidget*>())
        child->installEventFilter(this);
}
