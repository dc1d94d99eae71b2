#pragma once

#include "render/output/album_request.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

struct Form1State;

// What a make-album command checks before it goes on. Each stop is a velumo::Failure whose
// message the user sees.

// "没有添加相片文件！" when the album has no photos.
void requirePhotos(const Form1State &form1);

// The lyric type is asked just before rendering when there are songs and karaoke scripts both:
// only then do LRC lyrics and karaoke compete for the picture.
bool asksLyricType(const Form1State &form1);

// "输入的文件名存在, 请更换保存的文件名！" when the folder a picture sequence would go into
// exists already: no earlier sequence is ever mixed with the new one.
void refuseExistingPictureFolder(const QString &folder);

// Makes the folder a picture sequence is written into, with any missing parents, refusing one
// that exists. A folder that cannot be made (a file of that name, no permission) is reported
// instead of waited for. Returns the folders it made, the deepest first.
QStringList createPictureFolder(const QString &folder);

// Stops with the cause in Chinese when the folder the album goes into takes no new file (it
// is missing, read-only, full, not the user's), before anything is asked or rendered. For a
// picture sequence, whose folders the render makes, the nearest folder that exists is asked.
void requireWritableAlbumFolder(const AlbumRequest &request);

// The message for a folder that refused the album's file with the system's `error`.
QString cannotWriteAlbumMessage(const QString &folder, int error);

// "“album.mpg”已存在，要替换它吗？" when the album's file exists already; nothing otherwise
// (a picture sequence never replaces anything).
std::optional<QString> replaceQuestion(const AlbumRequest &request);

} // namespace velumo
