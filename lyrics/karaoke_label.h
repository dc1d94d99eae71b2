#pragma once

#include "core/drawing/text_picture.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

namespace velumo {

// One karaoke line over the frame: the whole text in the lyric colour and, over it, the same
// text in the wipe colour as far from the left as the singing has reached. Both are drawn from
// pictures made once per line and style.
class KaraokeLabel
{
public:
    void set(const QString &text, const QFont &font, const QColor &colour, const QColor &wipeColour, QPoint at);
    void clear() { set({}, m_font, m_colour, m_wipeColour, m_at); }

    const QString &text() const { return m_text; }
    QPoint position() const { return m_at; }

    // `wipedWidth` pixels from the label's left in the wipe colour; `wiping` false shows none,
    // `complete` the whole line.
    void paint(QPainter &painter, int wipedWidth, bool wiping, bool complete) const;

private:
    QString m_text;
    QFont m_font;
    QColor m_colour;
    QColor m_wipeColour;
    QPoint m_at;
    mutable TextPicture m_base;
    mutable TextPicture m_wipe;
};

} // namespace velumo
