/*
 * Formats karaoke clock seconds and side names for display; the magnitude is taken as qint64 so
 * that negating INT_MIN cannot overflow.
 */
#include "lyrics/ksc_script.h"

#include "core/base/clock_text.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QString kscClockText(int seconds)
{
    const QString text = minutesSecondsText(seconds < 0 ? -qint64(seconds) : seconds);
    return seconds < 0 ? u'-' + text : text;
}

QString kscSideText(KscSide side)
{
    return side == KscSide::A ? u"A"_s : u"B"_s;
}

} // namespace velumo
