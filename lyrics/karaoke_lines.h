#pragma once

#include "lyrics/karaoke_display.h"
#include "lyrics/karaoke_label.h"

class QPainter;

namespace velumo {

// The karaoke lines of one moment as both the preview and the album draw them: each label's
// text with its thin edge in the lyric colour and, over it, the sung part in the wipe colour.
// A line's pictures are made once and kept while it shows.
class KaraokeLines
{
public:
    // The lines of `frame`, laid out for the area the display's font was made for.
    void show(const KaraokeDisplay &display, const KaraokePanelFrame &frame);
    void clear();
    void paint(QPainter &painter) const;

    const KaraokePanelFrame &frame() const { return m_frame; }
    const KaraokeLabel &upper() const { return m_upper; }
    const KaraokeLabel &lower() const { return m_lower; }

private:
    KaraokePanelFrame m_frame;
    KaraokeLabel m_upper;
    KaraokeLabel m_lower;
};

} // namespace velumo
