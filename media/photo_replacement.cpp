#include "media/photo_replacement.h"

#include "assign/instance_paths.h"
#include "assign/photo_fitting.h"
#include "core/base/failure.h"
#include "core/photo/photo_file.h"
#include "core/photo/thumbnail.h"
#include "core/project/photo_columns.h"
#include "core/project/project_model.h"
#include "media/file_journal.h"
#include "media/photo_album_change.h"
#include "media/photo_list.h"
#include "media/photo_renumbering.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

namespace pc = photo_column;

constexpr int kListOrientation = 5;

bool landscape(QSize displayed)
{
    return displayed.width() >= displayed.height();
}

QString orientationMismatch(const Form1State &form1, int row, QSize displayed)
{
    const bool slotTakesLandscape = form1.ListView_daoruxiangpian.cell(row, pc::kOrientation) == u"heng_zhao"_s;
    if (landscape(displayed) == slotTakesLandscape)
        return QString();
    const QString required = landscape(displayed) ? u"竖照片"_s : u"横照片"_s;
    return u"添加的新相片不是%1,请重新添加！"_s.arg(required);
}

// The new file's photo row: its own file columns, the deleted photo's instance, slot and marks.
// It has no thumbnail yet, so no caption.
QStringList newPhotoRow(const StringTable &photos, int row, const QString &path, QSize displayed)
{
    const QFileInfo info(path);
    QStringList cells = photos.row(row);
    cells[pc::kNumber] = QString();
    cells[pc::kPath] = path;
    cells[pc::kName] = info.completeBaseName();
    cells[pc::kType] = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
    cells[pc::kWidth] = QString::number(displayed.width());
    cells[pc::kHeight] = QString::number(displayed.height());
    cells[pc::kOrientation] = landscape(displayed) ? u"heng_zhao"_s : u"shu_zhao"_s;
    return cells;
}

} // namespace

QString replacementSourceToken(ReplacementSource source)
{
    switch (source) {
    case ReplacementSource::DrawnFromAlbum:
        return u"suiji_xuanze_xinxiangpian"_s;
    case ReplacementSource::PickedFromAlbum:
        return u"xuanze_xinxiangpian"_s;
    case ReplacementSource::NewFile:
        break;
    }
    return u"tianjia_xinxiangpian"_s;
}

std::optional<ReplacementSource> replacementSourceFromToken(const QString &token)
{
    for (const ReplacementSource source :
         {ReplacementSource::DrawnFromAlbum, ReplacementSource::PickedFromAlbum, ReplacementSource::NewFile}) {
        if (replacementSourceToken(source) == token)
            return source;
    }
    return std::nullopt;
}

PhotoReplacement pendingReplacement(const ProjectModel &model)
{
    bool numeric = false;
    const int row = model.form10.Edit_delete_ID.text().toInt(&numeric);
    const std::optional<ReplacementSource> source = replacementSourceFromToken(model.form11.Edit_buchong_xuanxiang.text());
    const QString path = model.mainForm.Edit_zhaopian_dizhi.text();
    if (!numeric || !source || path.isEmpty())
        throw Failure(u"没有选择用来补充模板的相片。"_s);
    return {row, *source, path};
}

std::vector<int> replacementCandidates(const Form1State &form1, int row)
{
    const StringTable &list = form1.suiListView_xiangpian_liebiao;
    std::vector<int> candidates;
    if (row < 0 || row >= list.rowCount())
        return candidates;
    const QString orientation = list.cell(row, kListOrientation);
    for (int other = 0; other < list.rowCount(); ++other) {
        if (other != row && list.cell(other, kListOrientation) == orientation)
            candidates.push_back(other);
    }
    return candidates;
}

QString newPhotoProblem(const Form1State &form1, int row, const QString &file)
{
    checkPhotoInAlbum(form1, row);
    try {
        return orientationMismatch(form1, row, PhotoFile::open(file).displayedSize());
    } catch (const PhotoUnusable &unusable) {
        return u"无法读取相片“%1”：%2。"_s.arg(QFileInfo(file).fileName(), unusable.reason());
    }
}

void replacePhoto(Form1State &form1, const ProgramFolder &program, CropModes modes, const PhotoReplacement &replacement)
{
    const int row = replacement.row;
    checkPhotoInAlbum(form1, row);
    StringTable &photos = form1.ListView_daoruxiangpian;
    StringTable &list = form1.suiListView_xiangpian_liebiao;
    const bool newFile = replacement.source == ReplacementSource::NewFile;

    // Everything that can fail on the photo itself happens before anything changes.
    const PhotoFile photo = PhotoFile::open(replacement.photoPath);
    const QSize displayed = photo.displayedSize();
    if (newFile) {
        if (const QString mismatch = orientationMismatch(form1, row, displayed); !mismatch.isEmpty())
            throw Failure(mismatch);
    }
    const QSize slot(photos.cellNumber(row, pc::kSlotWidth), photos.cellNumber(row, pc::kSlotHeight));
    const QByteArray slotPhoto = encodeSlotPhoto(composeFittedPhoto(photo, fitGeometry(displayed, slot, modes)));
    const QByteArray thumbnail =
        newFile ? thumbnailFileBytes(frameThumbnail(photo.render(thumbnailPictureSize(displayed, photoThumbnailCell(form1)))))
                : QByteArray();

    changePhotoAlbum(form1, program, [&](FileJournal &journal) {
        const QString thumbnailExt = form1.Edit_kuozhanming_7.text();
        journal.write(instance_paths::slotPhoto(program, photos.cell(row, pc::kInstance), photos.cell(row, pc::kSlotName),
                                                form1.Edit_kuozhanming_2.text()),
                      slotPhoto);
        const QStringList added = newFile ? newPhotoRow(photos, row, replacement.photoPath, displayed) : QStringList();

        journal.remove(instance_paths::thumbnail(program, photos.caption(row).toInt(), thumbnailExt));
        photos.deleteRow(row);
        list.deleteRow(row);
        if (newFile) {
            photos.appendRow(added);
            list.appendRow(photoListRow(photos, photos.rowCount() - 1, QString()));
        }
        renumberPhotoFiles(form1, program, journal);
        if (newFile)
            journal.write(instance_paths::thumbnail(program, photos.rowCount(), thumbnailExt), thumbnail);
        form1.Edit_xiangpian_down_id.setText(u"wu"_s);
        form1.Edit_xianshikuang_pailie.setText(QString::number(photos.rowCount()));
    });
}

} // namespace velumo
