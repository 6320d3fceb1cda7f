#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where dialogs go: on the monitor of the active window, in its whole area
// (not the work area), as the platform's own dialogs are placed.

// The centre of `monitor` for a window of `size`.
QPoint CenteredOnMonitor(const QRect& monitor, QSize size);
// Centred across, a third of the way down the free height.
QPoint FileDialogPositionOnMonitor(const QRect& monitor, QSize size);

// The whole area of the monitor that shows the active window; none when no
// window of the application is active.
std::optional<QRect> ActiveMonitorGeometry();

// Moves `form` to the centre of the active window's monitor; without one
// the form stays where it is.
void CenterOnActiveMonitor(QWidget& form);
