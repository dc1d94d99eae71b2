/*
 * Turns an LRC time tag into milliseconds. digits reads a bounded run of ASCII digits and moves a
 * shared index past them. lrcTagTime calls it for the minutes, the seconds and the fraction in
 * turn, checking the separator between each, and refuses any text left over.
 */
#include "media/lrc_time.h"

#include "core/base/ascii_digits.h"

namespace velumo {

namespace {

// Reads a run of ASCII digits of `minDigits` to `maxDigits` at `at`, moving past it.
std::optional<int> digits(QStringView text, qsizetype &at, int minDigits, int maxDigits)
{
    int value = 0;
    int count = 0;
    // The loop stops at maxDigits even if more digits follow. The caller then meets a digit where
    // it expects a separator or the end of the tag. For example, "01:023" reads seconds "02", then
    // finds '3' and refuses.
    while (at < text.size() && count < maxDigits && isAsciiDigit(text[at])) {
        value = value * 10 + (text[at].unicode() - u'0');
        ++at;
        ++count;
    }
    if (count < minDigits)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<qint64> lrcTagTime(QStringView tag)
{
    qsizetype at = 0;
    const std::optional<int> minutes = digits(tag, at, 1, 3);
    if (!minutes || at >= tag.size() || tag[at] != u':')
        return std::nullopt;
    ++at;
    const qsizetype secondsStart = at;
    const std::optional<int> seconds = digits(tag, at, 2, 2);
    if (!seconds || at - secondsStart != 2 || *seconds > 59)
        return std::nullopt;
    // Minutes have at most three digits, so the largest value is (999 × 60 + 59) × 1000 ms,
    // computed in qint64.
    qint64 ms = (qint64(*minutes) * 60 + *seconds) * 1000;
    if (at == tag.size())
        return ms;
    if (tag[at] != u'.' && tag[at] != u':')
        return std::nullopt;
    ++at;
    const qsizetype fractionStart = at;
    const std::optional<int> fraction = digits(tag, at, 1, 3);
    if (!fraction || at != tag.size())
        return std::nullopt;
    // The scale is indexed by how many fraction digits were read, which is one to three, so index
    // 0 is never used. "5" gives 5 × 100, "50" gives 50 × 10 and "500" gives 500 × 1, all 500 ms.
    static constexpr int kScale[] = {0, 100, 10, 1};
    return ms + qint64(*fraction) * kScale[at - fractionStart];
}

} // namespace velumo
