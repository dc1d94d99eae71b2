#include "lyrics/karaoke_label.h"

#include <QPainter>

#include <algorithm>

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
    if (m_base.isNull())
        return; // blanks only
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
    const int right = std::min(m_at.x() + wipedWidth, m_wipe.at.x() + m_wipe.image.width());
    if (right <= m_wipe.at.x())
        return; // the wipe has not reached the first glyph's ink yet
    painter.drawImage(m_wipe.at, m_wipe.image, QRect(0, 0, right - m_wipe.at.x(), m_wipe.image.height()));
}

} // namespace velumo
