/*
 * Fills the whole widget with the stored colour, then lets QFrame draw its border on top; SetColor
 * stores a colour and schedules a repaint.
 */
#include "languages/dialogs/ColorSwatch.h"

#include "framework/forms/SystemColors.h"

#include <QPainter>

TColorSwatch::TColorSwatch(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMinimumSize(48, 20);
}

void TColorSwatch::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
    QFrame::paintEvent(event);
}
