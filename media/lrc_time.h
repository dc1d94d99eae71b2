#pragma once

#include <QStringView>

#include <optional>

namespace velumo {

// The time of an LRC time tag in milliseconds: minutes (one to three digits), ":", two-digit
// seconds below 60, and an optional fraction after "." or ":" of one to three digits
// ("01:02.5", "01:02.50" and "01:02.500" are all 62 500 ms). Anything else, metadata tags such
// as "ti:月亮" among them, is not a time.
std::optional<qint64> lrcTagTime(QStringView tag);

} // namespace velumo
