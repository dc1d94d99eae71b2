// Karaoke in the album: the two lines over the frame, their place and size, the wipe measured
// on the decoded album against the decoded sound, and the lyric type that turns it off.
#include "render/album_session.h"
#include "render/karaoke_track.h"

#include "app/panels/item_exchange.h"
#include "core/project/media_columns.h"
#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "media/media_lists.h"
#include "media/music_delete.h"
#include "tests/encoder/media_probe.h"
#include "tests/render/heard_songs.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {


QByteArray scriptOf(const QStringList &lines)
{
    QByteArray bytes = "karaoke.rows := 2;\n";
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

QString addLine(const QString &start, const QString &end, const QString &text, const QString &durations)
{
    return u"karaoke.add('%1', '%2', '%3', '%4');"_s.arg(start, end, text, durations);
}

class KaraokeFixture
{
protected:
    void addSong(const QString &path, double seconds)
    {
        const QString n = QString::number(model.form1.ListView_daoru_yinyue.rowCount() + 1);
        model.form1.ListView_daoru_yinyue.appendRow({n, u"歌曲"_s + n, u".mp3"_s, path, u"00:00:10"_s,
                                                     QString::number(int(seconds) * 25), u"wu"_s, u"wu"_s, u"wu"_s});
        model.form1.suiListView_yinyue_liebiao.appendRow(
            musicListRow(model.form1, model.form1.ListView_daoru_yinyue.rowCount() - 1));
    }

    void addScript(const QByteArray &bytes, const QString &size = u"25"_s, const QString &form = u"jianti"_s)
    {
        addScriptIn(bytes, size, form, {u"clWhite"_s, 0xffffff}, {u"clBlue"_s, 0xff0000});
    }
    // Colours as the karaoke table stores them: a name and its number, 0xBBGGRR.
    struct StoredColour
    {
        QString name;
        int number;
    };
    void addScriptIn(const QByteArray &bytes, const QString &size, const QString &form, const StoredColour &colour,
                     const StoredColour &wipe)
    {
        const QString n = QString::number(model.form1.suiListView_ksc.rowCount() + 1);
        tree.writeFile(u"歌词"_s + n + u".ksc"_s, bytes);
        model.form1.suiListView_ksc.appendRow({n, u"歌词"_s + n, colour.name, wipe.name, u"黑体"_s, size, u"T"_s,
                                               u"F"_s, u"F"_s, tree.abs(u"歌词"_s + n + u".ksc"_s),
                                               QString::number(colour.number), QString::number(wipe.number), form,
                                               u"wu"_s});
    }

    // A working tree with one 800-frame template over a grey photo and the closing template.
    void prepareAlbum()
    {
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(30, Qt::darkGray));
        test::addInstance(tree, model, 1, 800, Qt::darkGray, test::slotTemplate(800));
    }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
};

class KaraokeTrackTest : public KaraokeFixture, public ::testing::Test
{
protected:
    // The track shown at `seconds` into an album of one song starting at 0.
    void showAt(KaraokeTrack &track, double seconds)
    {
        track.start({{0, 0.0, 60.0}});
        track.showFrame(std::llround(seconds / test::kFrameSeconds));
    }
};

TEST_F(KaraokeTrackTest, LinesStandWhereTheWindowPutsThemScaledToTheFrame)
{
    addSong(u"/m/1.mp3"_s, 60);
    addScript(scriptOf({addLine(u"00:02.000"_s, u"00:03.000"_s, u"我们[Hi]"_s, u"350,430,800"_s),
                        addLine(u"00:02.500"_s, u"00:04.000"_s, u"一二"_s, u"500,500"_s)}));
    KaraokeTrack track(model.form1, model.form49, model.frmMain, QSize(1920, 1080));
    showAt(track, 1.5);
    ASSERT_EQ(track.upper().text(), u"我们Hi"_s);
    ASSERT_EQ(track.lower().text(), u"一二"_s);
    // Size 25 on the 800-pixel window is 60 points on the 1920-pixel frame, 80 pixels.
    EXPECT_EQ(track.font().pixelSize(), 80);
    EXPECT_TRUE(track.font().bold());
    EXPECT_EQ(track.upper().position(), QPoint(180, 811));
    const int lowerWidth = QFontMetrics(track.font()).horizontalAdvance(u"一二"_s);
    // The panel's 10-pixel padding and 20-pixel margin, 2.4 times as wide as the font.
    EXPECT_EQ(track.lower().position(), QPoint(1920 - (lowerWidth + 24) - 48, 931));

    // Half the size at 960 x 540: the same picture, smaller.
    KaraokeTrack half(model.form1, model.form49, model.frmMain, QSize(960, 540));
    showAt(half, 1.5);
    EXPECT_EQ(half.font().pixelSize(), 40);
    EXPECT_EQ(half.upper().position(), QPoint(90, 405));
}

TEST_F(KaraokeTrackTest, TraditionalOrSimplifiedAsTheStyleAsks)
{
    addSong(u"/m/1.mp3"_s, 60);
    addScript(scriptOf({addLine(u"00:02.000"_s, u"00:03.000"_s, u"头发[OK]"_s, u"300,300,300"_s)}), u"25"_s,
              u"fanti"_s);
    addSong(u"/m/2.mp3"_s, 60);
    addScript(scriptOf({addLine(u"00:02.000"_s, u"00:03.000"_s, u"頭髮"_s, u"300,300"_s)}));
    KaraokeTrack track(model.form1, model.form49, model.frmMain, QSize(1920, 1080));
    track.start({{0, 0.0, 10.0}, {1, 10.0, 10.0}});
    track.showFrame(50);
    EXPECT_EQ(track.upper().text(), u"頭髮OK"_s);
    track.showFrame(300);
    EXPECT_EQ(track.upper().text(), u"头发"_s);
}

// Songs are dragged in the music panel and deleted as the windows do; the words drawn over each
// song stay those of the script imported with it (song N with the script whose line is N's).
// Tables that were never changed pair song i with script i, as they always did.
TEST_F(KaraokeTrackTest, EachSongKeepsItsOwnScriptWhenSongsAreDraggedOrDeleted)
{
    const QStringList words = {u"一一"_s, u"二二"_s, u"三三"_s};
    const struct
    {
        const char *what;
        std::function<void()> change;
        QStringList songs; // the songs left, in album order
    } cases[] = {
        {"untouched", [] {}, {u"歌曲1"_s, u"歌曲2"_s, u"歌曲3"_s}},
        {"first dragged onto last", [&] { dropItem(model.form1, program, MediaKind::Music, 0, {2}); },
         {u"歌曲3"_s, u"歌曲2"_s, u"歌曲1"_s}},
        {"second deleted", [&] { deleteSong(model.form1, program, 1); }, {u"歌曲1"_s, u"歌曲3"_s}},
        {"dragged, then the first deleted",
         [&] {
             dropItem(model.form1, program, MediaKind::Music, 2, {1});
             deleteSong(model.form1, program, 0);
         },
         {u"歌曲3"_s, u"歌曲2"_s}},
        {"every song deleted", [&] { deleteAllSongs(model.form1, model.form2, program); }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        model.form1.ListView_daoru_yinyue.clear();
        model.form1.suiListView_yinyue_liebiao.clear();
        model.form1.suiListView_ksc.clear();
        for (int k = 0; k < 3; ++k) {
            addSong(u"/m/"_s + QString::number(k + 1) + u".mp3"_s, 10);
            addScript(scriptOf({addLine(u"00:01.000"_s, u"00:03.000"_s, words[k], u"1000,1000"_s)}));
        }
        c.change();

        const StringTable &music = model.form1.ListView_daoru_yinyue;
        std::vector<PlannedSong> planned;
        for (int row = 0; row < music.rowCount(); ++row)
            planned.push_back({row, row * 10.0, 10.0});
        KaraokeTrack track(model.form1, model.form49, model.frmMain, QSize(960, 540));
        track.start(planned);
        QStringList songs;
        for (int row = 0; row < music.rowCount(); ++row) {
            const QString song = music.cell(row, music_col::Name);
            songs << song;
            track.showFrame(row * 250 + 50);
            EXPECT_EQ(track.upper().text(), words[song.right(1).toInt() - 1]) << song.toStdString();
        }
        EXPECT_EQ(songs, c.songs);
        EXPECT_EQ(model.form1.suiListView_ksc.rowCount(), c.songs.size()) << "a deleted song's script goes with it";
    }
}

// Pixels of the wipe colour (blue) and of the lyric colour (white) in a painted frame.
struct Colours
{
    int blue = 0;
    int white = 0;
};

Colours coloursOf(const KaraokeTrack &track)
{
    QImage frame(960, 540, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    track.paint(painter);
    painter.end();
    Colours colours;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c(frame.pixel(x, y));
            colours.blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
            colours.white += c.blue() > 200 && c.red() > 200 && c.green() > 200;
        }
    }
    return colours;
}

TEST_F(KaraokeTrackTest, LyricTypeAndMissingScriptsDecideWhetherKaraokeIsDrawn)
{
    addSong(u"/m/1.mp3"_s, 60);
    addSong(u"/m/2.mp3"_s, 60);
    addSong(u"/m/3.mp3"_s, 60);
    const QByteArray script = scriptOf({addLine(u"00:01.000"_s, u"00:03.000"_s, u"一二三四"_s, u"500,500,500,500"_s)});
    addScript(script);
    addScript(script);
    QFile::remove(model.form1.suiListView_ksc.cell(1, 9));
    const struct
    {
        QString type;
        int song;
        bool drawn;
    } cases[] = {
        {u"shiyong_lrcksc"_s, 0, true},  {u"shiyong_ksc"_s, 0, true}, {u"shiyong_lrc"_s, 0, false},
        {u"shiyong_lrcksc"_s, 1, false}, // its script has gone: reported, the song plays on
        {u"shiyong_lrcksc"_s, 2, false}, // three songs, two scripts
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " song " + std::to_string(c.song + 1));
        model.form49.Edit1_shiyong_lrc_or_ksc.setText(c.type);
        KaraokeTrack track(model.form1, model.form49, model.frmMain, QSize(960, 540));
        track.start({{0, 0.0, 10.0}, {1, 10.0, 10.0}, {2, 20.0, 10.0}});
        track.showFrame(c.song * 250 + 50); // two seconds into the song: half wiped
        const Colours colours = coloursOf(track);
        EXPECT_EQ(colours.blue > 100 && colours.white > 100, c.drawn)
            << colours.blue << " blue, " << colours.white << " white pixels";
        const QStringList problems = track.takeProblems();
        EXPECT_EQ(problems.size(), c.song == 1 ? 1 : 0);
        if (c.song == 1 && !problems.isEmpty()) {
            EXPECT_TRUE(problems.first().contains(u"歌词2.ksc"_s)) << problems.first().toStdString();
        }
    }
}

// Album frames 640 x 360. Each song is a tone of its own; the script's lines are 国, space,
// 国 … with each 国 sung quickly and each space long, so on the decoded frames the wipe stands
// still during a space and starts moving again, fast, when the next 国 is sung.
constexpr int kKaraokeWidth = 640;
constexpr int kKaraokeHeight = 360;
const test::ToneSong kKaraokeSongs[] = {{9.6, 300}, {8.7, 900}, {4.0, 2000}};
// Start times in the song of every 国 of the two lines (upper 2.3 s, lower 6.2 s).
const double kUnitStarts[] = {2.3, 3.9, 5.5, 6.2, 7.8};

class KaraokeAlbumTest : public KaraokeFixture, public ::testing::Test
{
protected:
    void SetUp() override
    {
        prepareAlbum();
        for (int k = 0; k < 3; ++k) {
            const QString song = tree.abs(u"歌曲"_s + QString::number(k + 1) + u".mp3"_s);
            test::makeTone(song, kKaraokeSongs[k].seconds, 44100, 2, kKaraokeSongs[k].frequency);
            addSong(song, kKaraokeSongs[k].seconds);
        }
        // Two scripts for three songs: the third plays without karaoke.
        for (int k = 0; k < 2; ++k)
            addScript(scriptOf({addLine(u"00:02.300"_s, u"00:06.100"_s, u"国 国 国"_s, u"200,1400,200,1400,200"_s),
                                addLine(u"00:06.200"_s, u"00:08.400"_s, u"国 国"_s, u"200,1400,200"_s)}),
                      u"40"_s);
    }

    TempTree scratch;
};

// Columns of the wipe colour in the upper (left half) or lower (right half) line's band.
int wipedColumns(const QImage &band, bool upper)
{
    int columns = 0;
    for (int x = upper ? 0 : band.width() / 2; x < (upper ? band.width() / 2 : band.width()); ++x) {
        for (int y = 0; y < band.height(); ++y) {
            const QColor c(band.pixel(x, y));
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

// The first frame from `from` on where the wipe has grown by two columns past what it covered
// at `from`.
std::optional<int> wipeMoves(const std::vector<int> &columns, int from)
{
    for (int frame = from + 1; frame < int(columns.size()); ++frame) {
        if (columns[size_t(frame)] >= columns[size_t(from)] + 2)
            return frame;
    }
    return std::nullopt;
}

TEST_F(KaraokeAlbumTest, EveryUnitIsWipedWhenItIsSungInEverySong)
{
    model.form2.RadioButton1 = false; // as long as the music
    model.form2.RadioButton2 = true;
    const QString album = test::renderDvdAlbum(program, model, tree.abs(u"album.mpg"_s), {kKaraokeWidth, kKaraokeHeight});

    const test::HeardSongs heard = test::hearSongs(album, {300, 900, 2000});
    ASSERT_EQ(heard.starts.size(), 3u);
    std::vector<int> upper;
    std::vector<int> lower;
    for (const QImage &band : test::decodeVideoBand(album, QRect(0, 250, kKaraokeWidth, kKaraokeHeight - 250))) {
        upper.push_back(wipedColumns(band, true));
        lower.push_back(wipedColumns(band, false));
    }

    for (int song = 0; song < 2; ++song) {
        const double start = heard.starts[size_t(song)];
        SCOPED_TRACE(u"song %1, heard from %2 s"_s.arg(song + 1).arg(start).toStdString());
        for (size_t unit = 0; unit < std::size(kUnitStarts); ++unit) {
            const double sung = start + kUnitStarts[unit];
            const std::vector<int> &side = unit < 3 ? upper : lower;
            // From 0.3 s before the unit is sung: the wipe stands still (at a space, or not begun).
            const int before = int(std::floor((sung - 0.3) / test::kFrameSeconds));
            const std::optional<int> moved = wipeMoves(side, before);
            ASSERT_TRUE(moved) << "unit " << unit + 1 << " is never wiped";
            EXPECT_NEAR(*moved * test::kFrameSeconds, sung, 2 * test::kFrameSeconds) << "unit " << unit + 1;
        }
    }
    // The third song has no script: nothing is wiped from its start on.
    for (int frame = int(std::ceil(heard.starts[2] / test::kFrameSeconds)) + 1; frame < int(upper.size()); ++frame)
        ASSERT_EQ(upper[size_t(frame)] + lower[size_t(frame)], 0) << "frame " << frame;
}

// A drag and a delete in the music panel, seen on the decoded album: every song is a tone of
// its own and every script is drawn in a colour of its own, so what is heard tells the song and
// what is seen over it the script.
class KaraokeBindingAlbumTest : public KaraokeFixture, public ::testing::Test
{
};

TEST_F(KaraokeBindingAlbumTest, AfterADragAndADeleteEverySongIsSungWithItsOwnScript)
{
    prepareAlbum();
    const StoredColour red{u"clRed"_s, 0x0000ff};
    const StoredColour green{u"clLime"_s, 0x00ff00};
    const StoredColour blue{u"clBlue"_s, 0xff0000};
    const struct
    {
        int frequency;
        StoredColour colour;
    } imported[] = {{300, red}, {900, green}, {2000, blue}};
    for (const auto &song : imported) {
        const QString path = tree.abs(u"歌曲"_s + QString::number(song.frequency) + u".mp3"_s);
        test::makeTone(path, 4.0, 44100, 2, song.frequency);
        addSong(path, 4.0);
        addScriptIn(scriptOf({addLine(u"00:00.500"_s, u"00:03.500"_s, u"国国国"_s, u"1000,1000,1000"_s)}), u"40"_s,
                    u"jianti"_s, song.colour, song.colour);
    }
    dropItem(model.form1, program, MediaKind::Music, 0, {2}); // 2000 Hz, 900 Hz, 300 Hz
    deleteSong(model.form1, program, 1);                       // 2000 Hz, 300 Hz
    model.form2.RadioButton1 = false; // as long as the music
    model.form2.RadioButton2 = true;
    const QString album = test::renderDvdAlbum(program, model, tree.abs(u"album.mpg"_s), {kKaraokeWidth, kKaraokeHeight});

    const test::HeardSongs heard = test::hearSongs(album, {2000, 300});
    ASSERT_EQ(heard.starts.size(), 2u);
    const std::vector<QImage> bands = test::decodeVideoBand(album, QRect(0, 250, kKaraokeWidth, kKaraokeHeight - 250));
    const struct
    {
        const char *heard;
        const char *expected;
    } songs[] = {{"2000 Hz", "blue"}, {"300 Hz", "red"}};
    for (size_t k = 0; k < std::size(songs); ++k) {
        SCOPED_TRACE(songs[k].heard);
        QMap<QString, int> seen{{u"red"_s, 0}, {u"green"_s, 0}, {u"blue"_s, 0}};
        // From a second and a half into the song to three: the line stands, partly wiped.
        const int first = int(std::ceil((heard.starts[k] + 1.5) / test::kFrameSeconds));
        const int last = int(std::floor((heard.starts[k] + 3.0) / test::kFrameSeconds));
        ASSERT_LT(last, int(bands.size()));
        for (int frame = first; frame <= last; ++frame) {
            const QImage &band = bands[size_t(frame)];
            for (int y = 0; y < band.height(); ++y) {
                for (int x = 0; x < band.width(); ++x) {
                    const QColor c(band.pixel(x, y));
                    seen[u"red"_s] += c.red() > 150 && c.green() < 90 && c.blue() < 90;
                    seen[u"green"_s] += c.green() > 150 && c.red() < 90 && c.blue() < 90;
                    seen[u"blue"_s] += c.blue() > 150 && c.red() < 90 && c.green() < 90;
                }
            }
        }
        const QString expected = QString::fromLatin1(songs[k].expected);
        EXPECT_GT(seen[expected], 100 * (last - first + 1)) << expected.toStdString() << " words are drawn";
        for (const QString &other : seen.keys()) {
            if (other != expected) {
                EXPECT_LT(seen[other], 5 * (last - first + 1)) << other.toStdString() << " words are drawn too";
            }
        }
    }
}

// A lyric line and a karaoke line timed alike, 5.010 s into the song: the lyric line in green,
// the karaoke's first unit (10 ms long, so wiped whole at once) in blue.
class OneSongClockTest : public KaraokeFixture, public ::testing::Test
{
protected:
    void SetUp() override
    {
        prepareAlbum();
        const QString song = tree.abs(u"歌曲1.mp3"_s);
        test::makeTone(song, 7.0, 44100, 2, 600);
        model.form1.ListView_daoru_yinyue.appendRow({u"1"_s, u"歌曲1"_s, u".mp3"_s, song, u"00:00:07"_s, u"175"_s,
                                                     u"key1"_s, u"歌词1"_s, u"wu"_s});
        tree.writeFile(u"歌词1.lrc"_s, u"[00:05.01]国国国国\n"_s.toUtf8());
        model.form1.ListView_daoru_LRC.appendRow({u"1"_s, u"歌词1"_s, u".lrc"_s, tree.abs(u"歌词1.lrc"_s), u"key1"_s,
                                                  u"歌曲1"_s, u"clLime"_s, u"65280"_s, u"36"_s, u"黑体"_s, u"cuti"_s,
                                                  u"wu"_s, u"wu"_s, u"juzhong"_s, u"shangmian"_s});
        addScript(scriptOf({addLine(u"00:05.010"_s, u"00:06.500"_s, u"国国"_s, u"10,1400"_s)}), u"40"_s);
        model.form49.Edit1_shiyong_lrc_or_ksc.setText(u"shiyong_lrcksc"_s);
        model.form2.RadioButton1 = false; // as long as the music
        model.form2.RadioButton2 = true;
    }
};

TEST_F(OneSongClockTest, ALyricLineAndAKaraokeUnitTimedAlikeComeOnTheSameFrame)
{
    const QString album = test::renderDvdAlbum(program, model, tree.abs(u"album.mpg"_s), {kKaraokeWidth, kKaraokeHeight});

    const test::HeardSongs heard = test::hearSongs(album, {600});
    ASSERT_EQ(heard.starts.size(), 1u);
    std::optional<int> lyricFrame;
    std::optional<int> wipeFrame;
    int frame = 0;
    for (const QImage &picture : test::decodeVideoBand(album, QRect(0, 0, kKaraokeWidth, kKaraokeHeight))) {
        int green = 0;
        int blue = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c(picture.pixel(x, y));
                green += c.green() > 150 && c.red() < 100 && c.blue() < 100;
                blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        }
        if (!lyricFrame && green > 40)
            lyricFrame = frame;
        if (!wipeFrame && blue > 40)
            wipeFrame = frame;
        ++frame;
    }
    ASSERT_TRUE(lyricFrame) << "the lyric line never shows";
    ASSERT_TRUE(wipeFrame) << "the karaoke unit is never wiped";
    EXPECT_EQ(*lyricFrame, *wipeFrame) << "the lyric line and the wipe start on different frames";
    // Both on the frame nearest to their time in the song as heard.
    EXPECT_NEAR(*lyricFrame * test::kFrameSeconds, heard.starts[0] + 5.01, test::kFrameSeconds);
}

} // namespace

