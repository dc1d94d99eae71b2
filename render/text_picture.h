#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;

namespace velumo {

// A line of overlay text drawn once into a picture of its own, to be laid over many frames:
// outlining and edging the glyphs costs more than laying down their pixels.
struct TextPicture
{
    QImage image; // premultiplied, transparent around the glyphs
    QPoint at;    // where the image's top-left corner goes in the frame

    bool isNull() const { return image.isNull(); }
};

// `text` in `font` and `colour` for a label whose top-left corner is `labelAt`, with a thin
// edge of the opposite lightness that keeps it readable over any picture. The picture reaches
// a font size beyond the label on every side, so the edge and slanted glyphs fit, and sits on
// whole pixels, so the glyphs land in the frame exactly as if drawn there.
TextPicture makeTextPicture(const QString &text, const QFont &font, const QColor &colour, QPoint labelAt);

} // namespace velumo
