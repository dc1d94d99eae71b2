/*
 * Draws one line of text with a contrasting edge into a transparent premultiplied image, then cuts
 * the image down to its drawn pixels. makeTextPicture sizes a canvas around the label with a
 * margin and paints the edge stroke, then the fill. It hands the result to trimmed, which shifts
 * the stored position by whatever it cuts off.
 */
#include "core/drawing/text_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velumo {
namespace {

// The picture cut to the pixels the glyphs and their edge touch: every frame blends what is
// left, and the margins kept for slanted glyphs are mostly empty.
TextPicture trimmed(const TextPicture &picture)
{
    const QImage &image = picture.image;
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Any nonzero alpha counts, so faint antialiased edge pixels are kept.
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {}; // nothing drawn: a blank text
    // A QRect made from two points includes both corners. If the first drawn pixel is at (3, 5),
    // the image loses 3 columns and 5 rows and its position moves by (3, 5).
    return {image.copy(QRect(QPoint(left, top), QPoint(right, bottom))), picture.at + QPoint(left, top)};
}

} // namespace

TextPicture makeTextPicture(const QString &text, const QFont &font, const QColor &colour, QPoint labelAt)
{
    const QFontMetrics metrics(font);
    // The margin grows with the font and stays at least one pixel when the font reports no
    // positive pixel size.
    const int margin = std::max(font.pixelSize(), 1);
    const QRect bounds = QRect(labelAt, QSize(metrics.horizontalAdvance(text), metrics.height()))
                             .adjusted(-margin, -margin, margin, margin);
    TextPicture picture{QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), bounds.topLeft()};
    picture.image.fill(Qt::transparent);

    QPainterPath glyphs;
    // The path is in image coordinates: the label's offset inside the canvas, plus the ascent,
    // which puts the baseline below the label's top.
    glyphs.addText(labelAt.x() - bounds.left(), labelAt.y() - bounds.top() + metrics.ascent(), font, text);
    // Light text gets a dark edge and dark text a light one, both at alpha 170.
    const QColor edge = colour.lightness() > 128 ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 170);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The edge width is a sixteenth of the pixel size, with a minimum of 2, so a 48-pixel font
    // gets 3.
    painter.strokePath(glyphs, QPen(edge, std::max(2.0, font.pixelSize() / 16.0), Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
    // The fill goes on after the stroke and covers its inner half, so only the outer half of the
    // edge shows.
    painter.fillPath(glyphs, colour);
    painter.end();
    return trimmed(picture);
}

} // namespace velumo
