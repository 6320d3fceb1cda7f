#pragma once

#include "platform/vcl/Graphics.h"

#include <QFrame>

// A framed box filled with one colour, for the dialogs that show a colour.
class TColorBox : public QFrame {
public:
    explicit TColorBox(QWidget* parent);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = clWhite;
};
