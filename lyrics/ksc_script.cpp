#include "lyrics/ksc_script.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QString kscClockText(int seconds)
{
    const int magnitude = seconds < 0 ? -seconds : seconds;
    const int minutes = magnitude / 60 % 60;
    const QString text = u"%1:%2"_s.arg(minutes, 2, 10, QChar(u'0')).arg(magnitude % 60, 2, 10, QChar(u'0'));
    return seconds < 0 ? u'-' + text : text;
}

QString kscSideText(KscSide side)
{
    return side == KscSide::A ? u"A"_s : u"B"_s;
}

} // namespace velumo
