/*
 * Collects the time-tagged rows of a parser result table into a time-sorted list. It answers which
 * line is showing at a song position by two binary searches over that list.
 */
#include "media/lrc_timeline.h"

#include "core/tables/string_table.h"
#include "media/lrc_time.h"

#include <algorithm>

namespace velumo {

LrcTimeline LrcTimeline::fromResultTable(const StringTable &result)
{
    LrcTimeline timeline;
    for (int row = 0; row < result.rowCount(); ++row) {
        if (const std::optional<qint64> ms = lrcTagTime(result.caption(row)))
            timeline.m_lines.push_back({*ms, result.cell(row, 1)});
    }
    // The sort is stable, so rows sharing a time keep their table order; lineAt relies on this to
    // return the earliest of them.
    std::stable_sort(timeline.m_lines.begin(), timeline.m_lines.end(),
                     [](const Line &a, const Line &b) { return a.ms < b.ms; });
    return timeline;
}

std::optional<QString> LrcTimeline::lineAt(qint64 positionMs) const
{
    // upper_bound finds the first line later than the position, so the line before it is the
    // latest one already due.
    auto after = std::upper_bound(m_lines.begin(), m_lines.end(), positionMs,
                                  [](qint64 ms, const Line &line) { return ms < line.ms; });
    if (after == m_lines.begin())
        return std::nullopt;
    const qint64 due = std::prev(after)->ms;
    // This steps back to the first line with that same time. For times 0, 5000, 5000, 9000 and
    // position 6000, after points at 9000, due is 5000, and first is index 1.
    const auto first = std::lower_bound(m_lines.begin(), after, due,
                                        [](const Line &line, qint64 ms) { return line.ms < ms; });
    return first->text;
}

} // namespace velumo
