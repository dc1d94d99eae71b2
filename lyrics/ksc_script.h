#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velumo {

// A karaoke script holds at most this many karaoke.add lines and this many units (and
// durations) per line. These bound the work of a script made to be slow or large, not songs:
// an hour of singing at a line every two seconds is 1 800 lines, and a line of 1 000 units
// is longer than any sung line. A script beyond them is refused rather than cut short.
inline constexpr int kMaxKscLines = 2000;
inline constexpr int kMaxKscUnits = 1000;

// One comma-separated piece of a line's durations.
struct KscDuration
{
    QString written; // as it stands in the script
    int ms = 0;
    int frames = 0; // at 25 frames per second, see kscFramesOf
};

// One sung unit: a character, or the text of a "[...]" group without its brackets.
struct KscUnit
{
    QString text;
    int ms = 0;     // 0 when the line has fewer durations than units
    int frames = 0;
};

enum class KscSide
{
    A, // karaoke.add lines 1, 3, 5 …: the upper line, at the left
    B, // lines 2, 4, 6 …: the lower line, at the right
};

// One karaoke.add line with everything the karaoke window and the renderer read of it.
struct KscLine
{
    int fileLine = 0; // 1-based line of the script file, for messages

    // The four quoted fields as written.
    QString start;     // "00:19.171"
    QString end;       // "00:22.525"
    QString text;      // "我们[Hi]"
    QString durations; // "350,430,800"

    // Whole seconds of the song clock: the line is shown a second before its start second and
    // taken away a second after its end second (only the last line's hide time is ever used).
    // appearSecond is -1 for a line that starts within the first second: no clock shows it.
    // kscClockText gives their texts.
    int appearSecond = 0;
    int hideSecond = 0;
    QString wipeStart; // its wipe starts when the clock shows the start time's first five characters

    KscSide side = KscSide::A;
    QList<KscDuration> durationList; // every piece, including those beyond the last unit
    QList<KscUnit> units;
    QString processed; // the unit texts joined, brackets gone: "我们Hi"
};

struct KscScript
{
    QString fileName;
    QStringList rawLines; // every line of the file
    QList<KscLine> lines; // the karaoke.add lines in file order
};

// The clock text of a whole-second count as the karaoke clock shows it: "MM:SS", hours
// dropped. A negative count, which no clock shows, is written with a leading "-" ("-00:01").
QString kscClockText(int seconds);

QString kscSideText(KscSide side); // "A" or "B"

} // namespace velumo
