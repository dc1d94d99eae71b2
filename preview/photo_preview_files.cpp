/*
 * Builds a separate copy of one photo's template instance under the program's preview folder. The
 * folder is wiped, recreated and filled with the instance movie, one picture per slot, and the
 * closing movie when the library has one. The returned paths are what the photo preview plays and
 * writes; removePhotoPreviewTree deletes the same tree.
 */
#include "preview/photo_preview_files.h"

#include "assign/instance_paths.h"
#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "core/project/photo_columns.h"
#include "core/workspace/folder_guarantee.h"
#include "core/workspace/tree_removal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// A missing source is reported apart from a failed copy, and the target is removed first because
// QFile::copy does not overwrite an existing file.
void copyInto(const QString &from, const QString &to)
{
    if (!QFileInfo(from).isFile())
        throw Failure(u"找不到相片使用的模板文件：%1"_s.arg(QDir::toNativeSeparators(from)));
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw Failure(u"无法复制模板文件：%1"_s.arg(QDir::toNativeSeparators(from)));
}

} // namespace

QString photo_preview_paths::root(const ProgramFolder &program)
{
    return program.resolve(u"smxcwjj\\wj_yl_xg_1\\wj_yl_xg_1\\wj_yl_xg_1\\"_s);
}

PhotoPreviewFiles preparePhotoPreviewTree(const ProgramFolder &program, const Form1State &form1, int row)
{
    const StringTable &photos = form1.ListView_daoruxiangpian;
    // A row out of range, such as -1 for no selection, is refused before any file is touched.
    if (row < 0 || row >= photos.rowCount())
        throw Failure(u"没有选中相片文件！"_s);
    const QString n = photos.cell(row, photo_column::kInstance);
    bool countRead = false;
    const int slotCount = photos.cell(row, photo_column::kTemplatePhotos).toInt(&countRead);
    // An empty instance name, or a slot count such as "0" or "abc", counts as no template
    // assigned.
    if (n.isEmpty() || !countRead || slotCount < 1)
        throw Failure(u"相片“%1”还没有分配模板，不能预览效果！"_s.arg(photos.cell(row, photo_column::kName)));

    const QString movieExtension = form1.Edit_kuozhanming_1.text();
    const QString photoExtension = form1.Edit_kuozhanming_2.text();
    const QString root = photo_preview_paths::root(program);
    // With n = "7", the instance folder is root + "tp_wjj/wj_yl_xg7/".
    const QString instanceFolder = root + u"tp_wjj/wj_yl_xg"_s + n + u'/';
    const QString closingFolder = root + u"tp_wjj/wj_yl_xg_zuihou/"_s;

    // Removing the whole tree first keeps files of a previously previewed photo from lingering.
    removeTree(root);
    for (const QString &folder : QStringList{root, root + u"pic/"_s, root + u"tp_wjj/"_s, closingFolder, instanceFolder})
        ensureFolder(folder);

    PhotoPreviewFiles files;
    // Only the path is set here; the photo preview writes the picture later.
    files.scenePicture = root + u"pic/picture_0"_s + photoExtension;
    files.instanceMovie = instanceFolder + u"wj_yl_xg_"_s + n + movieExtension;
    copyInto(instance_paths::movie(program, n, movieExtension), files.instanceMovie);
    // Slots are numbered from 1: a count of 3 copies picture_1 to picture_3, each with the photo
    // extension.
    for (int slot = 1; slot <= slotCount; ++slot) {
        const QString name = u"picture_"_s + QString::number(slot);
        files.slotPhotos << instanceFolder + name + photoExtension;
        copyInto(instance_paths::slotPhoto(program, n, name, photoExtension), files.slotPhotos.last());
    }
    // The closing movie only follows; without it the preview ends with the instance.
    const QString closing = closingFolder + u"wj_yl_xg_zuihou"_s + movieExtension;
    // A failed copy is not an error; closingMovie then stays empty.
    if (QFile::copy(instance_paths::closingMovie(program, movieExtension), closing))
        files.closingMovie = closing;
    return files;
}

void removePhotoPreviewTree(const ProgramFolder &program)
{
    removeTree(photo_preview_paths::root(program));
}

} // namespace velumo
