/*
 * Measures each unit's advance width in a given font and turns those widths into running wipe
 * positions.
 */
#include "lyrics/ksc_unit_widths.h"

#include <QFontMetrics>

namespace velumo {

QList<int> kscUnitWidths(const KscLine &line, const QFont &font)
{
    const QFontMetrics metrics(font);
    QList<int> widths;
    widths.reserve(line.units.size());
    for (const KscUnit &unit : line.units)
        widths.append(metrics.horizontalAdvance(unit.text));
    return widths;
}

QList<int> kscCumulativeWidths(const QList<int> &widths)
{
    QList<int> sums;
    sums.reserve(widths.size());
    int sum = 0;
    for (int width : widths)
        sums.append(sum += width);
    return sums;
}

} // namespace velumo
