#include "render/karaoke_label.h"

#include <QPainter>

namespace velumo {

void KaraokeLabel::set(const QString &text, const QFont &font, const QColor &colour, const QColor &wipeColour,
                       QPoint at)
{
    if (text == m_text && font == m_font && colour == m_colour && wipeColour == m_wipeColour && at == m_at)
        return;
    m_text = text;
    m_font = font;
    m_colour = colour;
    m_wipeColour = wipeColour;
    m_at = at;
    m_base = {};
    m_wipe = {};
}

void KaraokeLabel::paint(QPainter &painter, int wipedWidth, bool wiping, bool complete) const
{
    if (m_text.isEmpty())
        return;
    if (m_base.isNull())
        m_base = makeTextPicture(m_text, m_font, m_colour, m_at);
    painter.drawImage(m_base.at, m_base.image);
    if (!wiping || (wipedWidth <= 0 && !complete))
        return;
    if (m_wipe.isNull())
        m_wipe = makeTextPicture(m_text, m_font, m_wipeColour, m_at);
    if (complete) {
        painter.drawImage(m_wipe.at, m_wipe.image);
        return;
    }
    // The wipe's edge is the label's left plus the sung width; the glyphs' own edge left of
    // the label belongs to the first unit.
    const int right = m_at.x() + wipedWidth;
    const QRect part(m_wipe.at, QPoint(right - 1, m_wipe.at.y() + m_wipe.image.height() - 1));
    painter.drawImage(part.topLeft(), m_wipe.image, QRect(QPoint(0, 0), part.size()));
}

} // namespace velumo
