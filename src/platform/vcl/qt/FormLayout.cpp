#include "platform/vcl/qt/FormLayout.h"

#include <QFont>
#include <QWidget>

namespace {
constexpr int DesignFontPixels = 11;
}  // namespace

void Place(QWidget* control, int left, int top, int width, int height)
{
    const QSize natural = control->sizeHint();
    control->setGeometry(left, top, width < 0 ? natural.width() : width, height < 0 ? natural.height() : height);
}

void UseDesignFont(QWidget& form)
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DesignFontPixels);
    form.setFont(font);
}
