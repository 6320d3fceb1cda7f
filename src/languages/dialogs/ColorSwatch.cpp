#include "languages/dialogs/ColorSwatch.h"

#include "platform/vcl/Graphics.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <utility>

namespace {

struct TSystemColorRole {
    TColor color;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr TSystemColorRole systemColorRoles[] = {
    {clWindow, QPalette::Active, QPalette::Base},
    {clWindowText, QPalette::Active, QPalette::Text},
    {clBtnFace, QPalette::Active, QPalette::Button},
    {clBtnText, QPalette::Active, QPalette::ButtonText},
    {clHighlight, QPalette::Active, QPalette::Highlight},
    {clHighlightText, QPalette::Active, QPalette::HighlightedText},
    {clGrayText, QPalette::Disabled, QPalette::Text},
    {clBtnShadow, QPalette::Active, QPalette::Dark},
    {clBtnHighlight, QPalette::Active, QPalette::Light},
    {cl3DLight, QPalette::Active, QPalette::Midlight},
    {cl3DDkShadow, QPalette::Active, QPalette::Shadow},
    {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
    {clInfoText, QPalette::Active, QPalette::ToolTipText},
    {clMenu, QPalette::Active, QPalette::Window},
    {clMenuText, QPalette::Active, QPalette::WindowText},
};

}  // namespace

QColor QColorOf(TColor color)
{
    if (!IsSystemColor(color))
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    const QPalette palette = QApplication::palette();
    for (const auto& entry : systemColorRoles) {
        if (entry.color == color)
            return palette.color(entry.group, entry.role);
    }
    return palette.color(QPalette::Active, QPalette::Window);
}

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
    painter.fillRect(rect(), QColorOf(color_));
    QFrame::paintEvent(event);
}
