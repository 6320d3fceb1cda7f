/*
 * Paints one colour inside a box frame; setting the colour stores it and schedules the repaint
 * that shows it.
 */
#include "framework/forms/ColorBox.h"

#include "platform/vcl/qt/QtColors.h"

#include <QPainter>

TColorBox::TColorBox(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
}

void TColorBox::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TColorBox::paintEvent(QPaintEvent* event)
{
    // The temporary painter ends with this statement, before QFrame opens its own painter on the
    // same widget.
    QPainter(this).fillRect(contentsRect(), ToQColor(color_));
    QFrame::paintEvent(event);
}
