/*
 * Converts by explicit length, so zero bytes inside a text survive; characters beyond Latin-1 do
 * not.
 */
#include "framework/forms/Latin1Text.h"

QString ToQString(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
