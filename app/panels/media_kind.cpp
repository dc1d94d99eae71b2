/*
 * Maps each MediaKind to what its main-window panel uses: the three Form1State members behind the
 * panel, the thumbnail size, the thumbnail folder and file paths, the widget names and the shown
 * titles. Every switch handles Photos and Music and breaks for Lyrics, and the lyric answer is
 * returned after the switch, so a value outside the first two always gets the lyric result.
 * Thumbnail paths are built from thumbnailFolder and thumbnailStem, which share one suffix per
 * kind, then a number and the extension text from form1.Edit_kuozhanming_7, and are resolved
 * against the program folder.
 */
#include "app/panels/media_kind.h"

#include "core/project/form1_state.h"
#include "core/workspace/program_folder.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

// Puts the kind's three Form1State members into a MediaTables in the same order for every kind, so
// callers can handle each panel the same way.
MediaTables mediaTables(Form1State &form1, MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photos:
        return {form1.ListView_daoruxiangpian, form1.suiListView_xiangpian_liebiao, form1.Edit_xianshikuang_pailie};
    case MediaKind::Music:
        return {form1.ListView_daoru_yinyue, form1.suiListView_yinyue_liebiao, form1.Edit_xianshikuang_pailie_yinyue};
    case MediaKind::Lyrics:
        break;
    }
    // Returning after the switch rather than from a default case lets a value cast outside the
    // three enumerators still get a valid table.
    return {form1.ListView_daoru_LRC, form1.suiListView_geci_liebiao, form1.Edit_xianshikuang_pailie_geci};
}

const StringTable &itemTable(const Form1State &form1, MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photos:
        return form1.ListView_daoruxiangpian;
    case MediaKind::Music:
        return form1.ListView_daoru_yinyue;
    case MediaKind::Lyrics:
        break;
    }
    return form1.ListView_daoru_LRC;
}

// Music and lyric thumbnails are a fixed 150 x 150; only photos take their width and height from
// the two Form1State edits, read as numbers.
QSize thumbnailSize(const Form1State &form1, MediaKind kind)
{
    if (kind != MediaKind::Photos)
        return {150, 150};
    return {form1.Edit_xiangpian_Width.number(), form1.Edit_xiangpian_Height.number()};
}

namespace {

// The digit ties a kind's folder to its file stem, so each kind's thumbnails sit only in that
// kind's folder.
QString suffix(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photos:
        return u"1"_s;
    case MediaKind::Music:
        return u"2"_s;
    case MediaKind::Lyrics:
        break;
    }
    return u"3"_s;
}

} // namespace

QString thumbnailFolder(MediaKind kind)
{
    // For Photos this gives "smxcwjj\\tp_wj\\tp_slt_1", with "2" for Music and "3" for Lyrics at
    // the end.
    return u"smxcwjj\\tp_wj\\tp_slt_"_s + suffix(kind);
}

QString thumbnailStem(MediaKind kind)
{
    return u"tp_slt_"_s + suffix(kind) + u"_"_s;
}

QString thumbnailFile(const ProgramFolder &program, const Form1State &form1, MediaKind kind, int number)
{
    // Example: Music, number 4 and an extension edit holding ".png" give
    // "smxcwjj\\tp_wj\\tp_slt_2\\tp_slt_2_4.png" before resolve; the separators are backslashes.
    return program.resolve(thumbnailFolder(kind) + u"\\"_s + thumbnailStem(kind) + QString::number(number)
                           + form1.Edit_kuozhanming_7.text());
}

// Per-kind name texts follow the same Photos, Music, else-Lyrics pattern; a new kind needs a case
// in every one of these functions.
QString thumbnailNamePrefix(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photos:
        return u"Imagem_"_s;
    case MediaKind::Music:
        return u"Imagemyinyue_"_s;
    case MediaKind::Lyrics:
        break;
    }
    return u"Imagemgeci_"_s;
}

QString frameName(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photos:
        return u"Panel_xianshikuang"_s;
    case MediaKind::Music:
        return u"Panel_xianshikuang_yinyue"_s;
    case MediaKind::Lyrics:
        break;
    }
    return u"Panel_xianshikuang_geci"_s;
}

QString innerPanelName(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photos:
        return u"Panel_xianshikuang_daxiao"_s;
    case MediaKind::Music:
        return u"Panel_xianshikuang_daxiao_yinyue"_s;
    case MediaKind::Lyrics:
        break;
    }
    return u"Panel_xianshikuang_daxiao_geci"_s;
}

QString previewBoxTitle(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photos:
        return u"        相片缩略图预览"_s;
    case MediaKind::Music:
        return u"        音乐缩略图预览"_s;
    case MediaKind::Lyrics:
        break;
    }
    return u"        歌词缩略图预览"_s;
}

QString areaName(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photos:
        return u"相片区域"_s;
    case MediaKind::Music:
        return u"音乐区域"_s;
    case MediaKind::Lyrics:
        break;
    }
    return u"歌词区域"_s;
}

} // namespace velumo
