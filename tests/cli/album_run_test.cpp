// Albums made by the real velumo-cli from photos and a song made here.
#include "tests/cli/cli_run.h"
#include "tests/encoder/media_probe.h"
#include "tests/support/jpeg_fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace velumo::test;

namespace {

// The lines of a dump file, each split at its tabs.
QList<QStringList> readTsv(const QString &path)
{
    // An unopenable file is a non-fatal failure that yields no lines, so each caller's own size or
    // emptiness assertion reports it next.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no file " << path.toStdString();
        return {};
    }
    // The dumps hold Chinese captions and paths, so bad UTF-8 is flagged. The text is still split,
    // so later checks can name the cells that differ.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    EXPECT_FALSE(utf8.hasError()) << path.toStdString() << " is not UTF-8";
    QList<QStringList> lines;
    // Empty lines, including the one after a final newline, are dropped. Every other line becomes
    // its tab-separated cells, and empty cells are kept.
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
        lines << line.split(u'\t');
    return lines;
}

QString valueOf(const QList<QStringList> &values, const QString &name)
{
    // Only two-cell lines are looked at, so rows of other widths can never match. A name that is
    // absent is a non-fatal failure returning an empty string, which is why a bare call works as
    // an existence check.
    for (const QStringList &line : values) {
        if (line.size() == 2 && line[0] == name)
            return line[1];
    }
    ADD_FAILURE() << "no value " << name.toStdString();
    return {};
}

// Each test gets a fresh CliFolder with four photo inputs (one of them not a JPEG), a three-second
// song and an empty out folder.
class AlbumRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Two landscape photos, one of them stored sideways, and a portrait one.
        cli.tree().writeFile(u"in/横 1.jpg"_s, encodeJpeg(quadrantPicture(QSize(400, 300))));
        cli.tree().writeFile(u"in/竖.jpg"_s, encodeJpeg(quadrantPicture(QSize(300, 400))));
        // Its pixels are portrait-sized like 竖.jpg, so this is the landscape photo stored sideways
        // that the comment above mentions.
        cli.tree().writeFile(u"in/横 2.jpg"_s, encodeJpeg(quadrantPicture(QSize(300, 400)), {JpegColour::Rgb, false, 6, 90}));
        // Not a JPEG: runs given photos() must name it and carry on with the other three.
        cli.tree().writeFile(u"in/坏的.jpg"_s, "this is no photo");
        // The song the dump later shows as 00:00:03 and 75 frames.
        makeTone(cli.abs(u"in/歌.mp3"_s), 3, 44100, 2);
        cli.tree().makeFolder(u"out"_s);
    }

    QStringList photos() const
    {
        // The bad photo sits second, so its rejection happens in the middle of the list, and the
        // usable photos around it keep their order.
        return {cli.abs(u"in/横 1.jpg"_s), cli.abs(u"in/坏的.jpg"_s), cli.abs(u"in/竖.jpg"_s), cli.abs(u"in/横 2.jpg"_s)};
    }

    // Hidden entries count, so a leftover dot-file from a run also fails this check.
    bool tempFolderEmpty() const { return QDir(cli.tempFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    CliFolder cli;
};

TEST_F(AlbumRunTest, DvdAlbumHoldsTheRenderBudgetAndTheDumpShowsTheRun)
{
    // A file the program's own working tree holds must survive: the run works elsewhere.
    cli.tree().writeFile(u"prog/smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/w_j_1.rar"_s, "the program's");

    // The output is given without an extension and with a space in a Chinese name. The run adds
    // .mpg, and stdout must name the resulting file.
    const CliResult result = cli.run(QStringList{u"--size"_s, u"320x176"_s, u"--seed"_s, u"5"_s, u"--output"_s,
                                                 cli.abs(u"out/我的 相册"_s), u"--dump-tables"_s, cli.abs(u"dump"_s)}
                                     + photos() + QStringList{cli.abs(u"in/歌.mp3"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString album = cli.abs(u"out/我的 相册.mpg"_s);
    // The finished album is named on stdout in native separators.
    EXPECT_TRUE(result.out.contains(QDir::toNativeSeparators(album))) << result.out.toStdString();
    EXPECT_TRUE(result.err.contains(u"坏的.jpg"_s)) << result.err.toStdString();
    // The progress line with frames per second must appear on stderr during encoding.
    EXPECT_TRUE(result.err.contains(u"帧/秒"_s)) << "no progress line";

    // The budget as the render worked it out: the template frames plus the closing 100.
    const QList<QStringList> usage = readTsv(cli.abs(u"dump/frmMain.ListView_moban_shiyong_shuliang.tsv"_s));
    ASSERT_GE(usage.size(), 2) << "captions and one row per template instance";
    // Column 7 holds each template instance's frame count; its caption is checked before the rows
    // are summed.
    EXPECT_EQ(usage[0][7], u"模板swf总帧数"_s);
    // The sum starts at the closing template's 100 frames and adds every instance row. For
    // example, rows of 150 and 200 give a budget of 450, so Edit_Num must be 449.
    int budget = 100;
    for (qsizetype row = 1; row < usage.size(); ++row)
        budget += usage[row][7].toInt();
    const QList<QStringList> values = readTsv(cli.abs(u"dump/values.tsv"_s));
    // The album clock stops on the last frame: frame 0 is the opening picture.
    EXPECT_EQ(valueOf(values, u"frmMain.Edit_Num"_s).toInt(), budget - 1);

    // The encoded stream must hold exactly the budget's frames at 25 fps, which ties the probed
    // file to the usage table.
    const ProbedFile probed = probeMedia(album);
    const ProbedStream *video = probed.first(u"video"_s);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->codec, u"mpeg2video"_s);
    EXPECT_EQ(QSize(video->width, video->height), QSize(320, 176));
    EXPECT_EQ(video->frameRate, u"25/1"_s);
    EXPECT_EQ(video->frames, budget);
    ASSERT_NE(probed.first(u"audio"_s), nullptr);

    // The dump: captions first, every line as wide as the captions, the run's settings.
    const QList<QStringList> photoTable = readTsv(cli.abs(u"dump/Form1.ListView_daoruxiangpian.tsv"_s));
    // One caption line plus the three usable photos, because 坏的.jpg was rejected.
    EXPECT_EQ(photoTable.size(), 4) << "the bad photo was not added";
    // Every dump file must be non-empty and rectangular, each line as wide as its caption line.
    for (const QString &file : QDir(cli.abs(u"dump"_s)).entryList(QDir::Files)) {
        const QList<QStringList> lines = readTsv(cli.abs(u"dump/"_s) + file);
        ASSERT_FALSE(lines.isEmpty()) << file.toStdString();
        for (const QStringList &line : lines)
            EXPECT_EQ(line.size(), lines[0].size()) << file.toStdString();
    }
    const QList<QStringList> songs = readTsv(cli.abs(u"dump/Form1.ListView_daoru_yinyue.tsv"_s));
    ASSERT_EQ(songs.size(), 2);
    EXPECT_EQ(songs[0].join(u'|'), u"序号|音乐文件名|类型|位置|音乐时间|需要帧数|绑定歌词|绑定歌词名称|绑定卡拉OK歌词"_s);
    // Only the first six cells are compared. The 75 frames are the 3 s duration at the album's 25
    // fps.
    EXPECT_EQ(songs[1].mid(0, 6).join(u'|'), u"1|歌|.mp3|"_s + cli.abs(u"in/歌.mp3"_s) + u"|00:00:03|75"_s);
    EXPECT_EQ(values[0].join(u'|'), u"名称|值"_s);
    EXPECT_EQ(valueOf(values, u"Form39.Edit_chicun_width"_s), u"320"_s);
    EXPECT_EQ(valueOf(values, u"Form1.Edit_VCDSVCDDVD_leixing"_s), u"DVD"_s);
    // Windows that keep a value of the same name each have their own line.
    valueOf(values, u"Form12.Edit_delete_leixing"_s);
    valueOf(values, u"Form13.Edit_delete_leixing"_s);

    EXPECT_TRUE(cli.tree().exists(u"prog/smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/w_j_1.rar"_s));
    EXPECT_TRUE(tempFolderEmpty()) << "the run's working folder stayed behind";
}

TEST_F(AlbumRunTest, SameSeedDrawsTheSameTemplates)
{
    // Each run gets its own album name and dump folder, so the two runs do not collide. Cell 2 of
    // every usage row, the caption row included, is collected; value() gives an empty string where
    // a row is shorter.
    const auto drawn = [this](const QString &dump) {
        const CliResult result = cli.run(QStringList{u"--size"_s, u"320x176"_s, u"--seed"_s, u"11"_s, u"--output"_s,
                                                     cli.abs(u"out/"_s) + dump, u"--dump-tables"_s, cli.abs(dump)}
                                         + photos());
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QStringList templates;
        for (const QStringList &row : readTsv(cli.abs(dump + u"/frmMain.ListView_moban_shiyong_shuliang.tsv"_s)))
            templates << row.value(2);
        return templates;
    };
    const QStringList first = drawn(u"a"_s);
    // More than one entry means at least one template row beyond the caption, so the comparison is
    // not trivially equal.
    EXPECT_GT(first.size(), 1);
    EXPECT_EQ(drawn(u"b"_s), first);
}

// The cause is said in Chinese; the system's English text is not the user's message.
TEST_F(AlbumRunTest, UnwritableOutputEndsWithAMessageAndNoAlbum)
{
    // Each case pairs an output path with the causes accepted for it. The run must end with code 1
    // and put one of those causes inside full-width parentheses.
    const struct
    {
        QString output;
        QStringList causes; // any of them
    } cases[] = {
        {cli.abs(u"out/没有的文件夹/相册"_s), {u"文件或文件夹不存在"_s}},
        // sysfs takes no new file, not even from root: read-only in containers, refused elsewhere.
        {u"/sys/相册"_s, {u"磁盘是只读的"_s, u"没有权限"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        const CliResult result = cli.run(QStringList{u"--size"_s, u"320x176"_s, u"--output"_s, c.output} + photos());
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(u"相册没有制作完成"_s)) << result.err.toStdString();
        // A cause only counts inside the full-width brackets that the message uses.
        EXPECT_TRUE(std::any_of(c.causes.begin(), c.causes.end(), [&](const QString &cause) {
            return result.err.contains(u"（"_s + cause + u"）"_s);
        })) << result.err.toStdString();
        // Common system error wordings in English must not reach stderr.
        for (const char *english : {"No such file", "Permission denied", "Read-only", "Operation not permitted"})
            EXPECT_FALSE(result.err.contains(QLatin1String(english))) << result.err.toStdString();
        // Neither the success message nor any file in out may appear, and the temporary folder
        // must be emptied even when the failure happens at the output step.
        EXPECT_FALSE(result.out.contains(u"相册已制作完成"_s));
        EXPECT_TRUE(QDir(cli.abs(u"out"_s)).isEmpty());
        EXPECT_TRUE(tempFolderEmpty());
    }
}

TEST_F(AlbumRunTest, AnExistingAlbumIsReplacedOnlyWithOverwrite)
{
    cli.tree().writeFile(u"out/相册.mpg"_s, "last week's album");
    const QString album = cli.abs(u"out/相册.mpg"_s);
    const QStringList common = QStringList{u"--size"_s, u"320x176"_s} + photos();

    // Typed with its extension, the name is the existing file, not "相册.mpg.mpg".
    const CliResult refused = cli.run(QStringList{u"--output"_s, album} + common);
    // Code 2, as for a refused command line. The message names the existing file in native
    // separators and points to --overwrite.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(u"“%1”已存在"_s.arg(QDir::toNativeSeparators(album)))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(u"--overwrite"_s)) << refused.err.toStdString();
    QFile kept(album);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "last week's album");
    kept.close();

    // Given without its extension, the name still resolves to 相册.mpg, and --overwrite lets the run
    // replace it.
    const CliResult replaced = cli.run(QStringList{u"--output"_s, cli.abs(u"out/相册"_s), u"--overwrite"_s} + common);
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    const ProbedFile probed = probeMedia(album);
    const ProbedStream *video = probed.first(u"video"_s);
    ASSERT_NE(video, nullptr);
    // More than the closing template's 100 frames shows that a real album replaced the planted
    // text.
    EXPECT_GT(video->frames, 100);
    // Only the album remains in out: no leftover temporary file or copy of the old one.
    EXPECT_EQ(QDir(cli.abs(u"out"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"相册.mpg"_s});
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(AlbumRunTest, DvdImageIsWrittenBesideTheAlbumAndReplacedOnlyWithOverwrite)
{
    const QStringList arguments = QStringList{u"--size"_s, u"320x176"_s, u"--dvd-image"_s, u"--output"_s, cli.abs(u"out/相册"_s)} + photos();
    const CliResult made = cli.run(arguments);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QString image = cli.abs(u"out/相册.iso"_s);
    EXPECT_TRUE(made.err.contains(u"DVD 光盘映像已写入：%1"_s.arg(QDir::toNativeSeparators(image)))) << made.err.toStdString();
    // The disc image sits beside the album, under the same base name with .iso.
    EXPECT_EQ(QDir(cli.abs(u"out"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"相册.iso"_s, u"相册.mpg"_s}));
    // xorriso lists the image's VIDEO_TS folder; a title VOB there shows the image holds DVD
    // video.
    const QString listing = QString::fromUtf8(runTool(u"xorriso"_s, {u"-indev"_s, image, u"-find"_s, u"/VIDEO_TS"_s}));
    EXPECT_TRUE(listing.contains(u"VTS_01_1.VOB"_s)) << listing.toStdString();

    // With the album removed, the rerun is refused only because the .iso exists, and the refusal
    // must not recreate the .mpg.
    QFile::remove(cli.abs(u"out/相册.mpg"_s));
    const CliResult refused = cli.run(arguments);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(u"“%1”已存在"_s.arg(QDir::toNativeSeparators(image)))) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(cli.abs(u"out/相册.mpg"_s)));
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(AlbumRunTest, PhotosTheMusicLeavesOutAreAWarningAndTheAlbumIsMade)
{
    // One second of music: the first template outlasts it.
    makeTone(cli.abs(u"in/短.mp3"_s), 1, 44100, 2);
    const CliResult result = cli.run(QStringList{u"--size"_s, u"320x176"_s, u"--length"_s, u"music"_s, u"--output"_s,
                                                 cli.abs(u"out/短"_s)}
                                     + photos() + QStringList{cli.abs(u"in/短.mp3"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The first capture is the count of photos shown and the second the count left out; together
    // they must make up the three usable inputs.
    static const QRegularExpression warning(u"警告：音乐只够显示前 (\\d+) 张相片，还有 (\\d+) 张相片不会出现在相册中。"_s);
    const QRegularExpressionMatch said = warning.match(result.err);
    ASSERT_TRUE(said.hasMatch()) << result.err.toStdString();
    EXPECT_GE(said.captured(2).toInt(), 1);
    EXPECT_EQ(said.captured(1).toInt() + said.captured(2).toInt(), 3) << "three usable photos";
    // The warning does not stop the run: the album is still written.
    EXPECT_TRUE(QFile::exists(cli.abs(u"out/短.mpg"_s)));
}

TEST_F(AlbumRunTest, ADamagedSongIsNamedAndTheAlbumIsMade)
{
    // A six-second song with its middle zeroed. The run must name the song and the time 00:03,
    // replace the damage with silence, and still succeed.
    makeTone(cli.abs(u"in/破损.mp3"_s), 6, 44100, 2);
    zeroSongMiddle(cli.abs(u"in/破损.mp3"_s));

    const CliResult result = cli.run(QStringList{u"--size"_s, u"320x176"_s, u"--output"_s, cli.abs(u"out/相册"_s),
                                                 cli.abs(u"in/横 1.jpg"_s), cli.abs(u"in/破损.mp3"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(u"歌曲“破损.mp3”在 00:03"_s)) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(u"已用同样长的静音代替"_s)) << result.err.toStdString();
    // FFmpeg's own English lines ("[mp3float @ 0x…] Header missing") are not the program's.
    EXPECT_FALSE(result.err.contains(u" @ 0x"_s)) << result.err.toStdString();
}

TEST_F(AlbumRunTest, NoUsablePhotoEndsWithTheProgramsMessage)
{
    // Only the non-JPEG photo is given. This ends with code 1 rather than 2, so rejecting every
    // file is a run failure, not a refused command line.
    const CliResult result = cli.run({u"--output"_s, cli.abs(u"out/相册"_s), cli.abs(u"in/坏的.jpg"_s)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(u"坏的.jpg"_s)) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(u"没有添加相片文件！"_s)) << result.err.toStdString();
    // Nothing is written to out when there is no photo to use.
    EXPECT_TRUE(QDir(cli.abs(u"out"_s)).isEmpty());
}

TEST_F(AlbumRunTest, StoppedRunLeavesNeitherPicturesNorWorkingFolder)
{
    QProcess process;
    process.setProcessEnvironment(cli.environment());
    // A large size keeps the run going for seconds, long enough to be stopped midway.
    process.start(cli.programPath(), QStringList{u"--kind"_s, u"JPG"_s, u"--size"_s, u"1920x1080"_s, u"--output"_s,
                                                 cli.abs(u"out/序列"_s)} + photos());
    ASSERT_TRUE(process.waitForStarted());
    // Stopped once frames are being written, which the progress line on stderr tells.
    process.setReadChannel(QProcess::StandardError);
    QByteArray err;
    // Stderr is read until the progress line appears or 30 s pass with no new output. Everything
    // read is kept, so the final check sees the whole stream.
    while (!err.contains("帧/秒") && process.waitForReadyRead(30000))
        err += process.readAllStandardError();
    // terminate sends SIGTERM on Unix. The program must treat it as a stop, exit with code 1 and
    // say so.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(err + process.readAllStandardError()).contains(u"已停止"_s));
    // No part of the picture sequence output may remain after the stop.
    EXPECT_FALSE(cli.tree().exists(u"out/序列"_s));
    EXPECT_TRUE(tempFolderEmpty());
}

} // namespace

namespace {

// Pixels that are clearly blue (the karaoke wipe's clBlue) in `frame` but not in `without`,
// the same frame of an album made without karaoke.
int newBluePixels(const QImage &frame, const QImage &without)
{
    // Blue means blue above 150 with red and green both below 90. A pixel counts only if it is
    // blue in frame and was not blue in without.
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c(frame.pixel(x, y));
            const QColor before(without.pixel(x, y));
            const bool blue = c.blue() > 150 && c.red() < 90 && c.green() < 90;
            const bool wasBlue = before.blue() > 150 && before.red() < 90 && before.green() < 90;
            count += blue && !wasBlue;
        }
    }
    return count;
}

TEST_F(AlbumRunTest, KaraokeScriptsFollowTheirSongsAndTheLyricType)
{
    makeTone(cli.abs(u"in/五秒.mp3"_s), 5, 44100, 2);
    // The lrc line starts at 0.2 s, and the ksc line is timed from 2.3 s to 4.0 s.
    cli.tree().writeFile(u"in/五秒.lrc"_s, "[00:00.20]月亮代表我的心\n");
    cli.tree().writeFile(u"in/五秒.ksc"_s, "karaoke.add('00:02.300', '00:04.000', '国国国', '600,600,600');\n");
    // One album per lyric type, with the same seed, photo and song, so any difference between
    // frames comes from the lyric type.
    const auto make = [&](const QString &type) {
        const QString name = u"out/"_s + type;
        const CliResult result =
            cli.run(QStringList{u"--size"_s, u"320x176"_s, u"--seed"_s, u"3"_s, u"--lyric-type"_s, type, u"--output"_s,
                                cli.abs(name), u"--dump-tables"_s, cli.abs(u"dump-"_s + type), cli.abs(u"in/横 1.jpg"_s),
                                cli.abs(u"in/五秒.mp3"_s), cli.abs(u"in/五秒.lrc"_s), cli.abs(u"in/五秒.ksc"_s)});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return cli.abs(name + u".mpg"_s);
    };
    const QString lrc = make(u"lrc"_s);
    const QString ksc = make(u"ksc"_s);
    const QString both = make(u"both"_s);

    // The karaoke table has its caption line and one script row: the song name in cell 1 and the
    // full script path in cell 9.
    const QList<QStringList> karaoke = readTsv(cli.abs(u"dump-ksc/Form1.suiListView_ksc.tsv"_s));
    ASSERT_EQ(karaoke.size(), 2);
    EXPECT_EQ(karaoke[1][1], u"五秒"_s);
    EXPECT_EQ(karaoke[1][9], cli.abs(u"in/五秒.ksc"_s));

    // 0.6 s: only the lyric line can show. 2.8 s: the karaoke line is being wiped.
    constexpr int kLyricFrame = 15;
    constexpr int kWipeFrame = 70;
    // At 25 fps, frame 15 is 0.6 s, after the lyric's 0.2 s start and before the karaoke's 2.3 s;
    // frame 70 is 2.8 s, inside the karaoke line.
    EXPECT_LT(meanDifference(decodeFrame(both, kLyricFrame), decodeFrame(lrc, kLyricFrame)), 0.5)
        << "both kinds draw the lyric line as lrc alone does";
    // A mean difference above 0.5 from the lrc frame shows that the lyric line is absent when ksc
    // alone is chosen.
    EXPECT_GT(meanDifference(decodeFrame(ksc, kLyricFrame), decodeFrame(lrc, kLyricFrame)), 0.5)
        << "karaoke alone draws no lyric line";
    const QImage lrcWipe = decodeFrame(lrc, kWipeFrame);
    // More than 20 newly blue pixels against the lrc-only frame mean the wipe was drawn.
    EXPECT_GT(newBluePixels(decodeFrame(ksc, kWipeFrame), lrcWipe), 20) << "the wipe shows with ksc";
    EXPECT_GT(newBluePixels(decodeFrame(both, kWipeFrame), lrcWipe), 20) << "the wipe shows with both";
}

} // namespace

namespace {

int newAquaPixels(const QImage &frame, const QImage &without)
{
    // Aqua means red below 90 with green and blue both above 170. As in newBluePixels, a pixel
    // counts only if it is aqua in frame and not in without.
    const auto aqua = [](QColor c) { return c.red() < 90 && c.green() > 170 && c.blue() > 170; };
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            count += aqua(QColor(frame.pixel(x, y))) && !aqua(QColor(without.pixel(x, y)));
    }
    return count;
}

TEST_F(AlbumRunTest, CaptionsGivenOnTheCommandLineMoveInTheAlbum)
{
    const auto make = [&](const QStringList &extra) {
        // The album name carries the count of extra arguments, 0 or 4, so both albums sit side by
        // side in out. The caption table is read after the captioned run, which also writes into
        // dump-caption.
        const QString name = u"out/字幕"_s + QString::number(extra.size());
        const CliResult result = cli.run(QStringList{u"--size"_s, u"320x176"_s, u"--seed"_s, u"3"_s, u"--output"_s,
                                                     cli.abs(name), u"--dump-tables"_s, cli.abs(u"dump-caption"_s)}
                                         + extra + QStringList{cli.abs(u"in/横 1.jpg"_s)});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return std::make_pair(cli.abs(name + u".mpg"_s), result);
    };
    const auto [without, plain] = make({});
    // The fields are text, mm:ss start, effect, colour, font, size and style, separated by |, and
    // empty fields keep their defaults. The second caption's 59:00 lies past the album's end,
    // which stderr must report.
    const auto [with, captioned] = make({u"--caption"_s, u"生日快乐|00:01|从左下到右下|clAqua||30|bold"_s,
                                        u"--caption"_s, u"很晚|59:00"_s});
    EXPECT_TRUE(captioned.err.contains(u"很晚"_s)) << "the caption after the album's end is told: "
                                                  << captioned.err.toStdString();

    const QList<QStringList> table = readTsv(cli.abs(u"dump-caption/Form1.ListView_Label.tsv"_s));
    // The caption line plus both captions, the late one included.
    ASSERT_EQ(table.size(), 3);
    // The first eleven cells hold the caption as stored, with the empty font field filled in as 黑体
    // and the program's own cells between.
    EXPECT_EQ(table[1].mid(0, 11).join(u'|'),
              u"生日快乐|00:01|暂无|tingzhi|congzuoxiangyou|0|256|从左下到右下|clAqua|黑体|30"_s);

    // At 25 fps, frame 20 is 0.8 s, before the 00:01 start, and frame 100 is 4 s, while the
    // caption is moving.
    EXPECT_LT(newAquaPixels(decodeFrame(with, 20), decodeFrame(without, 20)), 5) << "not before 00:01";
    EXPECT_GT(newAquaPixels(decodeFrame(with, 100), decodeFrame(without, 100)), 50) << "moving three seconds later";
}

} // namespace
