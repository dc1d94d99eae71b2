/*
 * Checks that a make-album command runs before rendering. Each refusal throws a Failure carrying
 * the message the user sees; the write probe also passes the system's error text.
 * createPictureFolder starts with refuseExistingPictureFolder, so the existing-folder check holds
 * again at the moment the folder is made.
 */
#include "render/output/album_preconditions.h"

#include "core/base/failure.h"
#include "core/base/system_cause.h"
#include "core/project/form1_state.h"
#include "render/output/output_naming.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void requirePhotos(const Form1State &form1)
{
    if (form1.ListView_daoruxiangpian.rowCount() == 0)
        throw Failure(u"没有添加相片文件！"_s);
}

bool asksLyricType(const Form1State &form1)
{
    // Both the music list and the karaoke script list must have rows.
    return form1.ListView_daoru_yinyue.rowCount() > 0 && form1.suiListView_ksc.rowCount() > 0;
}

void refuseExistingPictureFolder(const QString &folder)
{
    // Only an existing directory is refused here; a plain file of that name passes and then fails
    // in mkpath.
    if (QFileInfo(folder).isDir())
        throw Failure(u"输入的文件名存在, 请更换保存的文件名！"_s);
}

QStringList createPictureFolder(const QString &folder)
{
    refuseExistingPictureFolder(folder);
    QStringList missing;
    // Walks up from the cleaned absolute path, listing each level that does not exist, and stops
    // at the first that does or at the root: for /a/b/c with only /a existing it lists /a/b/c,
    // then /a/b.
    for (QFileInfo at(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())); !at.exists() && !at.isRoot();
         at = QFileInfo(at.absolutePath()))
        missing.append(at.absoluteFilePath());
    // isDir is checked after mkpath as well, so a folder that did not really appear is still
    // reported.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        throw Failure(u"无法创建保存序列图片的文件夹：%1\n请更换保存的位置或文件名！"_s.arg(QDir::toNativeSeparators(folder)));
    return missing;
}

QString cannotWriteAlbumMessage(const QString &folder, int error)
{
    return u"相册没有制作完成：无法在文件夹“%1”中写入相册（%2）。"_s.arg(QDir::toNativeSeparators(folder),
                                                                      systemCauseText(error));
}

void requireWritableAlbumFolder(const AlbumRequest &request)
{
    QString folder = QFileInfo(request.videoOut).absolutePath();
    if (request.kind == OutputKind::PictureSequence) {
        // A sequence's folder may not exist yet, so the probe goes to the nearest folder above it
        // that does.
        while (!QFileInfo(folder).isDir() && !QFileInfo(folder).isRoot())
            folder = QFileInfo(folder).absolutePath();
    }
    // A hidden file made and removed at once, as the render's own file will be made.
    QTemporaryFile probe(folder + u"/.velumo-probe-XXXXXX"_s);
    if (probe.open())
        return;
    // errno is read straight after the failed open, before other calls can change it.
    const int error = errno;
    // A sequence names the folder that was probed; other kinds name the album's own folder.
    const QString shownFolder = request.kind == OutputKind::PictureSequence ? folder : QFileInfo(request.videoOut).absolutePath();
    throw Failure(cannotWriteAlbumMessage(shownFolder, error), systemErrorText(error));
}

std::optional<QString> replaceQuestion(const AlbumRequest &request)
{
    // A picture sequence never asks, since its folder has already been refused if it exists.
    if (request.kind == OutputKind::PictureSequence)
        return std::nullopt;
    QStringList existing;
    if (QFileInfo::exists(request.videoOut))
        existing << u"“%1”"_s.arg(QFileInfo(request.videoOut).fileName());
    const QString image = discImagePathFor(request.videoOut);
    // The disc image counts only when one is asked for and it exists.
    if (request.dvdImage && QFileInfo::exists(image))
        existing << u"“%1”"_s.arg(QFileInfo(image).fileName());
    if (existing.isEmpty())
        return std::nullopt;
    // Two existing names are joined and asked about together with the plural question; one name
    // gets the singular one.
    return existing.join(u"和"_s) + (existing.size() > 1 ? u"已存在，要替换它们吗？"_s : u"已存在，要替换它吗？"_s);
}

} // namespace velumo
