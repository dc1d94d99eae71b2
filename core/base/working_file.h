#pragma once

#include <QByteArray>
#include <QString>

namespace velumo {

// Writes a file of the program's working tree (thumbnails, fitted photos, scene pictures):
// whole or not at all, as QSaveFile does, but without waiting for the disk. Everything in the
// tree is made again from the user's own files, and the first forced write of a run waited
// for the file system's whole journal (30 ms here) before the album could start.
// Throws Failure naming the file when it cannot be written.
void writeWorkingFile(const QString &path, const QByteArray &bytes);

} // namespace velumo
