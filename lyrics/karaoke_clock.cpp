#include "lyrics/karaoke_clock.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QString karaokeTimeText(qint64 ms)
{
    const qint64 clamped = ms < 0 ? 0 : ms;
    const auto two = [](qint64 n) { return u"%1"_s.arg(n, 2, 10, QChar(u'0')); };
    return two(clamped / 3600000) + u':' + two(clamped / 60000 % 60) + u':' + two(clamped / 1000 % 60);
}

} // namespace velumo
