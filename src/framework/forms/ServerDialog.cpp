/*
 * Gives dialogs their owner, look, position and modal result. The constructor watches the widget
 * tree, the first showing applies the look and places the window, and the event filter styles
 * widgets that join afterwards.
 */
#include "framework/forms/ServerDialog.h"

#include "framework/ServerGlobals.h"
#include "framework/forms/DialogLook.h"
#include "framework/forms/DialogPlacement.h"
#include "framework/forms/ModalRunner.h"
#include "framework/forms/WidgetTree.h"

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

TServerDialog::TServerDialog() : QDialog(HostMainWindow(), serverDialogFlags), help(new TFormWithHelp(*this))
{
    WatchWidgetTree(*this, *this);
}

int32_t TServerDialog::ShowModal()
{
    return RunModal(*this);
}

void TServerDialog::setVisible(bool visible)
{
    // Runs for the first showing only, so a dialog the user has moved stays there. The look comes
    // before the size and the size before the centring, as each depends on the one before; an
    // explicit resize is kept.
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
    // QDialog's own reject() would answer 0, which is mrNone here.
    done(mrCancel);
}

bool TServerDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (QWidget* joining = WidgetJoiningTree(*this, *event))
        ApplyDialogLook(*joining);
    return QDialog::eventFilter(watched, event);
}
