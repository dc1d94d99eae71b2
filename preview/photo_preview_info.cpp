/*
 * Turns one row of the imported photo table into the strings the preview window shows.
 */
#include "preview/photo_preview_info.h"

#include "core/project/photo_columns.h"
#include "core/tables/string_table.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

PhotoPreviewInfo photoPreviewInfo(const StringTable &photos, int row)
{
    namespace pc = photo_column;
    PhotoPreviewInfo info;
    info.name = photos.cell(row, pc::kName);
    info.type = photos.cell(row, pc::kType).toUpper();
    info.size = photos.cell(row, pc::kWidth) + u'*' + photos.cell(row, pc::kHeight);
    const QString orientation = photos.cell(row, pc::kOrientation);
    // Any orientation code other than the two known ones gives an empty text.
    info.orientation = orientation == u"heng_zhao"_s ? u"横照相片"_s : orientation == u"shu_zhao"_s ? u"竖照相片"_s : QString();
    // Row 0 shows as number 1.
    info.number = QString::number(row + 1);
    return info;
}

} // namespace velumo
