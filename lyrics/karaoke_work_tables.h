#pragma once

#include "lyrics/ksc_script.h"

namespace velumo {

struct Form46State;

// Fills the karaoke window's work tables from a parsed script: the raw lines, the line table
// with its appear, hide and wipe-start times, side and processed line, and the two time
// lists. What the preview draws comes from the script itself (KaraokeDisplay), not from here.
void fillPreviewTables(Form46State &state, const KscScript &script);

// Empties the line table, the raw lines and the time lists: no script is selected.
void clearPreviewTables(Form46State &state);

} // namespace velumo
