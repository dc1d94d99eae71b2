#pragma once

#include "media/lrc_timeline.h"
#include "render/lyric_line.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

class MediaPlayer;
struct Form1State;

// The two previews of a song: the music preview Form28 plays a song, with a lyric when one is
// chosen; the lyric preview Form29 needs both.
enum class SongPreviewKind { Music, Lyric };

// Why the preview cannot open with the songs and lyrics imported; nothing when it can.
std::optional<QString> songPreviewRefusal(SongPreviewKind kind, const Form1State &form1);

// What a song preview window shows and does, without the window: the chosen song and lyric, the
// total and current time as "mm:ss", and the lyric line due at the song's position, styled as
// the lyric's row says and scaled to the preview's panel. The song plays through the program's
// one media player, which the preview stops before it opens another file.
//
// A line comes at its tag's time, as in the album: a line tagged 00:12.30 is shown from 12.3
// seconds into the song (while the time reads 00:12), never before.
class SongPreview
{
public:
    static constexpr QSize kPanelSize{679, 390};

    SongPreview(SongPreviewKind kind, Form1State &form1, MediaPlayer &player);

    SongPreviewKind kind() const { return m_kind; }

    // The window opens: nothing chosen, both times "00:00", no line.
    void reset();
    // The song and lyric boxes: the names of every song and lyric, in table order.
    QStringList songNames() const;
    QStringList lyricNames() const;

    // Song box: the song of music row `row` is opened and its length shown. Throws
    // velumo::Failure naming the file when it is gone or does not decode; no song is chosen then.
    void chooseSong(int row);
    // Lyric box: the lyric of lyric row `row` is parsed into the main window's parser tables.
    // Throws velumo::Failure naming the file when it cannot be read; no lyric is chosen then.
    void chooseLyric(int row);

    // 播放音乐 / 预览歌词: plays the chosen song from its start. Returns the message telling what
    // is missing, nothing once playing. Throws velumo::Failure naming the song's file when it is
    // gone or does not decode; nothing plays then.
    std::optional<QString> play();
    // The position timer: the current time and the line due now. The preview stops by itself
    // once the song has ended.
    void tick();
    // 停止播放: the line and the current time cleared, the player stopped.
    void stop();

    bool isPlaying() const { return m_playing; }
    const QString &songName() const { return m_songName; }   // suiEdit_xuanzhongyinyue
    const QString &lyricName() const { return m_lyricName; } // suiEdit_xuanzhonggeci
    std::optional<int> lyricRow() const { return m_lyricRow; } // Edit_shijian_lrc_num
    const QString &totalTime() const { return m_totalTime; }     // Label_xianshi_zongshijian
    const QString &currentTime() const { return m_currentTime; } // Label_dangqianshijian
    // Label_LRC, placed in a panel of kPanelSize.
    const LyricLine &line() const { return m_line; }

private:
    void openSong(int row);
    void stopPlayer();

    SongPreviewKind m_kind;
    Form1State &m_form1;
    MediaPlayer &m_player;
    std::optional<int> m_songRow;
    std::optional<int> m_lyricRow;
    QString m_songName;
    QString m_lyricName;
    QString m_totalTime;
    QString m_currentTime;
    LrcTimeline m_timeline;
    LyricLine m_line;
    bool m_playing = false;
};

} // namespace velumo
