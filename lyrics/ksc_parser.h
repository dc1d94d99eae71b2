#pragma once

#include "lyrics/ksc_script.h"

#include <QStringList>

namespace velumo {

// karaoke.add lines longer than this are refused: a sung line with its durations is a few
// hundred characters.
inline constexpr qsizetype kMaxKscLineLength = 4096;

// Parses the lines of a karaoke script. Only lines whose first eleven characters are exactly
// "karaoke.add" count; every other line (script commands such as karaoke.rows := 2;, comments,
// blank lines) is kept in rawLines and has no other effect. The first four quoted fields of a
// karaoke.add line are its start time, end time, text and durations; further fields are
// ignored. Lines alternate A, B, A … in the order of the karaoke.add lines.
//
// A time's characters 1–2 are its minutes and 4–5 its seconds. Durations are whole
// milliseconds separated by ","; unit k takes duration k, units without one take 0 ms, and
// durations beyond the last unit are kept in durationList. The units' texts joined make the
// processed line; it is not converted between simplified and traditional Chinese here.
//
// Throws velumo::Failure naming `fileName` and the line for: a karaoke.add line with fewer
// than four fields or longer than kMaxKscLineLength, a start or end time whose minutes or
// seconds are not digits, a duration that is not a number of milliseconds, more than
// kMaxKscLines karaoke.add lines, or more than kMaxKscUnits units or durations in a line.
KscScript parseKscLines(const QStringList &lines, const QString &fileName);

} // namespace velumo
