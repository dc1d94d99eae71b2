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
    QImage image; // premultiplied, cut to the pixels the text touches; null for a blank text
    QPoint at;    // where the image's top-left corner goes in the frame

    bool isNull() const { return image.isNull(); }
};

// `text` in `font` and `colour` for a label whose top-left corner is `labelAt`, with a thin
// edge of the opposite lightness that keeps it readable over any picture. The picture holds
// every pixel the glyphs and edge touch (slanted glyphs and the edge may reach beyond the
// label) and sits on whole pixels, so the glyphs land in the frame exactly as if drawn there.
TextPicture makeTextPicture(const QString &text, const QFont &font, const QColor &colour, QPoint labelAt);

} // namespace velumo
