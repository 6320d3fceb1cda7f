#include "platform/vcl/qt/QtFonts.h"

#include <algorithm>

QFont ToQFont(const TFont& font)
{
    QFont qfont(QString::fromLatin1(font.Name));
    qfont.setPointSize(std::max(1, font.Size()));
    qfont.setBold(font.Style & fsBold);
    qfont.setItalic(font.Style & fsItalic);
    qfont.setUnderline(font.Style & fsUnderline);
    qfont.setStrikeOut(font.Style & fsStrikeOut);
    if (font.Pitch == TFontPitch::fpFixed)
        qfont.setStyleHint(QFont::TypeWriter);
    return qfont;
}

void AssignQFont(TFont& font, const QFont& qfont)
{
    font.Name = qfont.family().toLatin1().toStdString();
    font.SetSize(qfont.pointSize() > 0 ? qfont.pointSize() : FontSizeFromHeight(-qfont.pixelSize()));
    font.Style = static_cast<TFontStyles>((qfont.bold() ? fsBold : 0) | (qfont.italic() ? fsItalic : 0) |
                                          (qfont.underline() ? fsUnderline : 0) |
                                          (qfont.strikeOut() ? fsStrikeOut : 0));
}
