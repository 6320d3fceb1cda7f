#include "platform/vcl/qt/QtFonts.h"

#include "platform/vcl/qt/QtText.h"

#include <QFontInfo>

#include <algorithm>

QFont ToQFont(const TFont& font)
{
    QFont qfont(ToQString(font.Name));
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
    font.Name = FromQString(qfont.family());
    font.SetSize(qfont.pointSize() > 0 ? qfont.pointSize() : FontSizeFromHeight(-qfont.pixelSize()));
    font.Style = static_cast<TFontStyles>((qfont.bold() ? fsBold : 0) | (qfont.italic() ? fsItalic : 0) |
                                          (qfont.underline() ? fsUnderline : 0) |
                                          (qfont.strikeOut() ? fsStrikeOut : 0));
}

std::string DrawnFontName(const TFont& font)
{
    const QFont requested = ToQFont(font);
    const QString drawn = QFontInfo(requested).family();
    // A family that exists nowhere gets the system's fallback: a name that
    // gets the same is missing too, any other family stands in for it.
    // (Qt's font cache keeps the name: a literal would live in this library.)
    QFont nowhere = requested;
    nowhere.setFamily(QString::fromLatin1("TextEdit probe: a family nowhere installed"));
    const bool missing = drawn != requested.family() && drawn == QFontInfo(nowhere).family();
    return missing ? FromQString(drawn) : font.Name;
}
