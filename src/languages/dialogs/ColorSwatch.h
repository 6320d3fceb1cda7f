#pragma once

#include <QColor>
#include <QFrame>

#include <cstdint>

using TColor = int32_t;  // the Windows colour encoding of platform/vcl/Graphics.h

// The colour to draw for a colour value; a system colour is taken from the
// application's palette.
QColor QColorOf(TColor color);

// A box filled entirely with one colour.
class TColorSwatch : public QFrame {
public:
    explicit TColorSwatch(QWidget* parent);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = 0;
};
