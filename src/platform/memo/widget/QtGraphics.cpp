/*
 * Translates the component's colours and fonts into Qt's. A system colour is looked up in a table
 * of palette roles and read from the application palette at the time of the call, so a colour
 * converted earlier does not follow a later palette change. Other colours are unpacked from their
 * bytes.
 */
#include "platform/memo/widget/QtGraphics.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct SystemRole {
    TColor color;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Qt has no role for greyed text, so clGrayText takes the Text role from the Disabled group.
constexpr SystemRole SystemRoles[] = {
    {clWindow, QPalette::Active, QPalette::Base},
    {clWindowText, QPalette::Active, QPalette::Text},
    {clHighlight, QPalette::Active, QPalette::Highlight},
    {clHighlightText, QPalette::Active, QPalette::HighlightedText},
    {clBtnFace, QPalette::Active, QPalette::Button},
    {clBtnText, QPalette::Active, QPalette::ButtonText},
    {clBtnShadow, QPalette::Active, QPalette::Dark},
    {clBtnHighlight, QPalette::Active, QPalette::Light},
    {cl3DDkShadow, QPalette::Active, QPalette::Shadow},
    {cl3DLight, QPalette::Active, QPalette::Midlight},
    {clGrayText, QPalette::Disabled, QPalette::Text},
    {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
    {clInfoText, QPalette::Active, QPalette::ToolTipText},
    {clMenu, QPalette::Active, QPalette::Window},
    {clMenuText, QPalette::Active, QPalette::WindowText},
    {clMenuHighlight, QPalette::Active, QPalette::Highlight},
    {clHotLight, QPalette::Active, QPalette::Link},
};

}  // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color)) {
        const QPalette palette = QGuiApplication::palette();
        for (const SystemRole& entry : SystemRoles)
            if (entry.color == color)
                return palette.color(entry.group, entry.role);
        // System colours without an entry, such as clScrollBar, get the window background.
        return palette.color(QPalette::Active, QPalette::Window);
    }
    const auto bits = static_cast<uint32_t>(color);
    // Red is the lowest byte: clSkyBlue, 0x00F0CAA6, gives 166, 202, 240. The top byte is dropped.
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>((bits >> 16) & 0xFF));
}

// A height of 0 becomes one pixel, as Qt accepts only pixel sizes above zero. Color and Charset
// are not carried over.
QFont ToQFont(const TFont& font)
{
    QFont result(QString::fromLatin1(font.Name));
    // A negative height is the character height in pixels, a positive one
    // the cell height; either way a pixel size.
    result.setPixelSize(std::max(1, font.Height < 0 ? -font.Height : font.Height));
    result.setBold(font.Style & fsBold);
    result.setItalic(font.Style & fsItalic);
    result.setUnderline(font.Style & fsUnderline);
    result.setStrikeOut(font.Style & fsStrikeOut);
    if (font.Pitch == TFontPitch::fpFixed) {
        result.setFixedPitch(true);
        result.setStyleHint(QFont::TypeWriter);
    }
    return result;
}
