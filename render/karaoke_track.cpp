/*
 * Drives the karaoke lines of a render frame by frame, from the planned songs and the project's
 * karaoke table. start resets the counters shown in the main form's edits and decides whether
 * karaoke runs at all. showFrame then finds the song playing at each frame, loads its script when
 * the song changes, and works out the view that paint later draws. Failures while loading a script
 * are collected for takeProblems instead of stopping the render.
 */
#include "render/karaoke_track.h"

#include "core/base/album_clock.h"
#include "core/base/failure.h"
#include "core/project/dialog_states.h"
#include "core/project/form1_state.h"
#include "core/project/frm_main_state.h"
#include "core/project/media_columns.h"
#include "lyrics/karaoke_style.h"
#include "lyrics/ksc_file.h"
#include "media/karaoke_binding.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

KaraokeTrack::KaraokeTrack(Form1State &form1, const Form49State &form49, FrmMainState &frmMain, QSize area)
    : m_form1(form1)
    , m_form49(form49)
    , m_frmMain(frmMain)
    , m_area(area)
{
}

KaraokeTrack::~KaraokeTrack() = default;

void KaraokeTrack::start(const std::vector<PlannedSong> &songs)
{
    m_frmMain.Edit_ksc_zhen_leijia.setText(u"0"_s);
    m_frmMain.Edit_ksc_xuhao_leijia.setText(u"1"_s);
    m_frmMain.Edit_ksc_shijian.setText(u"00:00"_s);
    m_songs = songs;
    m_song = -1;
    m_display = {};
    m_view = {};
    m_lines.clear();
    const QString type = m_form49.Edit1_shiyong_lrc_or_ksc.text();
    // Karaoke runs only when both tables have rows, songs are planned and the type text is one of
    // the two accepted values.
    m_running = m_form1.suiListView_ksc.rowCount() > 0 && m_form1.ListView_daoru_yinyue.rowCount() > 0
        && !m_songs.empty() && (type == u"shiyong_ksc"_s || type == u"shiyong_lrcksc"_s);
}

void KaraokeTrack::showFrame(qint64 frame)
{
    if (!m_running)
        return;
    const int song = plannedSongAt(m_songs, albumSecondsAt(frame));
    if (song != m_song)
        changeSong(song);
    // An index at or past the end of the songs, or a song without a loaded script, shows nothing
    // for this frame.
    if (song >= int(m_songs.size()) || m_display.scene.isEmpty()) {
        m_view = {};
        m_lines.clear();
        return;
    }
    // Song times before the song's start clamp to 0.
    const qint64 songMs = std::max<qint64>(0, songMsAt(frame, m_songs[song].start));
    const qint64 songFrame = songFrameAt(songMs);
    m_frmMain.Edit_ksc_zhen_leijia.setText(QString::number(songFrame));
    m_frmMain.Edit_ksc_shijian.setText(frameTimeText(songFrame));

    m_view = m_display.scene.at(songMs);
    m_lines.show(m_display, karaokePanelFrame(m_display, m_view, m_area));
}

void KaraokeTrack::changeSong(int song)
{
    m_song = song;
    m_display = {};
    m_view = {};
    m_lines.clear();
    m_frmMain.Edit_ksc_xuhao_leijia.setText(QString::number(song + 1));
    m_frmMain.Edit_ksc_zhen_leijia.setText(u"0"_s);
    // Past the last song the counters are reset but no script is loaded.
    if (song >= int(m_songs.size()))
        return;
    // A song with no matching karaoke row keeps an empty display, so showFrame clears the lines
    // for it.
    if (const std::optional<int> kscRow =
            karaokeRowOfSong(m_form1.ListView_daoru_yinyue, m_form1.suiListView_ksc, m_songs[song].musicRow))
        loadScript(*kscRow);
}

void KaraokeTrack::loadScript(int kscRow)
{
    const StringTable &table = m_form1.suiListView_ksc;
    KscScript script;
    KaraokeStyle style;
    try {
        style = karaokeStyleOfRow(table, kscRow);
        script = readKscFile(table.cell(kscRow, ksc_col::Path));
    } catch (const Failure &failure) {
        // The song plays without its karaoke; the render goes on.
        m_problems << failure.message();
        return;
    }
    m_display = prepareKaraokeDisplay(script, style, karaokeFont(style, m_area), m_chinese.get(&m_problems));
}

void KaraokeTrack::paint(QPainter &painter) const
{
    if (m_running)
        m_lines.paint(painter);
}

QStringList KaraokeTrack::takeProblems()
{
    QStringList problems;
    // Swapping empties the list, so each problem is handed out only once.
    problems.swap(m_problems);
    return problems;
}

} // namespace velumo
