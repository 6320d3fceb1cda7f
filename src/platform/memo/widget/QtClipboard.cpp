/*
 * Carries editor text to and from the system clipboard as Qt MIME data. Nothing is cached: each
 * query reads the clipboard's current data.
 */
#include "platform/memo/widget/QtClipboard.h"

#include "platform/vcl/qt/QtMime.h"
#include "platform/vcl/qt/QtText.h"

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
    return data && HoldsText(*data);
}

ClipboardContent QtClipboard::Content() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    const TMimeText mime = TextOf(*data);
    // The text comes as a QString and is handed on as UTF-8, whatever encoding it was copied from.
    return {FromQString(mime.text, TTextEncoding::Utf8), mime.columnBlock, TTextEncoding::Utf8};
}

void QtClipboard::SetContent(const ClipboardContent& content)
{
    // The clipboard takes ownership of the new MIME object.
    QGuiApplication::clipboard()->setMimeData(NewTextMimeData(content.text, content.columnBlock, content.encoding));
}
