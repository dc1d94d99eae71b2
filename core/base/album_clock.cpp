/*
 * Turns an album frame count into "mm:ss" text at the album's 25-frame clock.
 */
#include "core/base/album_clock.h"

#include "core/base/clock_text.h"

namespace velumo {

QString frameTimeText(qint64 frames)
{
    // Integer division drops part-seconds: 60 frames give 2 seconds.
    return minutesSecondsText(frames / kAlbumFramesPerSecond);
}

} // namespace velumo
