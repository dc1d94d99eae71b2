#pragma once

#include "lyrics/ksc_script.h"

#include <QList>

#include <array>
#include <functional>

namespace velumo {

class StringTable;
struct Form46State;

// The unit grids of one set of karaoke work tables, KSC_3 to KSC_7.
using KaraokeGrids = std::array<StringTable *, 5>;

KaraokeGrids karaokeGridsOf(Form46State &state);

// A grid has this many rows ("1" … "100") of this many cells, every cell "0" to begin with:
// cell [r][i] belongs to script line i, row 0 holding a count and row k unit k.
inline constexpr int kKaraokeGridRows = 100;

// Makes the grids afresh, each 100 rows of "0". `step` runs once per grid column and once per
// grid row made across the set (the karaoke window's first opening shows it as progress):
// 200 steps a set.
void createKaraokeGrids(const KaraokeGrids &grids, const std::function<void()> &step = {});

// The preview measures the wipe in milliseconds of the song: its steps are ticks of a
// millisecond clock, so a unit's steps are its duration in milliseconds.
inline constexpr int kKaraokePreviewTicksPerSecond = 1000;

// Fills the karaoke window's work tables from a parsed script: the raw lines, the line table
// with its appear, hide and wipe-start times, side and processed line, the two time lists,
// and the grids as the preview reads them (KSC_3 frames, KSC_4 texts, KSC_5 cumulative widths,
// KSC_6 milliseconds, KSC_7 ticks). `unitWidths[i]` holds the widths of line i's units in
// the preview font. Grids that do not exist yet are made first; every cell is "0" before
// the script's values go in.
void fillPreviewTables(Form46State &state, const KscScript &script, const QList<QList<int>> &unitWidths);

// Empties the line table, the raw lines and the time lists and sets every grid cell to "0":
// no script is selected.
void clearPreviewTables(Form46State &state);

} // namespace velumo
