/*
 * Renders one line of text into its own transparent image with a contrasting edge, placed so it
 * can be laid over frames at `at`.
 */
#include "render/text_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velumo {

TextPicture makeTextPicture(const QString &text, const QFont &font, const QColor &colour, QPoint labelAt)
{
    const QFontMetrics metrics(font);
    // The margin is the pixel size, at least 1; pixelSize() is -1 for a font set in points.
    const int margin = std::max(font.pixelSize(), 1);
    const QRect bounds = QRect(labelAt, QSize(metrics.horizontalAdvance(text), metrics.height()))
                             .adjusted(-margin, -margin, margin, margin);
    TextPicture picture{QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), bounds.topLeft()};
    picture.image.fill(Qt::transparent);

    QPainterPath glyphs;
    // Puts the baseline at the label's top plus the ascent, in image coordinates. For example,
    // labelAt (100, 50) with margin 20 gives a bounds left of 80 and a text x of 20.
    glyphs.addText(labelAt.x() - bounds.left(), labelAt.y() - bounds.top() + metrics.ascent(), font, text);
    // Translucent black edges a light colour; translucent white edges a dark one.
    const QColor edge = colour.lightness() > 128 ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 170);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stroked first and then filled on top, so only the outer half of the edge shows. The width is
    // at least 2 px: a 48 px font gives 3 px.
    painter.strokePath(glyphs, QPen(edge, std::max(2.0, font.pixelSize() / 16.0), Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
    painter.fillPath(glyphs, colour);
    return picture;
}

} // namespace velumo
