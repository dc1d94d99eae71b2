#pragma once

#include <QString>

#include <cmath>

namespace velumo {

// The album runs at this clock whatever the TV standard, and so do the previews that show
// what the album will show.
inline constexpr int kAlbumFramesPerSecond = 25;
inline constexpr int kAlbumFrameMs = 1000 / kAlbumFramesPerSecond;
// Half a frame in seconds: a frame stands for the middle of its time on screen.
inline constexpr double kHalfAlbumFrame = 0.5 / kAlbumFramesPerSecond;

// The song clock. Album frame n is on screen from n / 25 s of the album to (n + 1) / 25 s and
// shows the moment in the middle, so whatever is timed (a lyric line, a karaoke unit, a
// caption) comes on the frame nearest to its time, and everything timed alike comes on the
// same frame.

// Seconds of the album at the middle of frame `frame`.
inline double albumSecondsAt(qint64 frame)
{
    return double(frame) / kAlbumFramesPerSecond + kHalfAlbumFrame;
}

// Milliseconds into a song that starts `songStart` seconds into the album, at the middle of
// frame `frame`; negative before the song.
inline qint64 songMsAt(qint64 frame, double songStart)
{
    // Counted in milliseconds, where the middle of a frame is exact. The song's start is a sum
    // of measured lengths: a rounding error far below a microsecond must not move a moment that
    // falls on a whole millisecond to the one before.
    return qint64(std::floor(double(frame) * kAlbumFrameMs + kAlbumFrameMs / 2.0 - songStart * 1000 + 1e-6));
}

// Frames of a song's own clock at a moment `songMs` into it (whole frames that have passed).
inline qint64 songFrameAt(qint64 songMs)
{
    return songMs < 0 ? 0 : songMs / kAlbumFrameMs;
}

// The first frame that shows the moment `albumMs` of the album.
inline qint64 firstFrameShowing(qint64 albumMs)
{
    // The least n with n * 40 + 20 >= albumMs.
    const qint64 numerator = albumMs - kAlbumFrameMs / 2;
    if (numerator <= 0)
        return 0;
    return (numerator + kAlbumFrameMs - 1) / kAlbumFrameMs;
}

// A frame count as "mm:ss" at the album clock: whole seconds, hours dropped, negative counts
// show 00:00.
QString frameTimeText(qint64 frames);

} // namespace velumo
