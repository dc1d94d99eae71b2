/*
 * Turns frame counts and whole seconds into mm:ss text.
 */
#include "render/frame_time.h"

namespace velumo {

QString frameTimeText(int frames)
{
    // Partial seconds are dropped: 37 frames at 25 per second show 00:01.
    return minutesSecondsText(frames / kAlbumFramesPerSecond);
}

QString minutesSecondsText(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    const qint64 minutes = (seconds / 60) % 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace velumo
