/*
 * Tests that an AlbumSession turns a project model into a finished album, or into a numbered
 * picture sequence, and how it handles stops and failures. Each fixture builds a temporary program
 * folder with a yellow closing template and two photo instances, red and blue, and may add a
 * generated song. It then runs a session whose hooks record log lines, made and composed frames,
 * or press stop at a chosen frame. Results are checked by probing and decoding the written file,
 * listing the output folder and reading the message of any thrown Failure. The subclasses cover
 * replacing an album that already exists and writing picture sequences.
 */
#include "render/album_session.h"

#include "core/base/failure.h"
#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "render/album_renderer.h"
#include "render/encoder/ffmpeg_mcl.h"
#include "tests/encoder/media_probe.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {


QColor centre(const QImage &frame)
{
    // Integer halving picks the middle pixel: for a 320×176 frame that is (160, 88), well inside
    // whichever photo fills the frame.
    return QColor(frame.pixel(frame.width() / 2, frame.height() / 2));
}

class AlbumSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The three colours placed here are what the decoded frames are later matched against: red
        // for instance 1, blue for instance 2, yellow for the closing template.
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(30, test::kYellowPhoto));
        test::addInstance(tree, model, 1, 10, test::kRedPhoto, test::slotTemplate(10));
        test::addInstance(tree, model, 2, 12, test::kBluePhoto, test::slotTemplate(12));
    }

    void addSong(double seconds)
    {
        // The file name holds a space and non-ASCII characters, so the session has to open the
        // song through such a path.
        const QString path = tree.abs(u"歌曲 一.mp3"_s);
        test::makeTone(path, seconds, 44100, 2);
        // The sixth cell is the song's length in frames at 25 a second, so a 6-second song gives
        // 150.
        model.form1.ListView_daoru_yinyue.appendRow({u"1"_s, u"歌曲 一"_s, u".mp3"_s, path, u"00:00:06"_s,
                                                     QString::number(int(seconds) * 25), u"wu"_s, u"wu"_s, u"wu"_s});
    }

    AlbumRequest dvd() const
    {
        AlbumRequest request;
        request.kind = OutputKind::Dvd;
        // Video and audio name the same file, so a DVD album comes out as one muxed .mpg.
        request.videoOut = request.audioOut = tree.abs(u"我的 相册.mpg"_s);
        request.shownName = u"我的 相册"_s;
        request.width = 320;
        request.height = 176;
        return request;
    }

    // Runs the album and presses stop at frame `stopAt`; the frames made by the end.
    int runStoppedAtFrame(const AlbumRequest &request, int stopAt)
    {
        // The hook reaches the session through this pointer, which is set once the session exists
        // and before run() can call frameMade.
        AlbumSession *running = nullptr;
        int frames = 0;
        AlbumSessionHooks hooks;
        hooks.frameMade = [&] {
            // Frames that are made after stop() is called are still counted, so the returned
            // number shows how far the session got before it ended.
            if (++frames == stopAt)
                running->stop();
        };
        AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, hooks);
        running = &session;
        session.run(request);
        return frames;
    }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
    FfmpegMcl library;
    QStringList log;
};

TEST_F(AlbumSessionTest, WritesADvdAlbumOfTheFrameBudgetWithTheTemplatesInOrder)
{
    addSong(6);
    int frames = 0;
    AlbumSessionHooks hooks;
    hooks.conversion.log = [this](const QString &line) { log << line; };
    hooks.frameMade = [&frames] { ++frames; };
    QList<qint64> composed;
    hooks.frameComposed = [&composed](qint64 albumFrame, const QImage &) { composed << albumFrame; };
    AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, hooks);
    session.run(dvd());
    // Frames 1 … 121 are composed (0 is the opening picture), none after the last.
    ASSERT_EQ(composed.size(), 121);
    EXPECT_EQ(composed.front(), 1);
    EXPECT_EQ(composed.back(), 121);

    EXPECT_TRUE(log.contains(u"Conversion ended."_s)) << log.join(u'\n').toStdString();
    EXPECT_EQ(frames, 122);
    const test::ProbedFile probed = test::probeMedia(tree.abs(u"我的 相册.mpg"_s));
    const test::ProbedStream *video = probed.first(u"video"_s);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->codec, u"mpeg2video"_s);
    EXPECT_EQ(QSize(video->width, video->height), QSize(320, 176));
    EXPECT_EQ(video->frameRate, u"25/1"_s);
    EXPECT_EQ(video->frames, 122);
    const test::ProbedStream *audio = probed.first(u"audio"_s);
    ASSERT_NE(audio, nullptr);
    // The 6-second song is cut to the album's 122 frames: 122 / 25 = 4.88 seconds.
    EXPECT_NEAR(audio->duration, 122 / 25.0, 0.1) << "the song is cut to the photo-length album";

    const QImage opening = test::decodeFrame(tree.abs(u"我的 相册.mpg"_s), 0);
    // A separate renderer at the same size draws the opening picture on its own, and a tolerance
    // of 12 allows for MPEG-2's loss.
    AlbumRenderer reference({program, defaultTemplatePlayerFactory(), QSize(320, 176), {}}, model);
    EXPECT_LT(test::meanDifference(opening, reference.openingFrame()), 12);
    // Frames 5, 15 and 100 fall inside the red instance, the blue instance and the closing
    // template.
    EXPECT_TRUE(test::near(centre(test::decodeFrame(tree.abs(u"我的 相册.mpg"_s), 5)), test::kRedPhoto));
    EXPECT_TRUE(test::near(centre(test::decodeFrame(tree.abs(u"我的 相册.mpg"_s), 15)), test::kBluePhoto));
    EXPECT_TRUE(test::near(centre(test::decodeFrame(tree.abs(u"我的 相册.mpg"_s), 100)), test::kYellowPhoto));
}

// FFmpeg's complaints about a damaged song are the album's business: they go to the
// conversion log, marked as FFmpeg's, and not to the terminal.
TEST_F(AlbumSessionTest, FfmpegsOwnLinesGoToTheConversionLog)
{
    addSong(6);
    // Zeroing the middle of the MP3 makes FFmpeg's decoder report errors while the song is read.
    test::zeroSongMiddle(tree.abs(u"歌曲 一.mp3"_s));

    AlbumSessionHooks hooks;
    hooks.conversion.log = [this](const QString &line) { log << line; };
    AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, hooks);
    session.run(dvd());

    // Matches lines tagged "FFmpeg: " followed by an mp3 decoder context, as in "[mp3float @ ".
    const QStringList ffmpeg = log.filter(QRegularExpression(u"^FFmpeg: \\[mp3\\w* @ "_s));
    EXPECT_FALSE(ffmpeg.isEmpty()) << log.join(u'\n').toStdString();
}

TEST_F(AlbumSessionTest, StoppingMidwayLeavesNoAlbumBehind)
{
    // The stop at frame 20 comes long before the full 122 frames, so the output is unfinished and
    // must not be left on disk.
    EXPECT_LT(runStoppedAtFrame(dvd(), 20), 122);
    EXPECT_FALSE(QFile::exists(tree.abs(u"我的 相册.mpg"_s)));
}

// The albums of the replacement tests go into a folder of their own, so that everything in it
// can be listed: the user's files, and whatever the render left.
class ExistingAlbumTest : public AlbumSessionTest
{
protected:
    // Plain text where the album goes, so a byte comparison shows whether any run touched it.
    static constexpr char kEarlier[] = "an album made last week";

    void SetUp() override
    {
        AlbumSessionTest::SetUp();
        tree.writeFile(u"相册/我的 相册.mpg"_s, kEarlier);
    }

    AlbumRequest inAlbumFolder() const
    {
        AlbumRequest request = dvd();
        request.videoOut = request.audioOut = tree.abs(u"相册/我的 相册.mpg"_s);
        return request;
    }

    QStringList albumFolder() const
    {
        // Hidden and system entries are listed too, so any working file the render left behind
        // would make the list differ from the single album.
        return QDir(tree.abs(u"相册"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QByteArray album() const
    {
        QFile file(tree.abs(u"相册/我的 相册.mpg"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    // Returns the Failure's message, or a sentinel text that fails the callers' startsWith checks
    // when run() throws nothing.
    QString failureOf(const AlbumRequest &request)
    {
        AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, {});
        try {
            session.run(request);
        } catch (const Failure &failure) {
            return failure.message();
        }
        return u"(the album was reported as made)"_s;
    }
};

TEST_F(ExistingAlbumTest, AStoppedRenderLeavesTheEarlierAlbumAsItWas)
{
    EXPECT_LT(runStoppedAtFrame(inAlbumFolder(), 20), 122);
    EXPECT_EQ(album(), kEarlier);
    EXPECT_EQ(albumFolder(), QStringList{u"我的 相册.mpg"_s});
}

TEST_F(ExistingAlbumTest, ARenderThatFailsLeavesTheEarlierAlbumAsItWas)
{
    // A song that has gone between the import and the render.
    addSong(3);
    // The row for the song stays in the model while its file is gone, so the session only finds
    // out when it reads the song.
    ASSERT_TRUE(QFile::remove(tree.abs(u"歌曲 一.mp3"_s)));
    const QString message = failureOf(inAlbumFolder());
    EXPECT_TRUE(message.startsWith(u"相册没有制作完成"_s)) << message.toStdString();
    EXPECT_FALSE(message.contains(u".part."_s)) << "the user hears of the album's own name: " << message.toStdString();
    EXPECT_EQ(album(), kEarlier);
    EXPECT_EQ(albumFolder(), QStringList{u"我的 相册.mpg"_s});
}

TEST_F(ExistingAlbumTest, AFolderThatTakesNoNewFileStopsTheAlbumBeforeItStarts)
{
    // Where permissions cannot stop writing, the test cannot provoke the failure and is skipped.
    if (!test::makeFolderReadOnly(tree.abs(u"相册"_s)))
        GTEST_SKIP() << "this file system cannot make a folder read-only";
    const QString message = failureOf(inAlbumFolder());
    // Write access comes back straight after the run, so the temporary tree can still be removed
    // whatever the checks find.
    test::makeFolderWritable(tree.abs(u"相册"_s));
    EXPECT_TRUE(message.startsWith(u"相册没有制作完成：无法在文件夹"_s)) << message.toStdString();
    // An empty list here means the session refused before any render began.
    EXPECT_TRUE(model.frmMain.ListView_moban_shiyong_shuliang_2.rowCount() == 0) << "no render was started";
    EXPECT_EQ(album(), kEarlier);
    EXPECT_EQ(albumFolder(), QStringList{u"我的 相册.mpg"_s});
}

TEST_F(ExistingAlbumTest, AFinishedRenderReplacesTheAlbumAndKeepsItsPermissions)
{
    // Owner read and write plus group read, 0x6040 in Qt's flag values.
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(tree.abs(u"相册/我的 相册.mpg"_s), shared));
    AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, {});
    session.run(inAlbumFolder());

    EXPECT_EQ(albumFolder(), QStringList{u"我的 相册.mpg"_s});
    const test::ProbedFile probed = test::probeMedia(tree.abs(u"相册/我的 相册.mpg"_s));
    const test::ProbedStream *video = probed.first(u"video"_s);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->frames, 122);
    // Owner, group and others; Qt's "user" bits only repeat the owner's for the file's owner.
    const QFileDevice::Permissions ownerGroupOthers(0x7077);
    EXPECT_EQ(QFileInfo(tree.abs(u"相册/我的 相册.mpg"_s)).permissions() & ownerGroupOthers, shared);
}

class PictureSequenceSessionTest : public AlbumSessionTest
{
protected:
    AlbumRequest sequence(const QString &folder) const
    {
        AlbumRequest request = dvd();
        request.kind = OutputKind::PictureSequence;
        request.pictureFormat = u"BMP"_s;
        // The first picture's path names the folder, and the session picks the names of the
        // pictures inside it.
        request.videoOut = request.audioOut = tree.abs(folder + u"/01.BMP"_s);
        return request;
    }
};

TEST_F(PictureSequenceSessionTest, ANewFolderHoldsThePicturesAndAStoppedOneIsRemovedWithItsParents)
{
    // A file of the user's sits beside the sequences; it must survive the second run's clean-up.
    tree.writeFile(u"输出/旧的.txt"_s, "the user's");
    {
        AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, {});
        session.run(sequence(u"输出/序列 一"_s));
    }
    // Numbered with as many digits as the last picture needs, so that listed by name they
    // come in the album's order.
    const QStringList pictures = QDir(tree.abs(u"输出/序列 一"_s)).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(pictures.size(), 122);
    for (int i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(pictures[i], u"%1.BMP"_s.arg(i + 1, 3, 10, QChar(u'0')));

    AlbumSession *running = nullptr;
    int frames = 0;
    AlbumSessionHooks hooks;
    hooks.frameMade = [&] {
        if (++frames == 20)
            running->stop();
    };
    AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, hooks);
    running = &session;
    // Neither 新 nor 序列 二 exists beforehand, so the stopped run creates both and must remove both.
    session.run(sequence(u"输出/新/序列 二"_s));
    EXPECT_FALSE(tree.exists(u"输出/新"_s)) << "the folder made for the sequence and its new parent are gone";
    EXPECT_TRUE(tree.exists(u"输出/旧的.txt"_s));
    EXPECT_EQ(QDir(tree.abs(u"输出/序列 一"_s)).entryList(QDir::Files).size(), 122) << "the earlier sequence stays";
}

TEST_F(PictureSequenceSessionTest, AnExistingOrImpossibleFolderIsRefusedAndLeftAsItWas)
{
    tree.writeFile(u"old/01.BMP"_s, "earlier");
    tree.writeFile(u"file"_s, "a file");
    const struct
    {
        QString folder;
        QString message;
    } cases[] = {
        {u"old"_s, u"输入的文件名存在, 请更换保存的文件名！"_s},
        {u"file/below"_s, u"无法创建保存序列图片的文件夹："_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, {});
        try {
            session.run(sequence(c.folder));
            ADD_FAILURE() << "the album was reported as made";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.message().startsWith(c.message)) << failure.message().toStdString();
        }
    }
    // The earlier picture and the plain file must keep their contents after both refusals.
    EXPECT_EQ(QDir(tree.abs(u"old"_s)).entryList(QDir::Files), QStringList{u"01.BMP"_s});
    QFile file(tree.abs(u"file"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a file");
}

TEST_F(AlbumSessionTest, UnwritableOutputEndsTheAlbumWithAMessageAndNoFile)
{
    AlbumRequest request = dvd();
    // The missing parent folder is not created for a DVD album, so opening the output fails.
    request.videoOut = request.audioOut = tree.abs(u"不存在的文件夹/相册.mpg"_s);
    AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, {});
    try {
        session.run(request);
        ADD_FAILURE() << "the album was reported as made";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.message().contains(u"相册没有制作完成"_s)) << failure.message().toStdString();
    }
    // The failure must leave no partial album behind at the requested path.
    EXPECT_FALSE(QFile::exists(request.videoOut));
}

} // namespace
