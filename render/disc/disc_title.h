#pragma once

#include <QList>
#include <QString>

namespace velumo {

// The one title of an album's disc: played at once when the disc is inserted, no menu, with a
// chapter at the start and at every fifth photo template, so a remote's "next" skips ahead.
struct DiscTitle
{
    static constexpr int kTemplatesPerChapter = 5;

    QString videoFile;          // the title's MPEG program stream, ready for authoring
    bool ntsc = false;
    QList<qint64> chapterFrames; // album frames (25 a second) where chapters start; the first is 0
};

// Chapter starts for photo templates that began at `templateStarts` (album frames, ascending):
// frame 0, then the start of templates 6, 11, 16 ….
QList<qint64> chapterFrames(const QList<qint64> &templateStarts);

// "h:mm:ss.mmm" for an album frame on the album's clock of 25 frames a second, which the disc
// keeps in NTSC as well (frames are repeated there, never sped up).
QString chapterTime(qint64 albumFrame);

// The authoring instructions: a first-play command that starts title 1, one titleset with the
// title's video (PAL or NTSC, 16:9 without pan-scan) and its chapters.
QString authoringXml(const DiscTitle &title);

} // namespace velumo
