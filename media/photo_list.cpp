#include "media/photo_list.h"

#include "core/project/form1_state.h"
#include "core/project/photo_columns.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QSize photoThumbnailCell(const Form1State &form1)
{
    return QSize(form1.Edit_xiangpian_Width.number(), form1.Edit_xiangpian_Height.number());
}

QStringList photoListRow(const StringTable &photos, int row, const QString &number)
{
    namespace pc = photo_column;
    const bool landscape = photos.cell(row, pc::kOrientation) == u"heng_zhao"_s;
    // The type is shown in lower case; the path as it is, since on this system "A.jpg" and
    // "a.jpg" are different files.
    return {number, photos.cell(row, pc::kName), photos.cell(row, pc::kType).toLower(),
            photos.cell(row, pc::kWidth), photos.cell(row, pc::kHeight),
            landscape ? u"横照片"_s : u"竖照片"_s, u"已绑定"_s, photos.cell(row, pc::kPath)};
}

void rebuildPhotoList(Form1State &form1, const std::function<void()> &keepAlive)
{
    namespace pc = photo_column;
    StringTable &photos = form1.ListView_daoruxiangpian;
    StringTable &list = form1.suiListView_xiangpian_liebiao;
    list.clear();
    for (int row = 0; row < photos.rowCount(); ++row) {
        const QString number = QString::number(row + 1);
        photos.setCell(row, pc::kNumber, number);
        list.appendRow(photoListRow(photos, row, number));
        keepAlive();
    }
}

} // namespace velumo
