#pragma once

#include "platform/vcl/Graphics.h"

#include <QFrame>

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
