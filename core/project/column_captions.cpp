/*
 * Spells out each table shape's captions, building a fresh QStringList on every call so a caller
 * may change its copy freely. A caption's index is its column number. Some shapes derive from
 * others: the batch shape cuts photo(), the class shape cuts and extends the catalogue, and the
 * candidate shape edits the class shape. Reordering a base list therefore shifts the columns of
 * every shape built from it.
 */
#include "core/project/column_captions.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo::captions {

QStringList photo()
{
    // 22 captions; indices 20 and 21 are the two stage marks.
    return {u"序号"_s,           u"位置"_s,           u"文件名"_s,
            u"类型"_s,           u"相片宽度"_s,       u"相片高度"_s,
            u"竖照or横照"_s,     u"模板文件夹"_s,     u"对应主模板编号"_s,
            u"图片名称(测试使用)"_s, u"对应模板所需照片数量"_s, u"图片名称"_s,
            u"模板地址"_s,       u"所需照片_宽度尺寸"_s, u"所需照片_高度尺寸"_s,
            u"模板_相片宽度"_s,  u"模板_相片高度"_s,  u"模板_竖照横照"_s,
            u"模板_相片JPG名称"_s, u"模板swf总帧数"_s, u"suoluotu_wancheng"_s,
            u"jiancai_wancheng"_s};
}

// Indices 0 to 19 match photo() one for one, so a column number below 20 means the same field in
// both tables.
QStringList photoProcessing()
{
    // The batch table lacks only the two stage marks.
    return photo().mid(0, 20);
}

QStringList photoList()
{
    return {u"序号"_s,     u"文件名"_s,   u"类型"_s,     u"相片宽度"_s,
            u"相片高度"_s, u"竖照或横照"_s, u"模板绑定"_s, u"文件位置"_s};
}

QStringList templateCatalogue()
{
    return {u"模板类型"_s, u"模板分类"_s,   u"相片数量"_s, u"相片宽度"_s,
            u"相片高度"_s, u"竖照横照"_s,   u"相片JPG名称"_s, u"位置"_s,
            u"分类标注"_s, u"序号"_s,       u"模板swf总帧数"_s};
}

QStringList templateClass()
{
    // Drops index 10, the catalogue's frame count, then appends three captions, so the frame count
    // moves to index 12 of 13.
    QStringList columns = templateCatalogue().mid(0, 10);
    columns << u"横照几张"_s << u"竖照几张"_s << u"模板swf总帧数"_s;
    return columns;
}

QStringList templateCandidate()
{
    // Here column 9 holds the template's catalogue index, not a row number of its own.
    QStringList columns = templateClass();
    // Index 9 holds 序号 in templateClass(), copied from the catalogue; this line must move with it
    // if the catalogue's order changes.
    columns[9] = u"模板所在序号"_s;
    return columns;
}

QStringList music()
{
    return {u"序号"_s,     u"音乐文件名"_s, u"类型"_s,     u"位置"_s,
            u"音乐时间"_s, u"需要帧数"_s,   u"绑定歌词"_s, u"绑定歌词名称"_s,
            u"绑定卡拉OK歌词"_s};
}

QStringList musicList()
{
    return {u"序号"_s,     u"音乐文件名"_s,   u"音乐类型"_s,
            u"音乐时间"_s, u"音乐文件位置"_s, u"绑定歌词"_s};
}

QStringList lyric()
{
    return {u"序号"_s,       u"歌词文件名"_s,       u"类型"_s,
            u"位置"_s,       u"绑定音乐"_s,         u"绑定音乐名称"_s,
            u"歌词颜色"_s,   u"歌词颜色(数字)"_s,   u"歌词大小"_s,
            u"歌词字体"_s,   u"歌词粗体"_s,         u"歌词斜体"_s,
            u"歌词下划线"_s, u"歌词左边居中右边"_s, u"歌词上面中间下面"_s};
}

QStringList lyricList()
{
    return {u"序号"_s,     u"歌词文件名"_s, u"歌词类型"_s,     u"歌词文件位置"_s,
            u"绑定音乐"_s, u"歌词颜色"_s,   u"歌词大小"_s,     u"歌词字体"_s,
            u"歌词字体类型"_s, u"歌词左中右"_s, u"歌词上中下"_s};
}

QStringList lrcResult1()
{
    return {u"序号"_s, u"歌词"_s};
}

QStringList lrcResult2()
{
    return {u"序号"_s, u"位置"_s, u"歌词"_s};
}

QStringList lrcResult3()
{
    return {u"位置"_s, u"歌词"_s};
}

// The first ten captions line up with karaokeList(); after them the lists part, so 简体或繁体 is index
// 12 here and 10 there.
QStringList karaoke()
{
    return {u"序号"_s,     u"歌词名称"_s,       u"歌词颜色"_s,       u"渲染颜色"_s,
            u"歌词字体"_s, u"歌词大小"_s,       u"粗体"_s,           u"斜体"_s,
            u"下划线"_s,   u"歌词位置"_s,       u"歌词颜色(数字)"_s, u"渲染颜色(数字)"_s,
            u"简体或繁体"_s, u"绑定音乐"_s};
}

QStringList karaokeList()
{
    return {u"序号"_s,   u"歌词名称"_s, u"歌词颜色"_s, u"渲染颜色"_s, u"歌词字体"_s, u"歌词大小"_s,
            u"粗体"_s,   u"斜体"_s,     u"下划线"_s,   u"歌词位置"_s, u"简体或繁体"_s};
}

QStringList textEffect()
{
    return {u"文字"_s,     u"开始时间"_s,     u"结束时间"_s,     u"启动"_s,
            u"文字装饰特效"_s, u"x_zhi"_s,    u"y_zhi"_s,        u"文字特效名称"_s,
            u"字体颜色"_s, u"字体名称"_s,     u"字体大小"_s,     u"粗体"_s,
            u"斜体"_s,     u"下划线"_s,       u"字体颜色(数字)"_s};
}

QStringList pictureEffect()
{
    return {u"帧数"_s, u"开始时间"_s, u"结束时间"_s, u"启动"_s, u"图片装饰特效"_s, u"顺序号"_s};
}

QStringList templateUsage()
{
    return {u"序号"_s,         u"模板文件夹"_s,       u"对应主模板编号"_s,
            u"对应模板所需照片数量"_s, u"模板地址"_s, u"模板_竖照横照"_s,
            u"模板_相片JPG名称"_s, u"模板swf总帧数"_s, u"解压后的模板地址"_s};
}

QStringList kscRawLine()
{
    return {u"序号"_s, u"歌词内容"_s};
}

// Twelve captions; the appear and hide seconds sit at indices 4 and 5.
QStringList kscLine()
{
    // The last caption has no closing parenthesis on purpose; keep it as it is.
    return {u"开始时间"_s, u"结束时间"_s,     u"歌词内容"_s,       u"歌词速度"_s,
            u"出现秒数"_s, u"隐去秒数"_s,     u"滚动秒数"_s,       u"A or B"_s,
            u"处理后的歌词"_s, u"查找状态(显示)"_s, u"查找状态(滚动)"_s, u"查找状态(隐去"_s};
}

} // namespace velumo::captions
