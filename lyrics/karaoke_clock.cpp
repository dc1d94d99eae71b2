/*
 * Negative positions show as zero, and milliseconds are cut off to whole seconds.
 */
#include "lyrics/karaoke_clock.h"

#include "core/base/clock_text.h"

namespace velumo {

QString karaokeTimeText(qint64 ms)
{
    return hoursMinutesSecondsText(ms < 0 ? 0 : ms / 1000);
}

} // namespace velumo
