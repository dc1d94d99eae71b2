#pragma once

#include <QStringList>

namespace velumo {

// FFmpeg writes its warnings and errors ("[mp3float @ …] Header missing", a muxer's "buffer
// underflow") to the terminal, in English, from any thread. They belong in the conversion
// log: every part of the program that opens FFmpeg calls keepFfmpegMessages() first, and
// whoever keeps a log takes the lines with takeFfmpegMessages().
//
// Installs the handler once (warnings and worse); later calls do nothing.
void keepFfmpegMessages();

// The lines kept since the last call, oldest first, without their line ends. A line that
// repeats the one before is counted, not kept again ("Last message repeated N times"), and at
// most kMaxKeptFfmpegLines wait; older ones are dropped with a line that says how many.
QStringList takeFfmpegMessages();
inline constexpr int kMaxKeptFfmpegLines = 1000;

} // namespace velumo
