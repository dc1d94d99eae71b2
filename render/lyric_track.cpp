/*
 * Drives the LRC line through a render. start resets the render window's mirrored values and picks
 * song 0; showFrame maps each album frame to its planned song and calls changeSong when the song
 * differs; changeSong finds the bound lyric, parses it into the main window's LRC tables and
 * builds the timeline from them. Edit_lrc_kaiguan holds the state: showFrame works only while it
 * reads kRunning. The stop values are set here, and only start sets kRunning again, so a stop
 * lasts until the next start.
 */
#include "render/lyric_track.h"

#include "core/base/album_clock.h"
#include "core/base/failure.h"
#include "core/project/dialog_states.h"
#include "core/project/form1_state.h"
#include "core/project/frm_main_state.h"
#include "core/project/media_columns.h"
#include "media/lrc_tables.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// The state value under which showFrame keeps updating the line.
const QString kRunning = u"kaishi"_s;

} // namespace

LyricTrack::LyricTrack(Form1State &form1, const Form49State &form49, FrmMainState &frmMain, QSize area)
    : m_form1(form1)
    , m_form49(form49)
    , m_frmMain(frmMain)
    , m_area(area)
{
}

void LyricTrack::start(const std::vector<PlannedSong> &songs)
{
    // The counters and state are reset before any check, so a render without lyrics still shows
    // zero and stopped.
    m_frmMain.Edit_shijian_lrc.setText(u"0"_s);
    m_frmMain.Edit_shijian_lrc_num.setText(u"0"_s);
    m_frmMain.Edit_lrc_kaiguan.setText(u"tingzhi"_s);
    m_line.clear();
    m_songs = songs;
    m_song = -1;
    m_styleRow = -1;
    m_timeline = {};
    // The line runs only with imported lyrics, imported music, a non-empty plan and a lyric type
    // that shows lyrics.
    if (m_form1.ListView_daoru_LRC.rowCount() == 0 || m_form1.ListView_daoru_yinyue.rowCount() == 0
        || m_songs.empty() || !lyricsShown())
        return;
    m_line.setVisible(true);
    m_frmMain.Edit_lrc_kaiguan.setText(kRunning);
    changeSong(0);
}

// Karaoke replaces the lyric line unless the user asked for both or for the line alone.
bool LyricTrack::lyricsShown() const
{
    const QString type = m_form49.Edit1_shiyong_lrc_or_ksc.text();
    // Without karaoke scripts the line is always shown; with them, only the two lyric-type tokens
    // show it.
    return m_form1.suiListView_ksc.rowCount() == 0 || type == u"shiyong_lrc"_s || type == u"shiyong_lrcksc"_s;
}

// The row of the lyric bound to a song; the last bound lyric wins.
int LyricTrack::boundLyric(int musicRow) const
{
    const StringTable &lyrics = m_form1.ListView_daoru_LRC;
    const QString key = m_form1.ListView_daoru_yinyue.cell(musicRow, music_col::LyricKey);
    int row = -1;
    // Every row is scanned without stopping, so with duplicate keys the last match is kept; -1
    // means the song has no lyric.
    for (int r = 0; r < lyrics.rowCount(); ++r) {
        if (lyrics.cell(r, lyric_col::SongKey) == key)
            row = r;
    }
    return row;
}

bool LyricTrack::lyricFollows(int song) const
{
    // True when this song or any later one in the plan has a bound lyric.
    for (int s = song; s < int(m_songs.size()); ++s) {
        if (boundLyric(m_songs[s].musicRow) >= 0)
            return true;
    }
    return false;
}

void LyricTrack::changeSong(int song)
{
    m_song = song;
    m_line.clear();
    // An index at or past the end of the plan means the album time lies beyond the last song.
    if (song >= int(m_songs.size())) {
        // After the last song nothing is sung: no line over the closing template.
        m_frmMain.Edit_lrc_kaiguan.setText(u"tingzhi2"_s);
        return;
    }
    const int musicRow = m_songs[song].musicRow;
    m_frmMain.Edit_shijian_lrc_num.setText(QString::number(musicRow));
    // No remaining song has a lyric: the state stops, and showFrame returns at once for the rest
    // of the render.
    if (!lyricFollows(song)) {
        m_frmMain.Edit_lrc_kaiguan.setText(u"tingzhi1"_s);
        return;
    }
    m_styleRow = boundLyric(musicRow);
    m_timeline = {};
    m_restyle = true;
    // This song has no lyric but a later one does: the parser tables are emptied and the empty
    // timeline shows no line, while the state stays running.
    if (m_styleRow < 0) {
        m_form1.ListView_LRC_1.clear();
        m_form1.ListView_LRC_2.clear();
        m_form1.ListView_LRC_3.clear();
        return;
    }
    // A parse failure leaves the timeline empty as reset above, so the song shows no line and its
    // problem is kept for takeProblems.
    try {
        parseLrcFile(m_form1, m_form1.ListView_daoru_LRC.cell(m_styleRow, lyric_col::Path));
        m_timeline = LrcTimeline::fromResultTable(m_form1.ListView_LRC_3);
    } catch (const Failure &failure) {
        // The song plays without its lyric; the render goes on.
        m_problems << failure.message();
    }
}

void LyricTrack::showFrame(qint64 frame)
{
    if (m_frmMain.Edit_lrc_kaiguan.text() != kRunning)
        return;
    // The planned song whose span holds the frame's album time.
    const int song = plannedSongAt(m_songs, albumSecondsAt(frame));
    if (song != m_song)
        changeSong(song);
    // changeSong may have just stopped the track, and then m_songs[song] must not be read.
    if (m_frmMain.Edit_lrc_kaiguan.text() != kRunning)
        return;

    // The song's own clock is counted from its planned start; the frame counters mirror it.
    const qint64 songMs = songMsAt(frame, m_songs[song].start);
    const qint64 songFrame = songFrameAt(songMs);
    m_frmMain.Edit_shijian_lrc.setText(QString::number(songFrame));
    m_frmMain.Edit_shijian_lrc_0.setText(frameTimeText(songFrame));
    // When lineAt gives nothing, the line shown stays as it is; a new text, or the first line
    // after a song change, is set before styling because placement measures the text.
    const std::optional<QString> text = m_timeline.lineAt(songMs);
    if (text && (*text != m_line.text() || m_restyle)) {
        m_line.setText(*text);
        m_line.style(m_form1.ListView_daoru_LRC, m_styleRow, m_area);
        m_restyle = false;
    }
}

QStringList LyricTrack::takeProblems()
{
    // Swapping hands out the collected problems and leaves the list empty, so each problem is
    // reported once.
    QStringList problems;
    problems.swap(m_problems);
    return problems;
}

} // namespace velumo
