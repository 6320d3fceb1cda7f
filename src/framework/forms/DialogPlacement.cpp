/*
 * Works out dialog positions by arithmetic on a monitor's rectangle and moves a form to the
 * centred one.
 */
#include "framework/forms/DialogPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

QPoint CenteredOnMonitor(const QRect& monitor, QSize size)
{
    // QRect::right() is one less than left plus width, so the edge is added up here: on a monitor
    // at 1920 that is 1920 wide, a form 400 wide goes to (1920 + 3840 - 400) / 2 = 2680.
    const int right = monitor.left() + monitor.width();
    const int bottom = monitor.top() + monitor.height();
    return {(monitor.left() + right - size.width()) / 2, (monitor.top() + bottom - size.height()) / 2};
}

QPoint FileDialogPositionOnMonitor(const QRect& monitor, QSize size)
{
    const int right = monitor.left() + monitor.width();
    // With a height of 1080 and a dialog of 480, 600 pixels are free and 200 of them stay above
    // it.
    return {(monitor.left() + right - size.width()) / 2, monitor.top() + (monitor.height() - size.height()) / 3};
}

std::optional<QRect> ActiveMonitorGeometry()
{
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : nullptr;
    if (!screen)
        return std::nullopt;
    return screen->geometry();
}

void CenterOnActiveMonitor(QWidget& form)
{
    if (const auto monitor = ActiveMonitorGeometry())
        form.move(CenteredOnMonitor(*monitor, form.frameGeometry().size()));
}
