#pragma once

#include "preview/song_preview.h"
#include "ui/skinned_dialog.h"

#include <QTimer>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velumo {

class LyricLinePanel;
class MediaPlayer;
struct Form1State;
namespace ui {
class MessageBox;
}

// The music preview Form28 "音乐预览" and the lyric preview Form29 "歌词预览": a song chosen
// in one box and a lyric in the other, played with the current and total time and the lyric
// line on a black panel.
class SongPreviewWindow : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    SongPreviewWindow(SongPreviewKind kind, Form1State &form1, const ui::SkinPictures &skin, QWidget *parent = nullptr);
    ~SongPreviewWindow() override;

    // The program's media player, and the message box that tells what went wrong. The window
    // plays nothing until it has a player.
    void setParts(MediaPlayer *player, ui::MessageBox *messages);

    SongPreviewKind kind() const { return m_kind; }

    // Opens modally with the songs and lyrics of the moment, nothing chosen.
    void showPreview();

    // The boxes' choices and the buttons 播放音乐 / 预览歌词, 停止播放, 返回. A song or lyric that
    // cannot be used is told in the message box and the window closes.
    void chooseSong(int index);
    void chooseLyric(int index);
    void play();
    void stopPlaying();
    void goBack();

    const SongPreview *preview() const { return m_preview.get(); }
    QComboBox *songBox() const { return m_songBox; }
    QComboBox *lyricBox() const { return m_lyricBox; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *backButton() const { return m_back; }
    QWidget *lyricPanel() const;
    QString currentTimeText() const;
    QString totalTimeText() const;

protected:
    void closeLabelClicked() override;
    void reject() override;
    void done(int result) override;

private:
    void buildControls(SongPreviewKind kind);
    void tick();
    // The controls brought in line with the preview; the lyric panel is repainted only when
    // `panelChanged` (the position timer ticks far more often than the line changes).
    void showState(bool panelChanged = true);
    // Runs a step of the preview; a failure is told, then the window closes.
    template <typename Step> void runChecked(Step step);

    Form1State &m_form1;
    SongPreviewKind m_kind;
    ui::MessageBox *m_messages = nullptr;
    std::unique_ptr<SongPreview> m_preview;
    QTimer m_positionTimer; // Timer_xianshi_yinyue_dangqian_shijian
    LyricLinePanel *m_panel = nullptr;
    QComboBox *m_songBox = nullptr;
    QComboBox *m_lyricBox = nullptr;
    QLineEdit *m_songName = nullptr;
    QLineEdit *m_lyricName = nullptr;
    QLabel *m_currentTime = nullptr;
    QLabel *m_totalTime = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_back = nullptr;
};

} // namespace velumo
