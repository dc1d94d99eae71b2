/*
 * Holds the logic of the music and lyric preview windows over the main form's tables and the
 * shared media player. chooseSong opens the song to read its length and leaves it stopped.
 * chooseLyric parses the lyric file and builds a timeline from the form's result table. play
 * reopens the chosen song and starts it; tick, driven by the window's timer, updates the current
 * time and the lyric line, and stops once the player is no longer playing. A failed open or parse
 * clears the matching choice before the error is rethrown.
 */
#include "preview/song_preview.h"

#include "core/base/clock_text.h"
#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "media/lrc_tables.h"
#include "players/media_player.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

const QString kZeroTime = u"00:00"_s;

// Reads one column from every row in table order; an empty table gives an empty list.
QStringList names(const StringTable &table, int column)
{
    QStringList list;
    for (int row = 0; row < table.rowCount(); ++row)
        list.append(table.cell(row, column));
    return list;
}

} // namespace

std::optional<QString> songPreviewRefusal(SongPreviewKind kind, const Form1State &form1)
{
    // The music preview needs only songs. The lyric preview checks lyrics first, so with neither
    // imported it reports the missing lyrics.
    const bool noSongs = form1.ListView_daoru_yinyue.rowCount() == 0;
    if (kind == SongPreviewKind::Music)
        return noSongs ? std::optional(u"没有添加音乐文件,不能音乐预览！"_s) : std::nullopt;
    if (form1.ListView_daoru_LRC.rowCount() == 0)
        return u"没有添加歌词文件,不能歌词预览！"_s;
    if (noSongs)
        return u"没有找到音乐文件,添加音乐文件后再进行歌词预览！"_s;
    return std::nullopt;
}

SongPreview::SongPreview(SongPreviewKind kind, Form1State &form1, MediaPlayer &player)
    : m_kind(kind)
    , m_form1(form1)
    , m_player(player)
    , m_totalTime(kZeroTime)
    , m_currentTime(kZeroTime)
{
}

void SongPreview::reset()
{
    stop();
    m_songRow.reset();
    m_lyricRow.reset();
    m_songName.clear();
    m_lyricName.clear();
    m_totalTime = kZeroTime;
    m_timeline = {};
}

QStringList SongPreview::songNames() const
{
    return names(m_form1.ListView_daoru_yinyue, music_col::Name);
}

QStringList SongPreview::lyricNames() const
{
    return names(m_form1.ListView_daoru_LRC, lyric_col::Name);
}

void SongPreview::chooseSong(int row)
{
    // An invalid row is ignored, and the current choice stays.
    if (row < 0 || row >= m_form1.ListView_daoru_yinyue.rowCount())
        return;
    stop();
    m_songRow = row;
    m_songName = m_form1.ListView_daoru_yinyue.cell(row, music_col::Name);
    openSong(row);
}

void SongPreview::chooseLyric(int row)
{
    const StringTable &lyrics = m_form1.ListView_daoru_LRC;
    if (row < 0 || row >= lyrics.rowCount())
        return;
    m_lyricRow = row;
    m_lyricName = lyrics.cell(row, lyric_col::Name);
    // A line of the previous lyric must not stay up, nor take this lyric's style.
    m_line.clear();
    // Clearing the timeline before parsing means a failed parse leaves no lines of the earlier
    // lyric.
    m_timeline = {};
    try {
        parseLrcFile(m_form1, lyrics.cell(row, lyric_col::Path));
    } catch (const Failure &) {
        m_lyricRow.reset();
        m_lyricName.clear();
        throw;
    }
    m_timeline = LrcTimeline::fromResultTable(m_form1.ListView_LRC_3);
}

std::optional<QString> SongPreview::play()
{
    // The lyric preview checks the lyric before the song, so with nothing chosen it asks for the
    // lyric.
    if (m_kind == SongPreviewKind::Lyric) {
        if (!m_lyricRow)
            return u"没有选择歌词文件！"_s;
        if (!m_songRow)
            return u"没有选择音乐文件！选择音乐文件后再进行歌词预览"_s;
    } else if (!m_songRow) {
        return u"没有选择音乐文件！"_s;
    }
    stop();
    // Opened again: the file may have gone or changed since it was chosen, and an opened song
    // stands at its start.
    openSong(*m_songRow);
    m_player.play();
    m_playing = true;
    // An immediate tick shows the time and any line that is already due without waiting for the
    // timer.
    tick();
    return std::nullopt;
}

void SongPreview::tick()
{
    if (!m_playing)
        return;
    const qint64 position = m_player.position();
    // Only whole seconds count: 83500 ms gives 83 seconds.
    m_currentTime = minutesSecondsText(position / 1000);
    // Without a chosen lyric the song plays alone: whatever another window parsed last belongs
    // to some other song.
    if (m_lyricRow) {
        const std::optional<QString> due = m_timeline.lineAt(position);
        // The line is restyled only when the due text changes; when no line is due, the current
        // one stays.
        if (due && *due != m_line.text()) {
            m_line.setText(*due);
            m_line.styleOnPanel(m_form1.ListView_daoru_LRC, *m_lyricRow, kPanelSize);
        }
    }
    // Once the player leaves the playing mode, for example at the song's end, the preview stops
    // itself.
    if (m_player.mode() != MediaMode::Playing)
        stop();
}

void SongPreview::stop()
{
    m_playing = false;
    m_line.clear();
    m_currentTime = kZeroTime;
    stopPlayer();
}

void SongPreview::openSong(int row)
{
    stopPlayer();
    m_totalTime = kZeroTime;
    try {
        m_player.setFileName(m_form1.ListView_daoru_yinyue.cell(row, music_col::Path));
        m_player.open();
    } catch (const Failure &) {
        m_songRow.reset();
        m_songName.clear();
        throw;
    }
    // The song is stopped right after opening, so only play() starts it.
    m_player.stop();
    m_totalTime = minutesSecondsText(m_player.length() / 1000);
}

void SongPreview::stopPlayer()
{
    // stop is sent only when the player has a file name, for example not before any song has been
    // opened.
    if (!m_player.fileName().isEmpty())
        m_player.stop();
}

} // namespace velumo
