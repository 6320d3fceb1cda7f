#pragma once

class QEvent;
class QObject;
class QWidget;

// Puts `filter` on `root` and every widget below it.
void WatchWidgetTree(QObject& filter, QWidget& root);

// For a filter that watches a tree: a widget that joins the tree is watched
// from the moment it is added; answers the widget a ChildPolished event
// brings (constructed and about to be shown), null for any other event.
QWidget* WidgetJoiningTree(QObject& filter, QEvent& event);
