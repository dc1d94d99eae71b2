/*
 * Deletes one lyric or all of them. It keeps the lyric table, its shown list, the song bindings,
 * the lyric name-card files and the lyric counter in step.
 */
#include "media/lyric_delete.h"

#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "core/workspace/folder_guarantee.h"
#include "core/workspace/tree_removal.h"
#include "media/media_lists.h"
#include "media/name_card.h"
#include "media/song_binding.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// Empties the lyric table, its shown list, its drag scratch table and the three LRC tables.
void clearLyricTables(Form1State &form1)
{
    form1.suiListView_geci_liebiao.clear();
    form1.ListView_daoru_LRC.clear();
    form1.ListView_daorulrc_tuodong_linshi.clear();
    form1.ListView_LRC_1.clear();
    form1.ListView_LRC_2.clear();
    form1.ListView_LRC_3.clear();
}

} // namespace

void deleteLyric(Form1State &form1, const ProgramFolder &program, int row)
{
    StringTable &lyrics = form1.ListView_daoru_LRC;
    // The key and the row count are read before the row goes. freeSongsOfKey needs the key, and
    // renumberNameCards needs the old count.
    const QString key = lyrics.cell(row, lyric_col::SongKey);
    const int countBefore = lyrics.rowCount();
    freeSongsOfKey(form1, key);

    lyrics.deleteRow(row);
    // The shown list can be shorter than the table, so only a row it actually has is removed.
    if (row < form1.suiListView_geci_liebiao.rowCount())
        form1.suiListView_geci_liebiao.deleteRow(row);

    // The remaining rows' column-0 numbers, in their new order, let renumberNameCards move each
    // card from its old number to its new position.
    QList<int> oldNumbers;
    for (int r = 0; r < lyrics.rowCount(); ++r)
        oldNumbers.append(lyrics.cellNumber(r, 0));
    renumberNameCards(program, NameCardKind::Lyric, form1.Edit_kuozhanming_7.text(), row, countBefore, oldNumbers);
    renumberLyrics(form1);

    bool ok = false;
    // The shown-lyric counter drops by one but never below 0; text that is not a number resets it
    // to 0.
    const int controls = form1.Edit_xianshikuang_pailie_geci.text().toInt(&ok);
    form1.Edit_xianshikuang_pailie_geci.setText(QString::number(ok && controls > 0 ? controls - 1 : 0));
    form1.Edit_xiangpian_down_id.setText(noneToken());
    if (lyrics.rowCount() == 0)
        clearLyricTables(form1);
}

void deleteAllLyrics(Form1State &form1, const ProgramFolder &program)
{
    // Every song is unbound, since no lyric remains. The card folder is then removed and made
    // again, so no old card file survives.
    clearLyricTables(form1);
    for (int s = 0; s < form1.ListView_daoru_yinyue.rowCount(); ++s)
        unbindSongRow(form1, s);
    form1.Edit_xianshikuang_pailie_geci.setText(u"0"_s);
    form1.Edit_xiangpian_down_id.setText(noneToken());

    const QString folder = nameCardFolder(program, NameCardKind::Lyric);
    removeTree(folder);
    ensureFolder(folder);
}

} // namespace velumo
