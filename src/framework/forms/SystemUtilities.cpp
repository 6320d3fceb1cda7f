/*
 * Reads clock, keyboard and cursor state through Qt. The key and cursor functions first check for
 * a GUI application, since the library may run without one.
 */
#include "framework/forms/SystemUtilities.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

namespace {

bool hasGuiApplication()
{
    // The cast also answers null when there is no application object at all.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

Qt::KeyboardModifiers keyboardModifiers()
{
    // Asks the window system for the present state, not the state at the last event handled.
    return hasGuiApplication() ? QGuiApplication::queryKeyboardModifiers() : Qt::NoModifier;
}

// The locale's long time format names the time zone; a clock text does not.
QString timeFormatWithoutZone()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // For example "HH:mm:ss t" becomes "HH:mm:ss" once the blank left behind is trimmed.
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

}  // namespace

std::string TodayText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string NowTimeText()
{
    return QLocale::system().toString(QTime::currentTime(), timeFormatWithoutZone()).toStdString();
}

bool CtrlDown()
{
    return keyboardModifiers().testFlag(Qt::ControlModifier);
}

bool ShiftDown()
{
    return keyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool AltDown()
{
    return keyboardModifiers().testFlag(Qt::AltModifier);
}

void ShowWaitCursor()
{
    if (!hasGuiApplication())
        return;
    // Override cursors form a stack. Changing the top one keeps repeated calls from piling up.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void ShowArrowCursor()
{
    if (!hasGuiApplication())
        return;
    // Empties the whole stack, including cursors set elsewhere in the application.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
