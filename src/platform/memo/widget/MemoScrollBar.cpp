/*
 * Holds back repaints while range, page step and value are set together, then compares the
 * resulting picture with the one last painted and asks for one update if they differ.
 */
#include "platform/memo/widget/MemoScrollBar.h"

#include <QStyleOptionSlider>

void TMemoScrollBar::Set(int maximum, int pageStep, int value)
{
    setting_ = true;
    setRange(0, maximum);
    setPageStep(pageStep);
    setValue(value);
    setting_ = false;
    if (!ShowsTheSame())
        update();
}

void TMemoScrollBar::sliderChange(SliderChange change)
{
    // A change of orientation is passed on even when the picture compares equal.
    if (change != SliderOrientationChange && (setting_ || ShowsTheSame()))
        return;
    QScrollBar::sliderChange(change);
}

void TMemoScrollBar::paintEvent(QPaintEvent* event)
{
    painted_ = Shown();
    QScrollBar::paintEvent(event);
}

TMemoScrollBar::TShown TMemoScrollBar::Shown() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            value() == minimum(), value() == maximum()};
}
