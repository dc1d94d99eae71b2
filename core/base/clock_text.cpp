/*
 * Formats second counts as zero-padded "mm:ss" or "hh:mm:ss" and parses "mm:ss" back into seconds.
 * Negative counts are clamped to zero before formatting, and parsing checks only the digit
 * positions unless the exact form is asked for.
 */
#include "core/base/clock_text.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QString twoDigits(qint64 n)
{
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

} // namespace

QString clockText(qint64 minutes, qint64 seconds)
{
    return twoDigits(minutes) + u':' + twoDigits(seconds);
}

QString minutesSecondsText(qint64 seconds)
{
    const qint64 whole = seconds < 0 ? 0 : seconds;
    return clockText(whole / 60 % 60, whole % 60);
}

QString hoursMinutesSecondsText(qint64 seconds)
{
    const qint64 whole = seconds < 0 ? 0 : seconds;
    // For 3 725 seconds, the hours 01 and the minutes-past-the-hour text 02:05 give 01:02:05.
    // Hours are not capped, so 100 hours show as 100.
    return twoDigits(whole / 3600) + u':' + minutesSecondsText(whole);
}

std::optional<int> leadingClockSeconds(QStringView text)
{
    if (text.size() < 5)
        return std::nullopt;
    for (qsizetype i : {0, 1, 3, 4}) {
        if (!isAsciiDigit(text[i]))
            return std::nullopt;
    }
    const auto digit = [&](qsizetype i) { return text[i].unicode() - u'0'; };
    // For "01:30" this gives (0·10 + 1)·60 + 3·10 + 0 = 90.
    return (digit(0) * 10 + digit(1)) * 60 + digit(3) * 10 + digit(4);
}

std::optional<int> exactClockSeconds(QStringView text)
{
    // The seconds' tens digit is compared before any digit check, and a non-digit at or below '5'
    // still fails in leadingClockSeconds.
    if (text.size() != 5 || text[2] != u':' || text[3] > u'5')
        return std::nullopt;
    return leadingClockSeconds(text);
}

} // namespace velumo
