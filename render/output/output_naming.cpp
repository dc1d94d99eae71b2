/*
 * Turns the output size window's choice and the save dialog's name into the album's names: the
 * dialog's filter, the AlbumRequest's paths and shown name, the zero-padded first picture of a
 * sequence, and the disc image beside a DVD album.
 */
#include "render/output/output_naming.h"

#include "render/output/output_size_selection.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QString SaveFilter::dialogFilter() const
{
    // For example "AVI 格式相册 (*.avi)".
    return description + u" ("_s + pattern + u')';
}

SaveFilter saveFilter(OutputKind kind, const QString &pictureFormat)
{
    switch (kind) {
    case OutputKind::Vcd:
        return {u"VCD 格式相册"_s, u"*.mpg"_s};
    case OutputKind::Svcd:
        return {u"SVCD 格式相册"_s, u"*.mpg"_s};
    case OutputKind::Dvd:
        return {u"DVD 格式相册"_s, u"*.mpg"_s};
    case OutputKind::Avi:
        return {u"AVI 格式相册"_s, u"*.avi"_s};
    case OutputKind::PictureSequence:
        // The picture format is used as given, so the pattern's case follows the format's.
        return {u"生成 "_s + pictureFormat + u" 序列图片"_s, u"*."_s + pictureFormat};
    case OutputKind::Mp4:
        return {u"MP4 格式相册"_s, u"*.mp4"_s};
    }
    return {};
}

namespace {

QString withoutTrailingSeparators(QString path)
{
    // At least one character is kept, so a bare "/" stays a root instead of becoming empty.
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\')))
        path.chop(1);
    return path;
}

} // namespace

AlbumRequest albumRequest(const OutputSizeSelection &selection, const QString &chosenName)
{
    AlbumRequest request;
    request.kind = selection.kind();
    request.width = selection.size().width;
    request.height = selection.size().height;
    request.pictureFormat = selection.pictureFormat();
    request.dvdImage = selection.discImage();

    const QString name = withoutTrailingSeparators(chosenName);
    if (selection.kind() == OutputKind::PictureSequence) {
        // The chosen name is the folder; the shown name is its last component.
        request.videoOut = name + u"/01."_s + selection.pictureFormat();
        request.shownName = QFileInfo(name).fileName();
    } else {
        // VCD, SVCD and DVD all take ".mpg".
        const QString extension = selection.kind() == OutputKind::Avi   ? u".avi"_s
                                : selection.kind() == OutputKind::Mp4 ? u".mp4"_s
                                                                      : u".mpg"_s;
        // A name typed with the kind's extension (in any case) already names the file.
        request.videoOut = name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension;
        // videoOut ends with the extension either way, so chopping its length leaves the name:
        // "Album.MPG" shows as "Album".
        request.shownName = QFileInfo(request.videoOut).fileName().chopped(extension.size());
    }
    // Audio and video go to the same path.
    request.audioOut = request.videoOut;
    return request;
}

QString sequenceFirstPicture(const QString &firstPicture, qint64 pictureCount)
{
    const QFileInfo info(firstPicture);
    const QString number = info.completeBaseName();
    bool isNumber = false;
    const qint64 first = number.toLongLong(&isNumber);
    // A base name that is not a number, or a count of zero or less, leaves the name unchanged.
    if (!isNumber || pictureCount <= 0)
        return firstPicture;
    // The width is the larger of the current digits and the last number's: "01" with 1500 pictures
    // ends at 1500, so 4 digits give "0001"; with 5 pictures it stays "01".
    const qsizetype digits = std::max(number.size(), QString::number(first + pictureCount - 1).size());
    return info.path() + u'/' + u"%1"_s.arg(first, int(digits), 10, QChar(u'0')) + u'.' + info.suffix();
}

QString discImagePathFor(const QString &album)
{
    const QFileInfo info(album);
    // completeBaseName drops only the last suffix: "a.b.mpg" gives "a.b.iso".
    return info.absolutePath() + u'/' + info.completeBaseName() + u".iso"_s;
}

} // namespace velumo
