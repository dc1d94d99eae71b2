#pragma once

#include <QString>

namespace velumo {

// The album runs at this clock whatever the TV standard.
inline constexpr int kAlbumFramesPerSecond = 25;
// Half a frame in seconds: a line, or a song, belongs to the frame nearest to its time.
inline constexpr double kHalfAlbumFrame = 0.5 / kAlbumFramesPerSecond;

// A frame count as "mm:ss" at the album clock; whole hours are dropped and negative counts
// show 00:00.
QString frameTimeText(int frames);
// Whole seconds as "mm:ss" the same way: 3 725 seconds show 02:05.
QString minutesSecondsText(qint64 seconds);

} // namespace velumo
