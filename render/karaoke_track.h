#pragma once

#include "lyrics/chinese_script.h"
#include "lyrics/karaoke_display.h"
#include "lyrics/karaoke_lines.h"
#include "lyrics/karaoke_scene.h"
#include "render/render_plan.h"

#include <QSize>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;

namespace velumo {

struct Form1State;
struct Form49State;
struct FrmMainState;

// The karaoke lines of a render: for each album frame, the script of the song playing then
// (karaokeRowOfSong), its two lines and how far each is wiped, at the song's
// own clock on the album's sound track. Styles are those of the karaoke table, sized for the
// 800 x 450 karaoke window and scaled to the album's frame. The karaoke counters of the render
// window mirror the clock.
class KaraokeTrack
{
public:
    KaraokeTrack(Form1State &form1, const Form49State &form49, FrmMainState &frmMain, QSize area);
    ~KaraokeTrack();

    // At render start: karaoke when there are songs and scripts and the lyric type asks for it.
    void start(const std::vector<PlannedSong> &songs);
    // Before album frame `frame` (the opening picture is frame 0) is composed.
    void showFrame(qint64 frame);
    void paint(QPainter &painter) const;

    // What the frame shows, for the conversion's checks and the tests.
    const KaraokeView &view() const { return m_view; }
    const KaraokeLabel &upper() const { return m_lines.upper(); }
    const KaraokeLabel &lower() const { return m_lines.lower(); }
    const QFont &font() const { return m_display.font; }

    // Problems met (a script that could not be read), for the conversion log.
    QStringList takeProblems();

private:
    void changeSong(int song);
    void loadScript(int kscRow);

    Form1State &m_form1;
    const Form49State &m_form49;
    FrmMainState &m_frmMain;
    QSize m_area;
    bool m_running = false;
    std::vector<PlannedSong> m_songs;
    int m_song = -1;
    KaraokeDisplay m_display;
    KaraokeView m_view;
    KaraokeLines m_lines;
    ChineseScriptOnDemand m_chinese;
    QStringList m_problems;
};

} // namespace velumo
