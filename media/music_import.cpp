/*
 * Imports songs into the music table. The media player opens each file to read its length, and a
 * row is appended with the time and frame count. After every file, the shown music list and the
 * name cards are rebuilt row by row, and the lyric list's bound-song column is refreshed. Each
 * file's Failure is collected, and refusalSummary turns the refusals into one message.
 */
#include "media/music_import.h"

#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "media/media_file_name.h"
#include "media/media_lists.h"
#include "media/name_card.h"
#include "media/song_binding.h"
#include "media/song_length.h"
#include "players/media_player.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void appendSong(Form1State &form1, MediaPlayer &player, const QString &path)
{
    // The player stops a loaded file before switching, but only if one is loaded.
    if (!player.fileName().isEmpty())
        player.stop();
    player.setFileName(path);
    // The file is opened and then stopped before its length is read, so nothing is left playing.
    player.open();
    player.stop();
    const qint64 length = player.length();

    StringTable &music = form1.ListView_daoru_yinyue;
    // The cells are: 1-based number, display name, extension, path, length as time text, frames
    // needed, then three none tokens for the binding fields.
    music.appendRow({QString::number(music.rowCount() + 1),
                     mediaDisplayName(path),
                     mediaExtension(path),
                     path,
                     songTimeText(length),
                     QString::number(songFramesNeeded(length)),
                     noneToken(),
                     noneToken(),
                     noneToken()});
}

void rebuildMusicList(Form1State &form1, const ProgramFolder &program, const std::function<void()> &afterRow)
{
    StringTable &music = form1.ListView_daoru_yinyue;
    // The list is rebuilt from scratch so each row matches its table row. pairByPosition runs for
    // each row before its card and its list row are made.
    form1.suiListView_yinyue_liebiao.clear();
    for (int i = 0; i < music.rowCount(); ++i) {
        pairByPosition(form1, i);
        saveNameCard(program, NameCardKind::Song, i + 1, form1.Edit_kuozhanming_7.text(),
                     music.cell(i, music_col::Name));
        form1.suiListView_yinyue_liebiao.appendRow(musicListRow(form1, i));
        if (afterRow)
            afterRow();
    }
}

void refreshLyricListBindings(Form1State &form1)
{
    for (int j = 0; j < form1.ListView_daoru_LRC.rowCount(); ++j)
        showLyricBinding(form1, j);
}

ImportOutcome importSongs(Form1State &form1, const ProgramFolder &program, MediaPlayer &player,
                          const QStringList &files, const std::function<void()> &step)
{
    ImportOutcome outcome;
    for (const QString &file : files) {
        // Only Failure is caught, so one bad file does not stop the others. step runs once per
        // file either way.
        try {
            appendSong(form1, player, file);
            ++outcome.added;
        } catch (const Failure &refused) {
            outcome.refusals.append(refused.message());
        }
        if (step)
            step();
    }
    // The rebuild runs once after all files and reuses step after each row.
    rebuildMusicList(form1, program, step);
    refreshLyricListBindings(form1);
    return outcome;
}

QString refusalSummary(const QStringList &refusals)
{
    // A single refusal is returned as it is. For three refusals, a header with the count 3 comes
    // first, then the three messages, each on its own line.
    if (refusals.size() == 1)
        return refusals.front();
    return u"有%1个文件没有添加：\n"_s.arg(refusals.size()) + refusals.join(u'\n');
}

} // namespace velumo
