// Lyrics in time with their songs, measured on the album itself: where each song starts in the
// decoded sound, and on which decoded frame each of its lines first shows.
#include "render/album_session.h"

#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "tests/encoder/media_probe.h"
#include "tests/render/heard_songs.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

constexpr int kTimingWidth = 320;
constexpr int kTimingHeight = 176;

// Every song is a tone of its own, so the decoded sound tells where each one starts.
const test::ToneSong kTimedSongs[] = {{10.6, 300}, {7.3, 900}, {12.9, 2000}};

// The two lines of every lyric, told apart on a frame by how wide they are.
struct Line
{
    double tag;
    QString text;
};
const Line kLines[] = {{1.0, u"国"_s}, {5.0, u"国国国国国国"_s}};

enum class Shown { Nothing, Short, Long };

// The lyric band at the foot of a frame, by the number of columns holding the lyric's green.
Shown lineOn(const QImage &band)
{
    int columns = 0;
    for (int x = 0; x < band.width(); ++x) {
        for (int y = 0; y < band.height(); ++y) {
            const QColor c(band.pixel(x, y));
            if (c.green() > 150 && c.red() < 120 && c.blue() < 120) {
                ++columns;
                break;
            }
        }
    }
    return columns < 8 ? Shown::Nothing : columns < 90 ? Shown::Short : Shown::Long;
}

struct Album
{
    std::vector<double> songStarts; // on the video's clock, from the decoded sound
    double soundEnd = 0;
    std::vector<Shown> lines; // per decoded frame
};

class SongTimingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(30, Qt::blue));
        test::addInstance(tree, model, 1, 800, Qt::red, test::slotTemplate(800));
        for (int k = 0; k < 3; ++k) {
            const QString n = QString::number(k + 1);
            const QString song = tree.abs(u"歌曲"_s + n + u".mp3"_s);
            test::makeTone(song, kTimedSongs[k].seconds, 44100, 2, kTimedSongs[k].frequency);
            const QString key = u"key"_s + n;
            // The table keeps whole seconds; the album must not.
            model.form1.ListView_daoru_yinyue.appendRow({n, u"歌曲"_s + n, u".mp3"_s, song, u"00:00:10"_s,
                                                         QString::number(int(kTimedSongs[k].seconds) * 25), key,
                                                         u"歌词"_s + n, u"wu"_s});
            QByteArray lrc;
            for (const Line &line : kLines)
                lrc += u"[00:%1.00]%2\n"_s.arg(int(line.tag), 2, 10, QChar(u'0')).arg(line.text).toUtf8();
            tree.writeFile(u"歌词"_s + n + u".lrc"_s, lrc);
            model.form1.ListView_daoru_LRC.appendRow({n, u"歌词"_s + n, u".lrc"_s, tree.abs(u"歌词"_s + n + u".lrc"_s),
                                                      key, u"歌曲"_s + n, u"clLime"_s, u"65280"_s, u"36"_s, u"黑体"_s,
                                                      u"cuti"_s, u"wu"_s, u"wu"_s, u"juzhong"_s, u"xiamian"_s});
        }
    }

    Album render(bool photoLength, bool loopMusic)
    {
        model.form2.RadioButton1 = photoLength;
        model.form2.RadioButton2 = !photoLength;
        model.form2.CheckBox1 = loopMusic;
        const QString path = test::renderDvdAlbum(program, model, tree.abs(u"album.mpg"_s), {kTimingWidth, kTimingHeight});

        Album album;
        const test::HeardSongs heard = test::hearSongs(path, {kTimedSongs[0].frequency, kTimedSongs[1].frequency,
                                                                          kTimedSongs[2].frequency});
        album.songStarts = heard.starts;
        album.soundEnd = heard.end;
        for (const QImage &band : test::decodeVideoBand(path, QRect(0, kTimingHeight - 60, kTimingWidth, 60)))
            album.lines.push_back(lineOn(band));
        return album;
    }

    // The first frame from `from` on that shows `line`.
    static std::optional<int> firstFrame(const Album &album, Shown line, int from)
    {
        for (int frame = std::max(from, 0); frame < int(album.lines.size()); ++frame) {
            if (album.lines[size_t(frame)] == line)
                return frame;
        }
        return std::nullopt;
    }

    // Every line of every song that starts in the album is shown within a frame of its time.
    static void expectLinesOnTime(const Album &album, int songsPlayed)
    {
        ASSERT_GE(int(album.songStarts.size()), songsPlayed);
        for (int k = 0; k < songsPlayed; ++k) {
            const double start = album.songStarts[size_t(k)];
            SCOPED_TRACE(u"song %1, heard from %2 s"_s.arg(k + 1).arg(start).toStdString());
            // The song before takes its line with it when it ends.
            const std::optional<int> cleared = firstFrame(album, Shown::Nothing, int(start / test::kFrameSeconds) - 2);
            ASSERT_TRUE(cleared);
            if (k > 0) {
                EXPECT_NEAR(*cleared * test::kFrameSeconds, start, test::kFrameSeconds) << "the line of the song before is cleared";
            }
            const Shown kinds[] = {Shown::Short, Shown::Long};
            for (int l = 0; l < 2; ++l) {
                const std::optional<int> frame = firstFrame(album, kinds[l], *cleared);
                ASSERT_TRUE(frame) << "line " << l + 1 << " never shows";
                EXPECT_NEAR(*frame * test::kFrameSeconds, start + kLines[l].tag, test::kFrameSeconds) << "line " << l + 1;
            }
        }
    }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
};

TEST_F(SongTimingTest, LinesOfEverySongComeAtTheirTimeInThePhotoLengthAlbum)
{
    const Album album = render(true, false);
    ASSERT_EQ(album.songStarts.size(), 3u);
    // The songs play whole, one after another.
    EXPECT_NEAR(album.songStarts[1] - album.songStarts[0], 10.6, 0.02);
    EXPECT_NEAR(album.songStarts[2] - album.songStarts[1], 7.3, 0.02);
    expectLinesOnTime(album, 3);
    // After the last song no line is left over the pictures.
    const int silentFrom = int(std::ceil((album.soundEnd + test::kFrameSeconds) / test::kFrameSeconds));
    for (int frame = silentFrom; frame < int(album.lines.size()); ++frame)
        ASSERT_EQ(album.lines[size_t(frame)], Shown::Nothing) << "frame " << frame;
}

TEST_F(SongTimingTest, TheMusicLengthAlbumEndsWithItsSoundAndKeepsEveryLineInTime)
{
    const Album album = render(false, false);
    expectLinesOnTime(album, 3);
    EXPECT_NEAR(album.lines.size() * test::kFrameSeconds, album.soundEnd, test::kFrameSeconds) << "the video ends with the sound";
}

TEST_F(SongTimingTest, LoopedSongsBringTheirLinesAgain)
{
    // 900 frames of album, 30.8 s of songs: the first song plays a second time.
    const Album album = render(true, true);
    ASSERT_GE(album.songStarts.size(), 4u);
    EXPECT_NEAR(album.songStarts[3] - album.songStarts[0], 30.8, 0.03);
    expectLinesOnTime(album, 4);
}

} // namespace
