/*
 * Splits a karaoke line's text into units by pairing opening and closing positions, and rounds
 * unit durations to album frames.
 */
#include "lyrics/ksc_units.h"

#include "core/base/album_clock.h"

#include <QList>

#include <algorithm>

namespace velumo {

QStringList kscUnitTexts(QStringView text)
{
    QList<qsizetype> openings;
    QList<qsizetype> closings;
    bool inGroup = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'[') {
            openings.append(i);
            inGroup = true;
        } else if (c == u']') {
            closings.append(i);
            inGroup = false;
        } else if (!inGroup) {
            openings.append(i);
            closings.append(i + 1);
        }
    }

    QStringList units;
    // Extra positions left by unbalanced brackets are dropped: "a[b" gives openings 0 and 1 but
    // only closing 1, so only "a" comes out.
    const qsizetype count = std::min(openings.size(), closings.size());
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype open = openings[k];
        const qsizetype close = closings[k];
        QStringView unit = close > open ? text.sliced(open, close - open) : QStringView();
        if (unit.startsWith(u'['))
            unit = unit.sliced(1);
        units.append(unit.toString());
    }
    return units;
}

int kscFramesOf(int ms)
{
    const int whole = ms / kAlbumFrameMs;
    const int twiceRest = 2 * (ms % kAlbumFrameMs);
    // Example: 100 ms is 2 whole frames with 20 ms over; twiceRest is 40, a tie, and 2 is even, so
    // the result stays 2.
    if (twiceRest > kAlbumFrameMs || (twiceRest == kAlbumFrameMs && whole % 2 != 0))
        return whole + 1;
    return whole;
}

} // namespace velumo
