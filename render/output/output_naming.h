#pragma once

#include "render/output/album_request.h"

#include <QString>

namespace velumo {

class OutputSizeSelection;

// The save dialog's one filter for a kind.
struct SaveFilter
{
    QString description; // "DVD 格式相册", "生成 JPG 序列图片", ...
    QString pattern;     // "*.mpg", "*.avi", "*.JPG", ...

    // The filter as a file dialog takes it: description (pattern).
    QString dialogFilter() const;
};

SaveFilter saveFilter(OutputKind kind, const QString &pictureFormat);

// The album the render window makes from the chosen size and the name chosen in the save
// dialog. The kind's extension is appended unless the name ends with it already, so "album"
// and "album.mpg" both give album.mpg; the shown name is the file's name without it. For a
// picture sequence the name is the folder and the first picture is "01." + format inside it.
AlbumRequest albumRequest(const OutputSizeSelection &selection, const QString &chosenName);

// The first picture of a sequence of `pictureCount` pictures, its number widened with zeros
// so that the last picture's number fits in as many digits: "01.BMP" of 1500 pictures is
// "0001.BMP". Every name then has the same length and file managers list them in order.
QString sequenceFirstPicture(const QString &firstPicture, qint64 pictureCount);

// The DVD disc image written beside `album`: its path with ".iso" for the extension.
QString discImagePathFor(const QString &album);

} // namespace velumo
