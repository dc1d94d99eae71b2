/*
 * Works out what the caption preview draws: a frame-rate tick from the elapsed time, each
 * caption's font and label size, and, through EffectPreview, each caption's place at a tick. Label
 * sizes are measured once when a preview is built and then reused for every placement and for the
 * end check.
 */
#include "effects/effect_preview.h"

#include "core/base/album_clock.h"
#include "core/base/font_points.h"

#include <QFontMetrics>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

qint64 previewTickAfter(qint64 elapsedMs)
{
    // A negative elapsed time counts as zero, and the +1 gives any time inside the first frame
    // tick 1.
    return std::max<qint64>(elapsedMs, 0) / kAlbumFrameMs + 1;
}

QString previewClockText(qint64 tick)
{
    return frameTimeText(tick);
}

QFont captionPreviewFont(const TextEffect &effect)
{
    QFont font(effect.font);
    // A size that converts to zero or fewer pixels still gives a 1-pixel font.
    font.setPixelSize(std::max(pixelsOfPoints(effect.size), 1));
    font.setBold(effect.bold);
    font.setItalic(effect.italic);
    font.setUnderline(effect.underline);
    return font;
}

QSize captionLabelSize(const TextEffect &effect)
{
    const QFontMetrics metrics(captionPreviewFont(effect));
    return {metrics.horizontalAdvance(effect.text), metrics.height()};
}

EffectPreview::EffectPreview(QList<TextEffect> captions, QSize area)
    : m_captions(std::move(captions))
    , m_area(area)
{
    for (const TextEffect &caption : m_captions)
        m_labels.append(captionLabelSize(caption));
}

CaptionPlace EffectPreview::placeAt(int caption, qint64 tick) const
{
    return captionPlaceAt(m_captions.at(caption), m_area, m_labels.at(caption), tick);
}

bool EffectPreview::endedAt(qint64 tick) const
{
    bool started = false;
    for (int i = 0; i < m_captions.size(); ++i) {
        if (placeAt(i, tick).moving)
            return false;
        // The run is over only if no caption is moving and at least one caption's span has begun
        // by this tick.
        started = started || captionSpan(m_captions.at(i), m_area, m_labels.at(i)).first <= tick;
    }
    return started;
}

} // namespace velumo
