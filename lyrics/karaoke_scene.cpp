#include "lyrics/karaoke_scene.h"

#include "core/base/clock_text.h"

#include <algorithm>

namespace velumo {

qint64 kscTimeMs(const QString &time)
{
    // The parser has checked the whole seconds.
    qint64 ms = qint64(leadingClockSeconds(time).value_or(0)) * 1000;
    // "00:19.171", "00:19.17" and "00:19.1" are 19 171, 19 170 and 19 100 ms.
    if (time.size() > 6 && (time[5] == u'.' || time[5] == u':')) {
        int scale = 100;
        for (qsizetype i = 6; i < time.size() && scale > 0 && isAsciiDigit(time[i]); ++i, scale /= 10)
            ms += (time[i].unicode() - u'0') * scale;
    }
    return ms;
}

KaraokeScene::KaraokeScene(const KscScript &script, const QList<QList<int>> &unitWidths)
{
    for (qsizetype i = 0; i < script.lines.size(); ++i) {
        const KscLine &source = script.lines[i];
        Line line;
        line.start = kscTimeMs(source.start);
        // A line starting in the song's first second is there from the start.
        line.appear = std::max<qint64>(0, qint64(source.appearSecond) * 1000);
        qint64 at = line.start;
        for (qsizetype k = 0; k < source.units.size(); ++k) {
            Unit unit;
            unit.start = at;
            unit.length = std::max(0, source.units[k].ms);
            unit.width = i < unitWidths.size() && k < unitWidths[i].size() ? std::max(0, unitWidths[i][k]) : 0;
            at += unit.length;
            line.width += unit.width;
            line.units.append(unit);
        }
        line.end = at;
        // A line still being sung keeps its side; the next line of that side waits for it,
        // though never past its own start.
        if (i >= 2)
            line.appear = std::min(line.start, std::max(line.appear, m_lines[i - 2].end));
        line.appear = std::min(line.appear, line.start);
        m_hideAll = std::max({m_hideAll, qint64(source.hideSecond) * 1000, line.end});
        m_lines.append(line);
        m_sides.append(source.side);
    }
}

qint64 KaraokeScene::lineStartMs(int line) const
{
    return m_lines.at(line).start;
}

qint64 KaraokeScene::unitStartMs(int line, int unit) const
{
    return m_lines.at(line).units.at(unit).start;
}

KaraokeView KaraokeScene::at(qint64 songMs) const
{
    if (m_lines.isEmpty() || songMs >= m_hideAll)
        return {};
    return {sideAt(KscSide::A, songMs), sideAt(KscSide::B, songMs)};
}

KaraokeSideView KaraokeScene::sideAt(KscSide side, qint64 ms) const
{
    int shown = -1;
    for (int i = 0; i < int(m_lines.size()); ++i) {
        if (m_sides[i] == side && m_lines[i].appear <= ms)
            shown = i;
    }
    if (shown < 0)
        return {};
    const Line &line = m_lines[shown];
    KaraokeSideView view;
    view.line = shown;
    view.wiping = ms >= line.start;
    // When the next line starts, this one is completed at once.
    const bool overtaken = shown + 1 < int(m_lines.size()) && ms >= m_lines[shown + 1].start;
    view.wipedWidth = overtaken ? line.width : wipedWidth(line, ms);
    return view;
}

int KaraokeScene::wipedWidth(const Line &line, qint64 ms) const
{
    int width = 0;
    for (const Unit &unit : line.units) {
        if (ms < unit.start)
            break;
        if (ms >= unit.start + unit.length) {
            width += unit.width; // sung, or without a duration
            continue;
        }
        width += int(qint64(unit.width) * (ms - unit.start) / unit.length);
        break;
    }
    return width;
}

} // namespace velumo
