#pragma once

#include "lyrics/ksc_script.h"

#include <QByteArray>
#include <QString>

namespace velumo {

// Karaoke scripts larger than this are refused: a script is a few kilobytes, an hour of
// singing some hundred.
inline constexpr qint64 kMaxKscBytes = 1024 * 1024;

// Decodes and parses the bytes of a karaoke script: UTF-8 with or without a byte-order mark,
// UTF-16 with one, or GB18030, detected as for LRC lyrics (see decodeLyricText). Throws
// velumo::Failure naming `fileName` for data that is not text and for every refusal of
// parseKscLines.
KscScript decodeKscScript(const QByteArray &bytes, const QString &fileName);

// Reads, decodes and parses a karaoke script file. Throws velumo::Failure for a missing or
// unreadable file, one over kMaxKscBytes, and as decodeKscScript does.
KscScript readKscFile(const QString &path);

} // namespace velumo
