/*
 * Packs editor text into Qt mime data and unpacks it again; the presence of the extra format is
 * what marks a column block.
 */
#include "platform/vcl/qt/QtMime.h"

#include "platform/vcl/qt/QtText.h"

#include <QMimeData>

QMimeData* NewTextMimeData(std::string_view text, bool columnBlock, TTextEncoding encoding)
{
    auto* data = new QMimeData;
    const QString characters = ToQString(text, encoding);
    data->setText(characters);
    if (columnBlock)
        data->setData(kColumnBlockMimeType, characters.toUtf8());
    return data;
}

bool HoldsText(const QMimeData& data)
{
    return data.hasText() || data.hasFormat(kColumnBlockMimeType);
}

TMimeText TextOf(const QMimeData& data)
{
    // Asked first, because a column block carries plain text as well.
    if (data.hasFormat(kColumnBlockMimeType))
        return {QString::fromUtf8(data.data(kColumnBlockMimeType)), true};
    return {data.text(), false};
}
