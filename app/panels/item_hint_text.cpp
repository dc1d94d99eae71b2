/*
 * Builds the hint lines shown for one row of the photo, music or lyric table, reading cells by the
 * shared column constants. Each kind has its own line builder, and the switch in itemHintLines
 * picks the table from Form1State. Every builder shows the row as a 1-based number and ends with a
 * hint about dragging to reorder.
 */
#include "app/panels/item_hint_text.h"

#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "core/project/photo_columns.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QStringList photoLines(const StringTable &photos, int row)
{
    // Only the exact value "heng_zhao" gives the landscape label; any other value shows the
    // portrait label.
    const bool landscape = photos.cell(row, photo_column::kOrientation) == u"heng_zhao"_s;
    return {u"相片名称："_s + photos.cell(row, photo_column::kName),
            u"相片类型："_s + photos.cell(row, photo_column::kType).toUpper(),
            u"相片尺寸："_s + photos.cell(row, photo_column::kWidth) + u"*"_s + photos.cell(row, photo_column::kHeight),
            u"横照竖照："_s + (landscape ? u"横照相片"_s : u"竖照相片"_s),
            u"相片序号："_s + QString::number(row + 1),
            u"提示：按住鼠标左键可以调整相片位置顺序"_s};
}

QStringList musicLines(const StringTable &music, int row)
{
    // Any key other than noneToken() counts as bound, and then the lyric's name is shown.
    const bool bound = music.cell(row, music_col::LyricKey) != noneToken();
    return {u"音乐名称："_s + music.cell(row, music_col::Name),
            u"音乐类型："_s + music.cell(row, music_col::Type).toUpper(),
            u"音乐时长："_s + music.cell(row, music_col::Time),
            u"绑定状态："_s + (bound ? u"已绑定歌词"_s : u"未绑定歌词"_s),
            u"绑定歌词："_s + (bound ? music.cell(row, music_col::LyricName) : u"无"_s),
            u"音乐序号："_s + QString::number(row + 1),
            u"提示：按住鼠标左键可以调整音乐位置顺序"_s};
}

QStringList lyricLines(const StringTable &lyrics, int row)
{
    // As for songs: any key other than noneToken() counts as bound.
    const bool bound = lyrics.cell(row, lyric_col::SongKey) != noneToken();
    return {u"歌词名称："_s + lyrics.cell(row, lyric_col::Name),
            u"歌词类型："_s + lyrics.cell(row, lyric_col::Type).toUpper(),
            u"绑定状态："_s + (bound ? u"已绑定音乐"_s : u"未绑定音乐"_s),
            u"绑定音乐："_s + (bound ? lyrics.cell(row, lyric_col::SongName) : u"无"_s),
            u"歌词序号："_s + QString::number(row + 1),
            u"提示：按住鼠标左键可以调整歌词位置顺序"_s};
}

} // namespace

QStringList itemHintLines(const Form1State &form1, MediaKind kind, int row)
{
    switch (kind) {
    case MediaKind::Photos:
        return photoLines(form1.ListView_daoruxiangpian, row);
    case MediaKind::Music:
        return musicLines(form1.ListView_daoru_yinyue, row);
    case MediaKind::Lyrics:
        // Falls out of the switch to the lyric call below, which is also where any value outside
        // the three kinds ends up.
        break;
    }
    return lyricLines(form1.ListView_daoru_LRC, row);
}

} // namespace velumo
