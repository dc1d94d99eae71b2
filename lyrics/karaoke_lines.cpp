#include "lyrics/karaoke_lines.h"

namespace velumo {

namespace {

void place(KaraokeLabel &label, const KaraokeDisplay &display, const std::optional<KaraokePanelLine> &line)
{
    if (line)
        label.set(line->text, display.font, display.colour, display.wipeColour, line->rect.topLeft());
    else
        label.clear();
}

void paintLine(QPainter &painter, const KaraokeLabel &label, const std::optional<KaraokePanelLine> &line)
{
    if (line)
        label.paint(painter, line->wipedWidth, line->wiping, line->complete);
}

} // namespace

void KaraokeLines::show(const KaraokeDisplay &display, const KaraokePanelFrame &frame)
{
    m_frame = frame;
    place(m_upper, display, frame.a);
    place(m_lower, display, frame.b);
}

void KaraokeLines::clear()
{
    m_frame = {};
    m_upper.clear();
    m_lower.clear();
}

void KaraokeLines::paint(QPainter &painter) const
{
    paintLine(painter, m_upper, m_frame.a);
    paintLine(painter, m_lower, m_frame.b);
}

} // namespace velumo
