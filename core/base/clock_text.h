#pragma once

#include "core/base/ascii_digits.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace velumo {

// Times as the program writes and reads them: two-digit minutes and seconds, with two-digit
// hours where a clock shows them.

// "mm:ss" of the minutes and seconds given, each at least two digits.
QString clockText(qint64 minutes, qint64 seconds);
// "mm:ss" of whole seconds: the minutes past the hour (whole hours are dropped), 3 725 seconds
// show 02:05; negative counts show 00:00.
QString minutesSecondsText(qint64 seconds);
// "hh:mm:ss" of whole seconds; negative counts show 00:00:00.
QString hoursMinutesSecondsText(qint64 seconds);

// Whole seconds of the "mm:ss" that `text` starts with: two digits of minutes, one character
// that is not read, two digits of seconds (which may be 60 or more). Nothing when a digit is
// missing.
std::optional<int> leadingClockSeconds(QStringView text);
// Whole seconds of a text that is exactly "mm:ss", seconds below 60.
std::optional<int> exactClockSeconds(QStringView text);

} // namespace velumo
