#pragma once

#include <QRect>
#include <QScrollBar>

#include <optional>

// A scroll bar that repaints only when what it shows changes. The editor
// sets range and value on every keystroke (the widest line grows, the
// window follows the caret), and on a long text most of those changes move
// the slider by less than a pixel.
class TMemoScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // Range from 0, page step and value at once: the picture is judged by
    // the end state, not by each step on the way.
    void Set(int maximum, int pageStep, int value);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything of range and value that the style draws.
    struct TShown {
        QRect slider;
        bool atMinimum;
        bool atMaximum;
        bool operator==(const TShown&) const = default;
    };
    TShown Shown() const;
    bool ShowsTheSame() const { return painted_ && Shown() == *painted_; }

    std::optional<TShown> painted_;
    bool setting_ = false;
};
