#pragma once

#include "core/workspace/program_folder.h"

#include <QString>
#include <QStringList>

namespace velumo {

struct Form1State;

// The preview's own copy of one template instance, laid out like the working tree so that a
// movie loading its pictures by relative path finds the copies.
struct PhotoPreviewFiles
{
    QString instanceMovie;
    QString closingMovie; // empty when the library's closing movie is missing
    QString scenePicture; // the picture every template movie opens on
    QStringList slotPhotos;
};

namespace photo_preview_paths {
// The preview tree, "smxcwjj\wj_yl_xg_1\wj_yl_xg_1\wj_yl_xg_1\".
QString root(const ProgramFolder &program);
} // namespace photo_preview_paths

// Clears the preview tree and copies into it the movie of the template instance of photo row
// `row`, every slot photo of that instance and the closing movie. Throws velumo::Failure naming
// the file when the instance's movie or one of its slot photos is missing or cannot be copied.
PhotoPreviewFiles preparePhotoPreviewTree(const ProgramFolder &program, const Form1State &form1, int row);

// Removes the preview tree (the window's "返回").
void removePhotoPreviewTree(const ProgramFolder &program);

} // namespace velumo
