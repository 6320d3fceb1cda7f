#include "platform/memo/widget/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QtClipboard& QtClipboard::Instance()
{
    static QtClipboard clipboard;
    return clipboard;
}

bool QtClipboard::HasText() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasText() || data->hasFormat(ColumnBlockMimeType));
}

ClipboardContent QtClipboard::Content() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    if (data->hasFormat(ColumnBlockMimeType)) {
        const QByteArray bytes = data->data(ColumnBlockMimeType);
        return {bytes.toStdString(), true};
    }
    // Characters Latin-1 cannot hold come in as "?".
    return {data->text().toLatin1().toStdString(), false};
}

void QtClipboard::SetContent(const ClipboardContent& content)
{
    auto* data = new QMimeData;
    const QByteArray bytes = QByteArray::fromStdString(content.text);
    data->setText(QString::fromLatin1(bytes));
    if (content.columnBlock)
        data->setData(ColumnBlockMimeType, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}
