/*
 * Imports LRC files into the lyric table. Each file is read first to check that it is acceptable
 * text, then appended with the default style. Once all files are processed, the shown lyric list
 * and the name cards are rebuilt row by row, and the music list's bound-lyric column is refreshed.
 * Each file's Failure is collected rather than stopping the import.
 */
#include "media/lyric_import.h"

#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "core/workspace/program_folder.h"
#include "media/lrc_text.h"
#include "media/lyric_style.h"
#include "media/media_file_name.h"
#include "media/media_lists.h"
#include "media/name_card.h"
#include "media/song_binding.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void appendLyric(Form1State &form1, const QString &path)
{
    // The decoded text is discarded; the call is made only for its checks. A missing, oversized or
    // non-text file throws Failure here, before any row is appended.
    readLrcFile(path);
    StringTable &lyrics = form1.ListView_daoru_LRC;
    // The cells are: 1-based number, display name, extension, path, two none tokens, then the nine
    // style cells of a default LyricStyle.
    lyrics.appendRow(QStringList{QString::number(lyrics.rowCount() + 1), mediaDisplayName(path),
                                 mediaExtension(path), path, noneToken(), noneToken()}
                     + lyricStyleCells(LyricStyle{}));
}

void rebuildLyricList(Form1State &form1, const ProgramFolder &program, const std::function<void()> &afterRow)
{
    StringTable &lyrics = form1.ListView_daoru_LRC;
    // The list is rebuilt from scratch so each row matches its table row. pairByPosition runs for
    // each row before its card is saved and its list row is made.
    form1.suiListView_geci_liebiao.clear();
    for (int i = 0; i < lyrics.rowCount(); ++i) {
        pairByPosition(form1, i);
        saveNameCard(program, NameCardKind::Lyric, i + 1, form1.Edit_kuozhanming_7.text(),
                     lyrics.cell(i, lyric_col::Name));
        form1.suiListView_geci_liebiao.appendRow(lyricListRow(form1, i));
        if (afterRow)
            afterRow();
    }
}

void refreshMusicListBindings(Form1State &form1)
{
    for (int j = 0; j < form1.ListView_daoru_yinyue.rowCount(); ++j)
        showSongBinding(form1, j);
}

ImportOutcome importLyrics(Form1State &form1, const ProgramFolder &program, const QStringList &files,
                           const std::function<void()> &step)
{
    ImportOutcome outcome;
    for (const QString &file : files) {
        // Only Failure is caught, so other exceptions still propagate. step runs once per file
        // whether the file was added or refused.
        try {
            appendLyric(form1, file);
            ++outcome.added;
        } catch (const Failure &refused) {
            outcome.refusals.append(refused.message());
        }
        if (step)
            step();
    }
    // The rebuild runs once after every file, and it calls the same step after each row.
    rebuildLyricList(form1, program, step);
    refreshMusicListBindings(form1);
    return outcome;
}

void deleteLyricImportLeftovers(const ProgramFolder &program)
{
    // Removes two fixed files; QFile::remove just returns false when one is missing, and the
    // result is ignored.
    for (const QString &file : {u"smxcwjj\\tp_0\\tp_slt_1_0.png"_s, u"smxcwjj\\tp_0\\tp_slt_1_1.png"_s})
        QFile::remove(program.resolve(file));
}

} // namespace velumo
