#pragma once

#include "platform/vcl/Graphics.h"

#include <QFrame>

// A box always drawn filled with its colour.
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
