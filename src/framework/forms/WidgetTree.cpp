/*
 * Keeps one event filter on a whole widget tree as it grows, by following the child events that Qt
 * sends to parents.
 */
#include "framework/forms/WidgetTree.h"

#include <QChildEvent>
#include <QWidget>

void WatchWidgetTree(QObject& filter, QWidget& root)
{
    root.installEventFilter(&filter);
    for (QWidget* child : root.findChildren<QWidget*>())
        child->installEventFilter(&filter);
}

QWidget* WidgetJoiningTree(QObject& filter, QEvent& event)
{
    if (event.type() == QEvent::ChildAdded) {
        // Still being constructed: only its QObject part may be used.
        QObject* child = static_cast<QChildEvent&>(event).child();
        if (child->isWidgetType())
            child->installEventFilter(&filter);
        return nullptr;
    }
    if (event.type() != QEvent::ChildPolished)
        return nullptr;
    auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent&>(event).child());
    // Watches the whole subtree, as the widget may have gained children before the filter was on
    // it. Installing the same filter twice does not make it run twice.
    if (child)
        WatchWidgetTree(filter, *child);
    return child;
}
