#pragma once

#include "media/lrc_timeline.h"
#include "render/lyric_line.h"
#include "render/render_plan.h"

#include <QSize>

#include <vector>

namespace velumo {

struct Form1State;
struct Form49State;
struct FrmMainState;

// The LRC lyric line of a render: which song plays at an album frame, which lyric belongs to
// it, and which of its lines that frame shows. Songs start where the render plan places them
// on the sound track, so a line comes on the frame nearest to its tag time in its song, for
// every song of the album. The state is mirrored in the render window's values (lyric clock,
// song index, lyric state); the parser tables of the main window hold the current lyric.
class LyricTrack
{
public:
    LyricTrack(Form1State &form1, const Form49State &form49, FrmMainState &frmMain, QSize area);

    // At render start: the lyric of the first song, when there are songs and lyrics.
    void start(const std::vector<PlannedSong> &songs);
    // Before album frame `frame` (the opening picture is frame 0) is composed: its line.
    void showFrame(qint64 frame);

    const LyricLine &line() const { return m_line; }
    // Problems met (a lyric file that could not be read), for the conversion log.
    QStringList takeProblems();

private:
    bool lyricsShown() const;
    void changeSong(int song);
    int boundLyric(int musicRow) const;
    bool lyricFollows(int song) const;

    Form1State &m_form1;
    const Form49State &m_form49;
    FrmMainState &m_frmMain;
    QSize m_area;
    LyricLine m_line;
    std::vector<PlannedSong> m_songs;
    int m_song = -1;
    int m_styleRow = -1;
    bool m_restyle = false; // the song changed: its lyric's style applies from its first line
    LrcTimeline m_timeline;
    QStringList m_problems;
};

} // namespace velumo
