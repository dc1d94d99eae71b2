/*
 * Deletes one song or all of them. It keeps the karaoke list, the shown music list, the song name
 * cards, the lyric bindings and the counters in step. Deleting all songs also resets the album's
 * sync choices in form2 and form1 to follow the photos.
 */
#include "media/music_delete.h"

#include "core/project/dialog_states.h"
#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "core/workspace/folder_guarantee.h"
#include "core/workspace/tree_removal.h"
#include "media/karaoke_binding.h"
#include "media/media_lists.h"
#include "media/name_card.h"
#include "media/song_binding.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// Text that is not a number, or a value of 0, gives 0, so the count never goes negative.
void decreaseThumbnailCount(HiddenValue &count)
{
    bool ok = false;
    const int value = count.text().toInt(&ok);
    count.setText(QString::number(ok && value > 0 ? value - 1 : 0));
}

// Returns true at the first song whose lyric key matches.
bool anySongHolds(const Form1State &form1, const QString &key)
{
    const StringTable &music = form1.ListView_daoru_yinyue;
    for (int s = 0; s < music.rowCount(); ++s) {
        if (music.cell(s, music_col::LyricKey) == key)
            return true;
    }
    return false;
}

} // namespace

void deleteSong(Form1State &form1, const ProgramFolder &program, int row)
{
    StringTable &music = form1.ListView_daoru_yinyue;
    // The key is read before the row goes; it decides afterwards whether the lyric is freed or
    // only recounted.
    const QString key = music.cell(row, music_col::LyricKey);
    const int countBefore = music.rowCount();

    // The karaoke script is removed while the row still exists, because this call takes the row
    // index.
    deleteKaraokeOfSong(music, form1.suiListView_ksc, row);
    music.deleteRow(row);
    if (row < form1.suiListView_yinyue_liebiao.rowCount())
        form1.suiListView_yinyue_liebiao.deleteRow(row);

    // The remaining rows' column-0 numbers, in their new order, let renumberNameCards move each
    // card from its old number to its new position.
    QList<int> oldNumbers;
    for (int r = 0; r < music.rowCount(); ++r)
        oldNumbers.append(music.cellNumber(r, 0));
    renumberNameCards(program, NameCardKind::Song, form1.Edit_kuozhanming_7.text(), row, countBefore, oldNumbers);
    renumberMusic(form1);

    // A lyric bound to several songs stays with the songs that still hold it.
    if (key != noneToken() && !anySongHolds(form1, key))
        freeLyricsOfKey(form1, key);
    else if (key != noneToken())
        recountLyrics(form1);

    // Drops the shown-song count by one and clears the panel selection.
    decreaseThumbnailCount(form1.Edit_xianshikuang_pailie_yinyue);
    form1.Edit_xiangpian_down_id.setText(noneToken());
    if (music.rowCount() == 0) {
        form1.suiListView_yinyue_liebiao.clear();
        form1.ListView_daoruyinyue_tuodong_linshi.clear();
    }
}

void deleteAllSongs(Form1State &form1, Form2State &form2, const ProgramFolder &program)
{
    // Karaoke scripts are removed first, while the music table still holds the rows that point to
    // them.
    deleteKaraokeOfAllSongs(form1.ListView_daoru_yinyue, form1.suiListView_ksc);
    form1.suiListView_yinyue_liebiao.clear();
    form1.ListView_daoru_yinyue.clear();
    form1.ListView_daoruyinyue_tuodong_linshi.clear();
    // With no songs left, every lyric is unbound.
    for (int l = 0; l < form1.ListView_daoru_LRC.rowCount(); ++l)
        unbindLyricRow(form1, l);
    form1.Edit_xianshikuang_pailie_yinyue.setText(u"0"_s);
    form1.Edit_xiangpian_down_id.setText(noneToken());

    const QString folder = nameCardFolder(program, NameCardKind::Song);
    // Removing the folder and making it again leaves it empty; ensureFolder is the step that can
    // throw.
    removeTree(folder);
    ensureFolder(folder);

    // Without songs the album can only follow the photos.
    form2.RadioButton1 = true;
    form2.RadioButton2 = false;
    form2.CheckBox1 = false;
    form2.CheckBox2 = false;
    form1.Edit_tongbu_shezhi.setText(u"sui_zhaopian_tongbu"_s);
}

} // namespace velumo
