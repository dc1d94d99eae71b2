/*
 * Lists a KSC script's lines as readKscFile reads them. Each script line becomes one tab-separated
 * row. Its units are written as text:frames and joined by spaces into the last cell. Every cell
 * goes through dumpCell, as the table dump writes cells, before the cells are joined.
 */
#include "app/cli/ksc_listing.h"

#include "app/cli/table_dump.h"
#include "lyrics/ksc_file.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {

QStringList kscListing(const QString &path)
{
    const KscScript script = readKscFile(path);
    QStringList listing;
    for (const KscLine &line : script.lines) {
        QStringList units;
        for (const KscUnit &unit : line.units)
            units << unit.text + u':' + QString::number(unit.frames);
        // This order is the column order the --help description gives for the ksc listing.
        // Reordering it changes the listing's format.
        const QStringList cells{line.start,
                                line.end,
                                line.text,
                                kscClockText(line.appearSecond),
                                kscClockText(line.hideSecond),
                                line.wipeStart,
                                kscSideText(line.side),
                                line.processed,
                                units.join(u' ')};
        QStringList dumped;
        for (const QString &cell : cells)
            dumped << dumpCell(cell);
        listing << dumped.join(u'\t');
    }
    return listing;
}

} // namespace velumo::cli
