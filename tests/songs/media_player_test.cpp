// The media player on real MP3 files made with ffmpeg: measuring, refusing what is not a
// playable MP3, and the position clock of a machine without sound.
#include "players/audio/ffmpeg_media_player.h"
#include "players/audio/song_decoder.h"
#include "players/audio/song_lengths_ahead.h"

#include "core/base/failure.h"
#include "tests/songs/song_fixtures.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

// Returns the Failure message measureSongMs raises for path, or an empty string when it measures
// the file.
QString refusalOf(const QString &path)
{
    try {
        measureSongMs(path);
    } catch (const Failure &failure) {
        return failure.message();
    }
    return QString();
}

} // namespace

TEST(SongLength, IsMeasuredToTheMillisecondWithoutTheEncodersPadding)
{
    TempTree tree;
    const struct
    {
        double seconds;
        qint64 ms;
    } cases[] = {{2.5, 2500}, {59.999, 59999}};
    // Each tone is written at the given length and must measure to the exact millisecond, 59.999 s
    // included.
    for (const auto &c : cases) {
        const QString path = tree.abs(u"tone %1.mp3"_s.arg(c.seconds));
        ASSERT_TRUE(test::writeToneMp3(path, c.seconds));
        EXPECT_EQ(measureSongMs(path), c.ms) << c.seconds;
    }
}

TEST(SongLength, NamesInUnicodeAndWithColonsOpen)
{
    TempTree tree;
    // The name mixes a space, a colon and non-ASCII letters.
    const QString path = tree.abs(u"歌 1:ü.mp3"_s);
    ASSERT_TRUE(test::writeToneMp3(path, 1.0));
    EXPECT_EQ(measureSongMs(path), 1000);
}

TEST(SongLength, FilesThatAreNotPlayableMp3AreRefusedByName)
{
    TempTree tree;
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"whole.mp3"_s), 6.0));
    QFile whole(tree.abs(u"whole.mp3"_s));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();

    // The samples: an empty file, the first half and the first 400 bytes of a real 6 s MP3, plain
    // text, and a WAV file given an .mp3 suffix. Each refusal, and the one for a file that does
    // not exist, must name the file.
    tree.writeFile(u"empty.mp3"_s, QByteArray());
    tree.writeFile(u"half.mp3"_s, bytes.left(bytes.size() / 2));
    tree.writeFile(u"header only.mp3"_s, bytes.left(400));
    tree.writeFile(u"text.mp3"_s, "this is not a song\n");
    ASSERT_TRUE(test::writeToneWav(tree.abs(u"wave.mp3"_s), 1.0));

    for (const QString &name : {u"empty.mp3"_s, u"half.mp3"_s, u"header only.mp3"_s, u"text.mp3"_s, u"wave.mp3"_s}) {
        const QString message = refusalOf(tree.abs(name));
        EXPECT_TRUE(message.contains(name)) << name.toStdString() << ": " << message.toStdString();
    }
    EXPECT_TRUE(refusalOf(tree.abs(u"missing.mp3"_s)).contains(u"missing.mp3"_s));
}

TEST(MediaPlayer, OpensStoppedAtTheStartWithTheSongsLength)
{
    TempTree tree;
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"a.mp3"_s), 2.5));
    FfmpegMediaPlayer player;
    // A fresh player is NotOpen; open measures the song and leaves it stopped at position 0
    // without playing.
    EXPECT_EQ(player.mode(), MediaMode::NotOpen);
    player.setFileName(tree.abs(u"a.mp3"_s));
    player.open();
    EXPECT_EQ(player.length(), 2500);
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(player.mode(), MediaMode::Stopped);
}

// Songs measured ahead, on the measuring thread, open as songs measured on the spot: the same
// length, the same refusal, and a song not measured ahead is measured when opened.
TEST(MediaPlayer, SongsMeasuredAheadOpenAsSongsMeasuredWhenOpened)
{
    TempTree tree;
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"a.mp3"_s), 2.5));
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"later.mp3"_s), 1.0));
    tree.writeFile(u"text.mp3"_s, "this is not a song\n");
    const QString a = tree.abs(u"a.mp3"_s);
    const QString text = tree.abs(u"text.mp3"_s);
    const QString missing = tree.abs(u"missing.mp3"_s);
    // The list measured ahead holds a refusal, a duplicate and a nonexistent file; later.mp3 is
    // left out so it has to be measured on open.
    SongLengthsAhead ahead({text, a, missing, a});
    FfmpegMediaPlayer player;
    player.takeLengthsFrom(&ahead);

    const struct
    {
        QString path;
        qint64 length; // 0: refused
    } cases[] = {{a, 2500}, {text, 0}, {missing, 0}, {tree.abs(u"later.mp3"_s), 1000}, {a, 2500}};
    for (const auto &c : cases) {
        player.setFileName(c.path);
        if (c.length > 0) {
            player.open();
            EXPECT_EQ(player.length(), c.length) << c.path.toStdString();
            EXPECT_EQ(player.mode(), MediaMode::Stopped);
            continue;
        }
        try {
            player.open();
            ADD_FAILURE() << "opened " << c.path.toStdString();
        } catch (const Failure &failure) {
            // A refusal from the ahead measurement must read word for word like one measured on
            // the spot.
            EXPECT_EQ(failure.message(), refusalOf(c.path));
            EXPECT_TRUE(failure.message().contains(QFileInfo(c.path).fileName())) << failure.message().toStdString();
        }
        // Whatever the previous case opened, a refused open leaves the player NotOpen.
        EXPECT_EQ(player.mode(), MediaMode::NotOpen);
    }
}

// A good song is opened first, so the failing open must also drop it: length 0, NotOpen, and play
// has nothing to start.
TEST(MediaPlayer, AFailedOpenLeavesNoSongBehind)
{
    TempTree tree;
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"a.mp3"_s), 2.5));
    tree.writeFile(u"b.mp3"_s, "garbage");
    FfmpegMediaPlayer player;
    player.setFileName(tree.abs(u"a.mp3"_s));
    player.open();
    player.setFileName(tree.abs(u"b.mp3"_s));
    EXPECT_THROW(player.open(), Failure);
    EXPECT_EQ(player.mode(), MediaMode::NotOpen);
    EXPECT_EQ(player.length(), 0);
    player.play();
    EXPECT_EQ(player.mode(), MediaMode::NotOpen);
}

TEST(MediaPlayer, PositionFollowsPlayStopSeekAndTheEnd)
{
    TempTree tree;
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"a.mp3"_s), 1.0));
    FfmpegMediaPlayer player;
    player.setFileName(tree.abs(u"a.mp3"_s));
    player.open();

    player.play();
    EXPECT_EQ(player.mode(), MediaMode::Playing);
    QThread::msleep(200);
    const qint64 afterPlaying = player.position();
    // A 150 ms floor rather than 200 leaves room for thread scheduling; the upper bound shows the
    // clock did not run to the end.
    EXPECT_GE(afterPlaying, 150);
    EXPECT_LT(afterPlaying, 1000);

    player.stop();
    const qint64 stoppedAt = player.position();
    EXPECT_GE(stoppedAt, afterPlaying);
    QThread::msleep(100);
    // A stopped clock does not move: after 100 ms the position is unchanged.
    EXPECT_EQ(player.position(), stoppedAt);
    EXPECT_EQ(player.mode(), MediaMode::Stopped);

    player.seek(900);
    EXPECT_EQ(player.position(), 900);
    player.play();
    QThread::msleep(300);
    // From 900 ms, 300 ms of play passes the 1000 ms end, so the position holds at the length and
    // the player returns to Stopped by itself.
    EXPECT_EQ(player.position(), 1000);
    EXPECT_EQ(player.mode(), MediaMode::Stopped);

    // At the end there is nothing left to play until the caller rewinds.
    player.play();
    EXPECT_EQ(player.mode(), MediaMode::Stopped);
    player.seek(5000);
    // A seek past the end holds at the length, 1000, rather than 5000.
    EXPECT_EQ(player.position(), 1000);
    player.seek(0);
    player.play();
    EXPECT_EQ(player.mode(), MediaMode::Playing);
}

TEST(SongDecoder, PcmCoversTheWholeSongAndSeekingSkipsAhead)
{
    TempTree tree;
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"a.mp3"_s), 2.0));
    SongDecoder whole(tree.abs(u"a.mp3"_s));
    EXPECT_EQ(whole.sampleRate(), 44100);
    EXPECT_EQ(whole.channelCount(), 1);
    QByteArray pcm;
    while (whole.decodeFrame())
        whole.appendPcm(pcm);
    // Dividing the byte count by 2 bytes per mono sample and 44100 samples per second gives
    // seconds: about 2.0 for the whole 2 s tone.
    EXPECT_NEAR(double(pcm.size()) / 2 / 44100, 2.0, 0.03);

    SongDecoder seeking(tree.abs(u"a.mp3"_s));
    seeking.seek(1500);
    QByteArray rest;
    while (seeking.decodeFrame())
        seeking.appendPcm(rest);
    // After seeking to 1500 ms about 0.5 s remains, checked with a wider tolerance than the
    // whole-song case.
    EXPECT_NEAR(double(rest.size()) / 2 / 44100, 0.5, 0.1);
}
