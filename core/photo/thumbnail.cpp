/*
 * Makes a thumbnail file in three chained steps: thumbnailPictureSize fits the photo's aspect into
 * a cell's box, frameThumbnail puts a picture of that size on a bordered card, and
 * thumbnailFileBytes encodes the card as BMP bytes. The steps share no state.
 */
#include "core/photo/thumbnail.h"

#include "core/base/failure.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace velumo {
namespace {

constexpr int kCardBorder = 4;
const QColor kBevelLight(255, 255, 255);
const QColor kBevelShadow(160, 160, 160);

} // namespace

QSize thumbnailPictureSize(QSize displayedPhoto, QSize cell)
{
    const int boxWidth = std::max(cell.width() - kThumbnailCellMargin, 1);
    const int boxHeight = std::max(cell.height() - kThumbnailCellMargin, 1);
    const std::int64_t w = std::max(displayedPhoto.width(), 1);
    const std::int64_t h = std::max(displayedPhoto.height(), 1);
    // Products are taken in 64 bits before dividing, and zero sides were raised to 1 above.
    // Example: a 4000x3000 photo in a 210x210 cell gets a 180x180 box, so the size is 180 by
    // 3000*180/4000 = 135.
    QSize size = w >= h ? QSize(boxWidth, int(h * boxWidth / w)) : QSize(int(w * boxHeight / h), boxHeight);
    return size.expandedTo(QSize(1, 1));
}

QImage frameThumbnail(const QImage &picture)
{
    QImage card(picture.width() + 2 * kCardBorder, picture.height() + 2 * kCardBorder, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.drawImage(kCardBorder, kCardBorder, picture);
    const int right = card.width() - 1;
    const int bottom = card.height() - 1;
    painter.setPen(kBevelLight);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Shadow lines are drawn last, so they own the bottom-left and top-right corner pixels.
    painter.setPen(kBevelShadow);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
    return card;
}

QByteArray thumbnailFileBytes(const QImage &card)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(card))
        throw Failure(QStringLiteral("无法生成缩略图：%1").arg(writer.errorString()));
    return bytes;
}

} // namespace velumo
