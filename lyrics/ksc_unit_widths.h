#pragma once

#include "lyrics/ksc_script.h"

#include <QFont>
#include <QList>

namespace velumo {

// The width in pixels of each unit of `line` drawn in `font`, in unit order. The font is the
// caller's: the karaoke window measures at its preview size, the renderer at the album's.
QList<int> kscUnitWidths(const KscLine &line, const QFont &font);

// Running sums of `widths`: entry k is where the wipe stands once unit k is sung.
QList<int> kscCumulativeWidths(const QList<int> &widths);

} // namespace velumo
