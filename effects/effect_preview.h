#pragma once

#include "effects/caption_motion.h"
#include "effects/text_effect.h"

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

namespace velumo {

// The preview's clock runs at the album's frame rate, a tick a frame; the first tick is at the
// start.
qint64 previewTickAfter(qint64 elapsedMs);
// The clock as the editor shows it: "mm:ss" of the tick's whole seconds.
QString previewClockText(qint64 tick);

// A caption as the preview area draws it: its face and styles, its size in points at 96 dots
// per inch, and a label as wide as its text and as high as the font's line.
QFont captionPreviewFont(const TextEffect &effect);
QSize captionLabelSize(const TextEffect &effect);

// One preview run of some captions on the preview area: where each is at a tick, and when the
// run is over.
class EffectPreview
{
public:
    explicit EffectPreview(QList<TextEffect> captions, QSize area = {kEffectPanelWidth, kEffectPanelHeight});

    int captionCount() const { return int(m_captions.size()); }
    QSize labelSize(int caption) const { return m_labels.at(caption); }
    CaptionPlace placeAt(int caption, qint64 tick) const;

    // Over once some caption has started and every caption that started has gone; captions
    // still to come do not hold it open.
    bool endedAt(qint64 tick) const;

private:
    QList<TextEffect> m_captions;
    QList<QSize> m_labels;
    QSize m_area;
};

} // namespace velumo
