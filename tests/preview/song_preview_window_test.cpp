// The music and lyric preview windows driven through their controls, headless, on real MP3 and
// LRC files: what the user sees on the panel and in the time labels, what the message box says.
#include "app/windows/song_preview_command.h"
#include "app/windows/song_preview_window.h"

#include "core/project/project_model.h"
#include "media/lyric_import.h"
#include "media/lyric_style.h"
#include "media/music_import.h"
#include "players/audio/ffmpeg_media_player.h"
#include "tests/app/modal_helper.h"
#include "tests/songs/song_fixtures.h"
#include "tests/support/temp_tree.h"
#include "ui/message_box.h"
#include "ui/skin_pictures.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;
using velumo::test::whenShown;

namespace {

// The lyric has a title tag and two timed lines, at 5.00 s and 12.30 s. The lyric test samples at
// 5.2 s and 12.4 s, so each sample falls just after its line is due.
const QByteArray kSweetLyric = "[ti:甜蜜蜜]\n[00:05.00]翻开旧相册\n[00:12.30]阳光落在窗台上\n";

// Each test starts from one 20-second MP3 and one LRC file in a temporary folder, both appended as
// rows of model.form1, with the two preview windows sharing one player and one message box.
class SongPreviewWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The 20-second length is where the expected total time "00:20" comes from.
        ASSERT_TRUE(test::writeToneMp3(tree.abs(u"甜蜜蜜.mp3"_s), 20.0));
        appendSong(model.form1, player, tree.abs(u"甜蜜蜜.mp3"_s));
        tree.writeFile(u"甜蜜蜜.lrc"_s, kSweetLyric);
        appendLyric(model.form1, tree.abs(u"甜蜜蜜.lrc"_s));
        LyricStyle red;
        red.colourNumber = 255;
        // The style stored for lyric row 0 has colour number 255, and the lyric test later counts
        // that line as plainly red pixels on the panel.
        storeLyricStyle(model.form1, 0, red);
        // Both windows get the same player, so a test can read player.mode() and position() to see
        // what either window did to the song.
        for (SongPreviewWindow *window : {&music, &lyric})
            window->setParts(&player, &messages);
    }

    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so it
    // is emitted by hand to act as that pick.
    static void choose(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Moves the playing song to `ms` and lets the position timer run a little.
    void playFrom(qint64 ms)
    {
        player.seek(ms);
        player.play();
        // Waiting spins the event loop so the position timer can refresh the time label. The 200
        // ms the callers add past each lyric time keeps the label on the intended second.
        QTest::qWait(60);
    }

    // How many pixels of the panel are plainly red.
    static int redPixels(QWidget *panel)
    {
        // Counts pixels whose red is above 200 and whose green and blue are below 60. Anti-aliased
        // edges and the dark background are left out, and the lyric test needs more than 50.
        const QImage picture = panel->grab().toImage();
        int red = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        }
        return red;
    }

    static bool allBlack(QWidget *panel)
    {
        // The comparison is exact against opaque black, so any faint remnant of a line makes this
        // false. It is used after Stop to see that the panel was cleared.
        const QImage picture = panel->grab().toImage();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != qRgb(0, 0, 0))
                    return false;
            }
        }
        return true;
    }

    TempTree tree;
    ProjectModel model;
    FfmpegMediaPlayer player;
    // Members initialise in declaration order. skin has to come before messages and the two
    // windows, and model before the windows, because they are built from them.
    ui::SkinPictures skin = ui::makeSkinPictures();
    ui::MessageBox messages{skin};
    SongPreviewWindow music{SongPreviewKind::Music, model.form1, skin};
    SongPreviewWindow lyric{SongPreviewKind::Lyric, model.form1, skin};
};

} // namespace

// Checks the object name, caption and button texts of both windows, and a lyric panel of 679 by
// 390 pixels. The back button's text is compared with its inner spaces exactly.
TEST_F(SongPreviewWindowTest, TheWindowsCarryTheirNamesAndButtons)
{
    const struct
    {
        SongPreviewWindow *window;
        QString name;
        QString caption;
        QString play;
    } cases[] = {{&music, u"Form28"_s, u"音乐预览"_s, u"播放音乐"_s}, {&lyric, u"Form29"_s, u"歌词预览"_s, u"预览歌词"_s}};
    for (const auto &c : cases) {
        EXPECT_EQ(c.window->objectName(), c.name);
        EXPECT_EQ(c.window->windowTitle(), c.caption);
        EXPECT_EQ(c.window->playButton()->text(), c.play);
        EXPECT_EQ(c.window->stopButton()->text(), u"停止播放"_s);
        EXPECT_EQ(c.window->backButton()->text(), u"返        回"_s);
        EXPECT_EQ(c.window->lyricPanel()->size(), QSize(679, 390));
    }
}

// Both boxes start unselected (index -1) over one song. The song and lyric are chosen, then play,
// seeks past each timed line, stop, play again and back follow in turn.
TEST_F(SongPreviewWindowTest, TheLyricPreviewShowsTheDueLineUntilStoppedAndPlaysAgain)
{
    struct Seen
    {
        QString total, atStart, at5, at12, afterStop;
        int redAt12 = 0;
        bool blankAfterStop = false;
        MediaMode modeAfterStop = MediaMode::Playing;
        bool playingAgain = false;
    } seen;
    // The steps run once previewSong below shows the window. The final Back click closes it so
    // previewSong can return, and the recorded values are compared only after that.
    whenShown(&lyric, [&] {
        EXPECT_EQ(lyric.songBox()->count(), 1);
        EXPECT_EQ(lyric.songBox()->currentIndex(), -1);
        choose(lyric.songBox(), 0);
        choose(lyric.lyricBox(), 0);
        seen.total = lyric.totalTimeText();
        lyric.playButton()->click();
        seen.atStart = lyric.currentTimeText();
        playFrom(5200);
        seen.at5 = lyric.currentTimeText();
        playFrom(12400);
        seen.at12 = lyric.currentTimeText();
        // At 12.4 s the second line is due and is drawn in the stored red style.
        seen.redAt12 = redPixels(lyric.lyricPanel());
        lyric.stopButton()->click();
        seen.afterStop = lyric.currentTimeText();
        seen.blankAfterStop = allBlack(lyric.lyricPanel());
        seen.modeAfterStop = player.mode();
        lyric.playButton()->click();
        // Playing after Stop starts from the beginning: the position must be under 1000 ms, not
        // resume near 12 s.
        seen.playingAgain = player.mode() == MediaMode::Playing && player.position() < 1000;
        lyric.backButton()->click();
    });
    previewSong(model.form1, lyric, messages);

    EXPECT_EQ(seen.total, u"00:20"_s);
    EXPECT_EQ(seen.atStart, u"00:00"_s);
    EXPECT_EQ(seen.at5, u"00:05"_s);
    EXPECT_EQ(seen.at12, u"00:12"_s);
    EXPECT_GT(seen.redAt12, 50);
    EXPECT_EQ(seen.afterStop, u"00:00"_s);
    EXPECT_TRUE(seen.blankAfterStop);
    EXPECT_EQ(seen.modeAfterStop, MediaMode::Stopped);
    EXPECT_TRUE(seen.playingAgain);
    // Leaving stops the song.
    EXPECT_FALSE(lyric.isVisible());
    EXPECT_NE(player.mode(), MediaMode::Playing);
}

// Three cases are covered: the music window with only a lyric chosen, the lyric window with
// nothing chosen, and the lyric window with a lyric but no song. Each expects its own message and
// a window that is still open.
TEST_F(SongPreviewWindowTest, PlayingWithoutAChoiceIsToldAndTheWindowStays)
{
    const struct
    {
        SongPreviewWindow *window;
        bool chooseLyric;
        QString message;
    } cases[] = {
        {&music, true, u"没有选择音乐文件！"_s},
        {&lyric, false, u"没有选择歌词文件！"_s},
        {&lyric, true, u"没有选择音乐文件！选择音乐文件后再进行歌词预览"_s},
    };
    for (const auto &c : cases) {
        QString told;
        bool stayed = false;
        whenShown(c.window, [&] {
            if (c.chooseLyric)
                choose(c.window->lyricBox(), 0);
            // The answer is armed before the click that raises the box, so the box's text lands in
            // told and the box is dismissed.
            test::answerNextMessageBox(&told);
            c.window->playButton()->click();
            stayed = c.window->isVisible();
            c.window->backButton()->click();
        });
        previewSong(model.form1, *c.window, messages);
        EXPECT_EQ(told, c.message);
        EXPECT_TRUE(stayed);
    }
}

// For the song and then the lyric file, the file is deleted while the window is open. The preview
// names it, closes and leaves the song not playing, yet both model rows remain.
TEST_F(SongPreviewWindowTest, AFileThatHasGoneIsNamedAndThePreviewCloses)
{
    const struct
    {
        QString file;
        bool playFirst; // the song plays when the lyric is found gone
    } cases[] = {{u"甜蜜蜜.mp3"_s, false}, {u"甜蜜蜜.lrc"_s, true}};
    for (const auto &c : cases) {
        // Both files are rewritten at the start of each case because the previous case deleted one
        // of them.
        ASSERT_TRUE(test::writeToneMp3(tree.abs(u"甜蜜蜜.mp3"_s), 20.0));
        tree.writeFile(u"甜蜜蜜.lrc"_s, kSweetLyric);
        QString told;
        whenShown(&lyric, [&] {
            if (c.playFirst) {
                choose(lyric.songBox(), 0);
                choose(lyric.lyricBox(), 0);
                lyric.playButton()->click();
            }
            EXPECT_TRUE(QFile::remove(tree.abs(c.file)));
            test::answerNextMessageBox(&told);
            // The missing file is only met on the next choice, made in the box that matches the
            // deleted file's extension.
            choose(c.file.endsWith(u".mp3"_s) ? lyric.songBox() : lyric.lyricBox(), 0);
        });
        previewSong(model.form1, lyric, messages);
        EXPECT_TRUE(told.contains(c.file)) << told.toStdString();
        EXPECT_FALSE(lyric.isVisible());
        EXPECT_NE(player.mode(), MediaMode::Playing);
        // The rows stay: the user decides what becomes of them.
        EXPECT_EQ(model.form1.ListView_daoru_yinyue.rowCount(), 1);
        EXPECT_EQ(model.form1.ListView_daoru_LRC.rowCount(), 1);
    }
}

// Escape closes the window, and the player has to end exactly Stopped, not merely not Playing.
TEST_F(SongPreviewWindowTest, EscapeWhilePlayingStopsTheSong)
{
    bool wasPlaying = false;
    whenShown(&music, [&] {
        choose(music.songBox(), 0);
        music.playButton()->click();
        wasPlaying = player.mode() == MediaMode::Playing;
        QTest::keyClick(&music, Qt::Key_Escape);
    });
    previewSong(model.form1, music, messages);
    EXPECT_TRUE(wasPlaying);
    EXPECT_FALSE(music.isVisible());
    EXPECT_EQ(player.mode(), MediaMode::Stopped);
}
