#pragma once

#include <QString>

namespace velumo {

// The karaoke window's time boxes: HH:MM:SS of a song position in milliseconds, two digits
// each ("00:03:07").
QString karaokeTimeText(qint64 ms);

inline const QString kKaraokeTimeZero = QStringLiteral("00:00:00");

} // namespace velumo
