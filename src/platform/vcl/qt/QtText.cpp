/*
 * Converts between 8-bit strings and QString; an encoding other than UTF-8 is handled as Latin-1
 * by the two direct conversions.
 */
#include "platform/vcl/qt/QtText.h"

namespace {

std::string Bytes(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

QString ToQString(std::string_view text, TTextEncoding encoding)
{
    const auto size = static_cast<qsizetype>(text.size());
    return encoding == TTextEncoding::Utf8 ? QString::fromUtf8(text.data(), size) : QString::fromLatin1(text.data(), size);
}

std::string FromQString(const QString& text, TTextEncoding encoding)
{
    return Bytes(encoding == TTextEncoding::Utf8 ? text.toUtf8() : text.toLatin1());
}

// Goes by way of UTF-8 so that Recoded can refuse a character, where toLatin1 would replace it.
std::optional<std::string> EncodedText(const QString& text, TTextEncoding encoding)
{
    return Recoded(Bytes(text.toUtf8()), TTextEncoding::Utf8, encoding);
}
