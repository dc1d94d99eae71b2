#pragma once

#include <QString>

namespace velumo {

class StringTable;

// What the preview window tells about its photo: 相片名称, 相片类型, 相片尺寸, 横照竖照, 相片序号.
struct PhotoPreviewInfo
{
    QString name;
    QString type;        // the extension in capitals
    QString size;        // width * height
    QString orientation; // "横照相片" or "竖照相片"
    QString number;      // 1-based
};

// The info of row `row` of the imported photo table.
PhotoPreviewInfo photoPreviewInfo(const StringTable &photos, int row);

} // namespace velumo
