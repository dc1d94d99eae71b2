// The song previews without windows, on real MP3 songs made with ffmpeg and real LRC files:
// what may open and play, the times shown, the line due at a position and how it looks, and
// songs or lyrics that have gone.
#include "preview/song_preview.h"

#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "core/project/project_model.h"
#include "media/lrc_tables.h"
#include "media/lyric_import.h"
#include "media/lyric_style.h"
#include "media/music_import.h"
#include "players/audio/ffmpeg_media_player.h"
#include "tests/songs/song_fixtures.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

// Tags out of order, a shared tag run and metadata, as lyric files come.
const QByteArray kLyric = "[ti:测试]\r\n"
                          "[ar:Velumo]\r\n"
                          "[00:00.50]第一句\r\n"
                          "[00:30.00]第四句\r\n"
                          "[00:12.30]第二句\r\n"
                          "[00:20.00][00:40.00]副歌\r\n";

class SongPreviewTest : public ::testing::Test
{
protected:
    void addSong(const QString &name, double seconds)
    {
        const QString path = tree.abs(name);
        ASSERT_TRUE(test::writeToneMp3(path, seconds));
        appendSong(model.form1, player, path);
    }

    void addLyric(const QString &name, const QByteArray &content = kLyric)
    {
        tree.writeFile(name, content);
        appendLyric(model.form1, tree.abs(name));
    }

    // Moves the playing song to `ms` and lets the position timer look.
    void playAt(SongPreview &preview, qint64 ms)
    {
        player.seek(ms);
        player.play();
        preview.tick();
    }

    static QString refusalOf(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const Failure &failure) {
            return failure.message();
        }
        return QString();
    }

    // The panel as the window paints it: black, with the line.
    static QImage panelPicture(const SongPreview &preview)
    {
        QImage picture(SongPreview::kPanelSize, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        preview.line().paint(painter);
        return picture;
    }

    TempTree tree;
    ProjectModel model;
    FfmpegMediaPlayer player;
};

// The pixels that are not black, and how many of them are plainly red.
struct Ink
{
    QRect bounds;
    int red = 0;
};

Ink inkOf(const QImage &picture)
{
    Ink ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < 60)
                continue;
            ink.bounds |= QRect(x, y, 1, 1);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++ink.red;
        }
    }
    return ink;
}

} // namespace

TEST_F(SongPreviewTest, EachPreviewOpensOnlyWithWhatItNeeds)
{
    const struct
    {
        SongPreviewKind kind;
        bool songs;
        bool lyrics;
        QString refusal;
    } cases[] = {
        {SongPreviewKind::Music, false, false, u"没有添加音乐文件,不能音乐预览！"_s},
        {SongPreviewKind::Music, false, true, u"没有添加音乐文件,不能音乐预览！"_s},
        {SongPreviewKind::Music, true, false, QString()},
        {SongPreviewKind::Lyric, false, false, u"没有添加歌词文件,不能歌词预览！"_s},
        {SongPreviewKind::Lyric, true, false, u"没有添加歌词文件,不能歌词预览！"_s},
        {SongPreviewKind::Lyric, false, true, u"没有找到音乐文件,添加音乐文件后再进行歌词预览！"_s},
        {SongPreviewKind::Lyric, true, true, QString()},
    };
    for (const auto &c : cases) {
        ProjectModel fresh;
        if (c.songs)
            fresh.form1.ListView_daoru_yinyue.appendRow({u"1"_s, u"歌"_s, u".mp3"_s, u"/歌.mp3"_s, u"00:01:00"_s,
                                                         u"1500"_s, u"wu"_s, u"wu"_s, u"wu"_s});
        if (c.lyrics)
            fresh.form1.ListView_daoru_LRC.appendRow(QStringList{u"1"_s, u"词"_s, u".lrc"_s, u"/词.lrc"_s, u"wu"_s,
                                                                 u"wu"_s}
                                                     + lyricStyleCells(LyricStyle{}));
        EXPECT_EQ(songPreviewRefusal(c.kind, fresh.form1).value_or(QString()), c.refusal)
            << int(c.kind) << c.songs << c.lyrics;
    }
}

TEST_F(SongPreviewTest, PlayingSaysWhatIsNotChosenYet)
{
    addSong(u"甜蜜蜜.mp3"_s, 2.0);
    addLyric(u"甜蜜蜜.lrc"_s);
    const struct
    {
        SongPreviewKind kind;
        bool song;
        bool lyric;
        QString missing;
    } cases[] = {
        {SongPreviewKind::Music, false, false, u"没有选择音乐文件！"_s},
        // A lyric alone is no song to play.
        {SongPreviewKind::Music, false, true, u"没有选择音乐文件！"_s},
        {SongPreviewKind::Lyric, false, false, u"没有选择歌词文件！"_s},
        {SongPreviewKind::Lyric, true, false, u"没有选择歌词文件！"_s},
        {SongPreviewKind::Lyric, false, true, u"没有选择音乐文件！选择音乐文件后再进行歌词预览"_s},
    };
    for (const auto &c : cases) {
        SongPreview preview(c.kind, model.form1, player);
        if (c.song)
            preview.chooseSong(0);
        if (c.lyric)
            preview.chooseLyric(0);
        EXPECT_EQ(preview.play().value_or(QString()), c.missing) << int(c.kind) << c.song << c.lyric;
        EXPECT_FALSE(preview.isPlaying());
        EXPECT_NE(player.mode(), MediaMode::Playing);
    }
}

TEST_F(SongPreviewTest, ChoosingASongShowsItsMeasuredLength)
{
    addSong(u"短.mp3"_s, 3.0);
    addSong(u"长.mp3"_s, 65.7);
    SongPreview preview(SongPreviewKind::Music, model.form1, player);
    preview.reset();
    EXPECT_EQ(preview.totalTime(), u"00:00"_s);
    EXPECT_EQ(preview.currentTime(), u"00:00"_s);

    preview.chooseSong(1);
    EXPECT_EQ(preview.songName(), u"长"_s);
    EXPECT_EQ(preview.totalTime(), u"01:05"_s);
    EXPECT_EQ(player.fileName(), tree.abs(u"长.mp3"_s));
    EXPECT_EQ(player.mode(), MediaMode::Stopped);
    preview.chooseSong(0);
    EXPECT_EQ(preview.totalTime(), u"00:03"_s);
}

TEST_F(SongPreviewTest, TheLineOfATagComesAtItsTimeAndStaysUntilTheNextTag)
{
    addSong(u"歌.mp3"_s, 45.0);
    addLyric(u"歌.lrc"_s);
    SongPreview preview(SongPreviewKind::Lyric, model.form1, player);
    preview.chooseSong(0);
    preview.chooseLyric(0);
    ASSERT_EQ(preview.play(), std::nullopt);
    ASSERT_TRUE(preview.isPlaying());

    const struct
    {
        qint64 ms;
        QString time;
        QString line;
    } cases[] = {
        {0, u"00:00"_s, QString()},
        {400, u"00:00"_s, QString()},
        {600, u"00:00"_s, u"第一句"_s},
        // The time reads 00:12 before the line tagged 00:12.30 is due: the line waits for it,
        // as it does in the album.
        {12000, u"00:12"_s, u"第一句"_s},
        {12250, u"00:12"_s, u"第一句"_s},
        {12300, u"00:12"_s, u"第二句"_s},
        {19900, u"00:19"_s, u"第二句"_s},
        {20000, u"00:20"_s, u"副歌"_s},
        {30500, u"00:30"_s, u"第四句"_s},
        {41000, u"00:41"_s, u"副歌"_s},
    };
    for (const auto &c : cases) {
        playAt(preview, c.ms);
        EXPECT_EQ(preview.currentTime(), c.time) << c.ms;
        EXPECT_EQ(preview.line().text(), c.line) << c.ms;
    }
}

TEST_F(SongPreviewTest, TheLineIsDrawnInTheLyricsStyleScaledToThePanel)
{
    addSong(u"歌.mp3"_s, 20.0);
    addLyric(u"歌.lrc"_s);
    const struct
    {
        LyricHorizontal horizontal;
        LyricVertical vertical;
        int colour;
        bool red;
        QPoint near; // where the ink's outer corner lies, 10 pixels in from the edges
    } cases[] = {
        {LyricHorizontal::Right, LyricVertical::Top, 255, true, {679 - 10, 10}},
        {LyricHorizontal::Left, LyricVertical::Bottom, 16777215, false, {10, 390 - 10}},
    };
    for (const auto &c : cases) {
        LyricStyle style;
        style.colourNumber = c.colour;
        style.horizontal = c.horizontal;
        style.vertical = c.vertical;
        storeLyricStyle(model.form1, 0, style);
        SongPreview preview(SongPreviewKind::Lyric, model.form1, player);
        preview.chooseSong(0);
        preview.chooseLyric(0);
        ASSERT_EQ(preview.play(), std::nullopt);
        playAt(preview, 12500);
        ASSERT_EQ(preview.line().text(), u"第二句"_s);

        // Size 10 of the 513-pixel settings sample is 13 points on the 679-pixel panel: 17
        // pixels at 96 dots per inch.
        EXPECT_EQ(preview.line().font().pixelSize(), 17);
        const Ink ink = inkOf(panelPicture(preview));
        ASSERT_FALSE(ink.bounds.isEmpty());
        EXPECT_EQ(ink.red > 20, c.red) << ink.red;
        // The glyphs' edge reaches a few pixels beyond the label, the glyphs stay a little
        // inside its height.
        const int x = c.horizontal == LyricHorizontal::Right ? ink.bounds.right() : ink.bounds.left();
        const int y = c.vertical == LyricVertical::Top ? ink.bounds.top() : ink.bounds.bottom();
        EXPECT_LE(std::abs(x - c.near.x()), 4) << ink.bounds.left() << "," << ink.bounds.right();
        EXPECT_LE(std::abs(y - c.near.y()), 8) << ink.bounds.top() << "," << ink.bounds.bottom();
        EXPECT_GT(ink.bounds.height(), 10);
        EXPECT_LT(ink.bounds.height(), 30);
        preview.stop();
    }
}

TEST_F(SongPreviewTest, TheEndOfTheSongStopsThePreview)
{
    addSong(u"歌.mp3"_s, 2.0);
    addLyric(u"歌.lrc"_s);
    SongPreview preview(SongPreviewKind::Lyric, model.form1, player);
    preview.chooseSong(0);
    preview.chooseLyric(0);
    ASSERT_EQ(preview.play(), std::nullopt);
    playAt(preview, 1000);
    ASSERT_EQ(preview.line().text(), u"第一句"_s);

    playAt(preview, player.length() - 20);
    QTest::qWait(80);
    preview.tick();
    EXPECT_FALSE(preview.isPlaying());
    EXPECT_EQ(preview.currentTime(), u"00:00"_s);
    EXPECT_EQ(preview.line().text(), QString());
    EXPECT_EQ(preview.totalTime(), u"00:02"_s);

    // Played again, it starts from the beginning.
    ASSERT_EQ(preview.play(), std::nullopt);
    EXPECT_TRUE(preview.isPlaying());
    EXPECT_LT(player.position(), 500);
}

TEST_F(SongPreviewTest, StoppingHalfWayAndPlayingAnotherSongStartsThatSongAfresh)
{
    addSong(u"一.mp3"_s, 10.0);
    addSong(u"二.mp3"_s, 20.0);
    SongPreview preview(SongPreviewKind::Music, model.form1, player);
    preview.chooseSong(0);
    ASSERT_EQ(preview.play(), std::nullopt);
    playAt(preview, 5200);
    EXPECT_EQ(preview.currentTime(), u"00:05"_s);

    preview.stop();
    EXPECT_FALSE(preview.isPlaying());
    EXPECT_EQ(preview.currentTime(), u"00:00"_s);
    EXPECT_EQ(player.mode(), MediaMode::Stopped);
    const qint64 stoppedAt = player.position();
    QTest::qWait(50);
    EXPECT_EQ(player.position(), stoppedAt);

    preview.chooseSong(1);
    EXPECT_EQ(preview.totalTime(), u"00:20"_s);
    ASSERT_EQ(preview.play(), std::nullopt);
    EXPECT_EQ(player.fileName(), tree.abs(u"二.mp3"_s));
    EXPECT_EQ(player.mode(), MediaMode::Playing);
    EXPECT_LT(player.position(), 500);
    EXPECT_EQ(preview.currentTime(), u"00:00"_s);
}

TEST_F(SongPreviewTest, TheMusicPreviewShowsNoLineOfAnotherSongsLyric)
{
    addSong(u"歌.mp3"_s, 20.0);
    addLyric(u"别的歌.lrc"_s);
    // The last parse, by another window or a render, is of some other song's lyric.
    parseLrcFile(model.form1, tree.abs(u"别的歌.lrc"_s));
    SongPreview preview(SongPreviewKind::Music, model.form1, player);
    preview.chooseSong(0);
    ASSERT_EQ(preview.play(), std::nullopt);
    playAt(preview, 12500);
    EXPECT_EQ(preview.currentTime(), u"00:12"_s);
    EXPECT_EQ(preview.line().text(), QString());

    // Chosen, the lyric plays along.
    preview.chooseLyric(0);
    playAt(preview, 12500);
    EXPECT_EQ(preview.line().text(), u"第二句"_s);
}

TEST_F(SongPreviewTest, SongsAndLyricsThatHaveGoneAreNamedAndNothingPlays)
{
    addSong(u"消失的歌.mp3"_s, 2.0);
    addSong(u"坏掉的歌.mp3"_s, 2.0);
    addLyric(u"消失的词.lrc"_s);

    // Gone before it is chosen.
    ASSERT_TRUE(QFile::remove(tree.abs(u"消失的歌.mp3"_s)));
    SongPreview music(SongPreviewKind::Music, model.form1, player);
    EXPECT_TRUE(refusalOf([&] { music.chooseSong(0); }).contains(u"消失的歌.mp3"_s));
    EXPECT_EQ(music.songName(), QString());
    EXPECT_EQ(music.play(), u"没有选择音乐文件！"_s);

    // Spoilt after it was chosen: found when it is to play.
    music.chooseSong(1);
    tree.writeFile(u"坏掉的歌.mp3"_s, "no longer a song");
    EXPECT_TRUE(refusalOf([&] { music.play(); }).contains(u"坏掉的歌.mp3"_s));
    EXPECT_FALSE(music.isPlaying());
    EXPECT_NE(player.mode(), MediaMode::Playing);
    EXPECT_EQ(music.songName(), QString());

    ASSERT_TRUE(QFile::remove(tree.abs(u"消失的词.lrc"_s)));
    SongPreview lyric(SongPreviewKind::Lyric, model.form1, player);
    EXPECT_TRUE(refusalOf([&] { lyric.chooseLyric(0); }).contains(u"消失的词.lrc"_s));
    EXPECT_EQ(lyric.lyricRow(), std::nullopt);
    EXPECT_EQ(lyric.lyricName(), QString());
    // The tables are untouched: the rows stay for the user to delete or replace.
    EXPECT_EQ(model.form1.ListView_daoru_yinyue.rowCount(), 2);
    EXPECT_EQ(model.form1.ListView_daoru_LRC.rowCount(), 1);
}
