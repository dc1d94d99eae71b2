#pragma once

#include "lyrics/ksc_script.h"

#include <QList>
#include <QString>

#include <optional>

namespace velumo {

// One side of the karaoke at a moment: the line it shows and how far its wipe has gone.
struct KaraokeSideView
{
    int line = -1;      // index into the script's lines; -1 when the side shows nothing
    int wipedWidth = 0; // pixels of the line, from its left, drawn in the wipe colour
    bool wiping = false; // the wipe copy is on (the line's singing has begun)

    bool shown() const { return line >= 0; }
    friend bool operator==(const KaraokeSideView &, const KaraokeSideView &) = default;
};

// What the karaoke shows at one moment of its song: the upper line (A) and the lower (B).
struct KaraokeView
{
    KaraokeSideView a;
    KaraokeSideView b;

    friend bool operator==(const KaraokeView &, const KaraokeView &) = default;
};

// The karaoke of one song as a function of the song's clock, in milliseconds from the song's
// first sample. The karaoke window's preview asks it with the player's position and the album
// renderer with each frame's time on the sound track, so both show the same thing at the same
// moment of the song, and any moment can be asked in any order.
//
// The rules: a line appears on its side a second before its start second (lines starting in
// the song's first second are there from the start) and stays until the next line of its side
// takes its place; a line still being sung keeps its place until its wipe is done. Its wipe
// starts at the start time to the millisecond and covers each unit over the unit's own
// duration, so every unit is coloured while it is sung; a unit without duration is covered at
// once. When a line starts, the line before it is completed at once. Once the clock reaches
// the last line's hide time, both sides are empty for the rest of the song.
class KaraokeScene
{
public:
    KaraokeScene() = default;
    // `unitWidths[i]` holds the widths of the units of script line i in the font they are
    // drawn with (kscUnitWidths); missing lines or units count 0 pixels.
    KaraokeScene(const KscScript &script, const QList<QList<int>> &unitWidths);

    KaraokeView at(qint64 songMs) const;

    // Time in the song at which line i starts its wipe, and at which unit k of it starts.
    qint64 lineStartMs(int line) const;
    qint64 unitStartMs(int line, int unit) const;

    bool isEmpty() const { return m_lines.isEmpty(); }

private:
    struct Unit
    {
        qint64 start = 0;
        qint64 length = 0;
        int width = 0;
    };
    struct Line
    {
        qint64 appear = 0;
        qint64 start = 0;
        qint64 end = 0; // when its last unit is sung
        QList<Unit> units;
        int width = 0;
    };

    KaraokeSideView sideAt(KscSide side, qint64 ms) const;
    int wipedWidth(const Line &line, qint64 ms) const;

    QList<Line> m_lines;
    QList<KscSide> m_sides;
    qint64 m_hideAll = 0;
};

// A karaoke time text in milliseconds: "00:19.171" is 19 171. Minutes are characters 1–2 and
// seconds 4–5, as the parser reads them; a fraction after them is optional.
qint64 kscTimeMs(const QString &time);

} // namespace velumo
