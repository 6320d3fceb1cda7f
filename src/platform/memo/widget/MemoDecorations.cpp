/*
 * Keeps named line styles and gutter pictures in insertion order and builds the default sets. Put
 * finds a match through IndexOf and overwrites it in place, so the indexes of the other items
 * don't shift. Those indexes matter to the painter, which ties a picture's place in the collection
 * to a gutter mark bit.
 */
#include "platform/memo/widget/MemoDecorations.h"

#include <QPainter>

template <typename Item>
int TNamedItems<Item>::IndexOf(std::string_view name) const
{
    for (int index = 0; index < Count(); ++index)
        if (SameIdent(items_[static_cast<std::size_t>(index)].Name, name))
            return index;
    return -1;
}

template <typename Item>
int TNamedItems<Item>::Put(Item item)
{
    const int index = IndexOf(item.Name);
    if (index >= 0) {
        items_[static_cast<std::size_t>(index)] = std::move(item);
        return index;
    }
    items_.push_back(std::move(item));
    return Count() - 1;
}

// The member templates are defined in this file, so another item type needs an instantiation here
// as well.
template class TNamedItems<TTextStyle>;
template class TNamedItems<TGutterImage>;

namespace {

constexpr int kPictureSize = 14;

QImage BlankPicture()
{
    QImage picture(kPictureSize, kPictureSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

QImage BookmarkPicture(int number)
{
    QImage picture = BlankPicture();
    QPainter painter(&picture);
    painter.fillRect(1, 1, kPictureSize - 2, kPictureSize - 2, QColor(0, 128, 128));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    // 10 % 10 is 0, so bookmark 10 shows as 0 and one digit fills the picture.
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(number % 10));
    return picture;
}

QImage BreakPointPicture()
{
    QImage picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 0, 0));
    painter.setPen(QColor(128, 0, 0));
    painter.drawEllipse(QRectF(2, 2, kPictureSize - 4, kPictureSize - 4));
    return picture;
}

}  // namespace

TGutterImages DefaultGutterImages()
{
    TGutterImages images;
    for (int number = 1; number <= 10; ++number)
        images.Put({"Bookmark" + std::to_string(number), BookmarkPicture(number), number});
    // -1 ties the picture to no bookmark. After the ten bookmark pictures it gets index 10, so it
    // shows for mark bit 10.
    images.Put({"BreakPoint", BreakPointPicture(), -1});
    return images;
}

TTextStyles DefaultTextStyles()
{
    TTextStyles styles;
    // Both flags are false, so the white on red and the plain font style replace the editor's own.
    styles.Put({"BreakPoint", clWhite, clRed, 0, false, false, mcNone});
    return styles;
}
