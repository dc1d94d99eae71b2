#include "media/song_length.h"

#include "core/base/album_clock.h"
#include "core/base/clock_text.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QString songTimeText(qint64 lengthMs)
{
    const qint64 seconds = lengthMs / 1000;
    return u"00:"_s + clockText(seconds / 60, seconds % 60);
}

QString songPositionText(double seconds)
{
    const qint64 tenths = seconds > 0 ? std::llround(seconds * 10) : 0;
    return clockText(tenths / 600, tenths / 10 % 60) + u'.' + QString::number(tenths % 10);
}

qint64 songFramesNeeded(qint64 lengthMs)
{
    return lengthMs / 1000 * kAlbumFramesPerSecond;
}

} // namespace velumo
