/*
 * Builds the test rows the panel tests need in a Form1State. Each helper appends one row to an
 * import table and a matching row to its shown list. Both rows get the same 1-based number, taken
 * from the import table's current row count. Apart from the given name, instance, orientation and
 * binding, every cell is fixed, which gives the tests known values to check against.
 */
#include "tests/panels/media_rows.h"

#include "core/project/form1_state.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo::test {

void addPhoto(Form1State &form1, const QString &name, int instance, bool landscape)
{
    // The number comes from the import table, so it stays correct even when a test later trims the
    // shown list.
    const QString number = QString::number(form1.ListView_daoruxiangpian.rowCount() + 1);
    const QString path = u"/photos/"_s + name + u".JPG"_s;
    // Landscape photos are 1600 × 1200 and portrait photos 900 × 1600; the hint and preview tests
    // expect these sizes.
    const QString width = landscape ? u"1600"_s : u"900"_s;
    const QString height = landscape ? u"1200"_s : u"1600"_s;
    // 22 cells. The name is in column 2, the instance number in column 7 and the crop flag in
    // column 20; the drop tests read these columns.
    form1.ListView_daoruxiangpian.appendRow(
        {number, path, name, u".JPG"_s, width, height, landscape ? u"heng_zhao"_s : u"shu_zhao"_s,
         QString::number(instance), u"0"_s, u"trace"_s, u"1"_s, u"picture_1"_s, u"mb.rar"_s, u"400"_s,
         u"300"_s, u"|400|"_s, u"|300|"_s, u"|heng|"_s, u"|picture_1|"_s, u"100"_s, u"jiancai_yes"_s,
         u"jiancai_yes"_s});
    // The shown list puts the name in column 1 and uses the lower-case extension.
    form1.suiListView_xiangpian_liebiao.appendRow(
        {number, name, u".jpg"_s, width, height, landscape ? u"横照片"_s : u"竖照片"_s, u"已绑定"_s, path});
}

void addSong(Form1State &form1, const QString &name, const QString &lyricKey, const QString &lyricName)
{
    const QString number = QString::number(form1.ListView_daoru_yinyue.rowCount() + 1);
    const QString path = u"/music/"_s + name + u".mp3"_s;
    // The lyric key is in column 6 and the lyric name in column 7; the drop test checks that the
    // key travels with its song.
    form1.ListView_daoru_yinyue.appendRow(
        {number, name, u".mp3"_s, path, u"00:3:25"_s, u"5125"_s, lyricKey, lyricName, u"wu"_s});
    form1.suiListView_yinyue_liebiao.appendRow(
        {number, name, u".mp3"_s, u"00:3:25"_s, path, lyricName == u"wu"_s ? u"未绑定歌词"_s : lyricName});
}

void addLyric(Form1State &form1, const QString &name, const QString &songKey, const QString &songName)
{
    const QString number = QString::number(form1.ListView_daoru_LRC.rowCount() + 1);
    const QString path = u"/lyrics/"_s + name + u".lrc"_s;
    // The song key is in column 4 and the song name in column 5.
    form1.ListView_daoru_LRC.appendRow({number, name, u".lrc"_s, path, songKey, songName, u"clWhite"_s,
                                        u"16777215"_s, u"10"_s, u"黑体"_s, u"cuti"_s, u"wu"_s, u"wu"_s,
                                        u"juzhong"_s, u"xiamian"_s});
    // As with songs, a song name of "wu" shows the unbound text.
    form1.suiListView_geci_liebiao.appendRow({number, name, u".lrc"_s, path,
                                              songName == u"wu"_s ? u"未绑定音乐"_s : songName, u"clWhite"_s,
                                              u"10"_s, u"黑体"_s, u"[粗体]"_s, u"歌词居中"_s, u"歌词在下面"_s});
}

} // namespace velumo::test
