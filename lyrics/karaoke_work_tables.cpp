#include "lyrics/karaoke_work_tables.h"

#include "app/project/form46_state.h"
#include "app/tables/string_table.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QStringList zeroRow(int number)
{
    QStringList row(kKaraokeGridRows + 1, u"0"_s);
    row[0] = QString::number(number);
    return row;
}

void zeroGrids(const KaraokeGrids &grids)
{
    for (StringTable *grid : grids) {
        if (grid->rowCount() != kKaraokeGridRows) {
            grid->clear();
            for (int r = 1; r <= kKaraokeGridRows; ++r)
                grid->appendRow(zeroRow(r));
            continue;
        }
        for (int r = 0; r < kKaraokeGridRows; ++r) {
            for (int c = 1; c <= kKaraokeGridRows; ++c)
                grid->setCell(r, c, u"0"_s);
        }
    }
}

// Line i's cells are column i + 1 of the grid.
void put(StringTable &grid, int row, int line, int value)
{
    grid.setCell(row, line + 1, QString::number(value));
}

void put(StringTable &grid, int row, int line, const QString &text)
{
    grid.setCell(row, line + 1, text);
}

} // namespace

KaraokeGrids karaokeGridsOf(Form46State &state)
{
    return {&state.suiListView_KSC_3, &state.suiListView_KSC_4, &state.suiListView_KSC_5, &state.suiListView_KSC_6,
            &state.suiListView_KSC_7};
}

void createKaraokeGrids(const KaraokeGrids &grids, const std::function<void()> &step)
{
    for (StringTable *grid : grids)
        grid->clear();
    // The grids' columns are fixed by their captions; the steps stand for adding them.
    for (int c = 1; c <= kKaraokeGridRows; ++c) {
        if (step)
            step();
    }
    for (int r = 1; r <= kKaraokeGridRows; ++r) {
        for (StringTable *grid : grids)
            grid->appendRow(zeroRow(r));
        if (step)
            step();
    }
}

void clearPreviewTables(Form46State &state)
{
    state.suiListView_KSC_1.clear();
    state.suiListView_KSC_2.clear();
    state.suiListView_chuxianshijian.clear();
    state.suiListView_yinqushijian.clear();
    zeroGrids(karaokeGridsOf(state));
}

void fillPreviewTables(Form46State &state, const KscScript &script, const QList<QList<int>> &unitWidths)
{
    clearPreviewTables(state);

    for (qsizetype i = 0; i < script.rawLines.size(); ++i)
        state.suiListView_KSC_1.appendRow({QString::number(i + 1), script.rawLines[i]});

    StringTable &frames = state.suiListView_KSC_3;
    StringTable &texts = state.suiListView_KSC_4;
    StringTable &widths = state.suiListView_KSC_5;
    StringTable &durations = state.suiListView_KSC_6;
    StringTable &ticks = state.suiListView_KSC_7;
    for (int n = 0; n < int(script.lines.size()); ++n) {
        const KscLine &line = script.lines[n];
        const QString appear = kscClockText(line.appearSecond);
        const QString hide = kscClockText(line.hideSecond);
        state.suiListView_KSC_2.appendRow({line.start, line.end, line.text, line.durations, appear, hide,
                                           line.wipeStart, kscSideText(line.side), line.processed, u"0"_s,
                                           u"0"_s, u"0"_s});
        state.suiListView_chuxianshijian.appendRow({appear});
        state.suiListView_yinqushijian.appendRow({hide});

        const int durationCount = int(line.durationList.size());
        put(frames, 0, n, durationCount);
        put(durations, 0, n, durationCount);
        for (int k = 1; k <= durationCount; ++k) {
            put(frames, k, n, line.durationList[k - 1].frames);
            put(durations, k, n, line.durationList[k - 1].written);
        }

        const int unitCount = int(line.units.size());
        const QList<int> lineWidths = unitWidths.value(n);
        put(texts, 0, n, unitCount);
        put(widths, 0, n, unitCount);
        put(ticks, 0, n, unitCount);
        int wiped = 0;
        for (int k = 1; k <= unitCount; ++k) {
            const KscUnit &unit = line.units[k - 1];
            wiped += lineWidths.value(k - 1);
            put(texts, k, n, unit.text);
            put(widths, k, n, wiped);
            put(ticks, k, n, int(qint64(unit.ms) * kKaraokePreviewTicksPerSecond / 1000));
        }
    }
}

} // namespace velumo
