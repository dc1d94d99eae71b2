#pragma once

#include <QStringList>
#include <QStringView>

namespace velumo {

// The sung units of a karaoke line's text, scanned from the left: every character is a unit
// of its own, except that "[" opens a group that the next "]" closes into one unit ("我们[Hi]"
// gives 我, 们, Hi).
//
// Units are kept as two lists of positions paired by index, and the k-th unit runs from the
// k-th opening to the k-th closing position: a character adds both, "[" adds an opening and
// "]" a closing. A "]" without its "[" (or a "[" inside a group) therefore puts the lists out
// of step for the rest of the line; the units then come out as those positions give them
// (empty where a closing precedes its opening) rather than as the writer meant. A unit's text
// loses a leading "[".
QStringList kscUnitTexts(QStringView text);

// A unit's length in album frames (25 per second): ms ÷ 40, rounded to the nearest whole
// frame and ties to even (20 ms → 0, 60 ms → 2, 350 ms → 9). Exact: integers only. ms ≥ 0.
int kscFramesOf(int ms);

} // namespace velumo
