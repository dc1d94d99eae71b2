// Karaoke script bytes in: decoded and parsed into karaoke lines, or refused with a message.
// An accepted script keeps the parser's promises: no more lines and units than the work tables
// hold, sides alternating from A, and every unit's time taken from its duration or zero.
#include "core/base/failure.h"
#include "lyrics/ksc_file.h"
#include "lyrics/ksc_units.h"
#include "tests/fuzz/fuzz_entry.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>

namespace {

void check(bool promise)
{
    if (!promise)
        std::abort();
}

void checkLine(const velumo::KscLine &line, qsizetype index)
{
    check(line.side == (index % 2 == 0 ? velumo::KscSide::A : velumo::KscSide::B));
    check(line.units.size() <= velumo::kMaxKscUnits && line.durationList.size() <= velumo::kMaxKscUnits);
    check(line.appearSecond >= -1 && line.hideSecond >= 1);
    QString joined;
    for (qsizetype k = 0; k < line.units.size(); ++k) {
        const velumo::KscUnit &unit = line.units[k];
        const int ms = k < line.durationList.size() ? line.durationList[k].ms : 0;
        check(unit.ms == ms && ms >= 0 && unit.frames == velumo::kscFramesOf(ms));
        check(unit.frames * 40 - 20 <= ms && ms <= unit.frames * 40 + 20);
        joined += unit.text;
    }
    check(joined == line.processed);
}

void parseAnyScript(std::span<const std::uint8_t> input)
{
    if (qint64(input.size()) > velumo::kMaxKscBytes)
        return; // refused before decoding by the file reader
    const QByteArray bytes(reinterpret_cast<const char *>(input.data()), qsizetype(input.size()));
    try {
        const velumo::KscScript script = velumo::decodeKscScript(bytes, QStringLiteral("fuzz.ksc"));
        check(script.lines.size() <= velumo::kMaxKscLines);
        for (qsizetype n = 0; n < script.lines.size(); ++n)
            checkLine(script.lines[n], n);
    } catch (const velumo::Failure &) {
        // not a usable script: refused with a message
    }
}

} // namespace

VELUMO_FUZZ_ENTRY(ksc_parser, parseAnyScript);
