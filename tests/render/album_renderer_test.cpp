/*
 * Albums are rendered with AlbumRenderer in a temporary program folder from instances whose
 * templates each show one flat-coloured photo, and the colour at each frame's centre tells what is
 * shown. Each test adds instances to the model and builds a renderer from the folder, a template
 * player factory, an output size, options and a handshake wait. It calls start for the plan, then
 * takes the opening frame and step() frames up to plan.frameBudget. Tests also check what the
 * render leaves behind: the scene picture under smxcwjj/tp_wjj/pic, the host log, drained log
 * lines and frmMain fields.
 */
#include "render/album_renderer.h"

#include "core/project/photo_columns.h"
#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "templates/template_catalogue.h"
#include "tests/encoder/media_probe.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

namespace pc = photo_column;

const QSize kOutput(640, 360);

class AlbumRendererTest : public ::testing::Test
{
protected:
    // The closing template written here shows the yellow photo, so frames after the instances are
    // expected to be yellow.
    void SetUp() override
    {
        working_tree::prepare(program);
        writeMovie(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(30, test::kYellowPhoto));
    }

    void writeMovie(const QString &relative, const QByteArray &movie) { tree.writeFile(relative, movie); }

    void addInstance(int n, int frames, QColor colour, const QByteArray &movie)
    {
        test::addInstance(tree, model, n, frames, colour, movie);
    }

    // Tests holding a movie that never reports its pictures pass 300 ms instead of the 3000 ms
    // default.
    AlbumRenderer renderer(std::chrono::milliseconds handshakeWait = 3000ms)
    {
        return AlbumRenderer({program, defaultTemplatePlayerFactory(), kOutput, {}, handshakeWait}, model);
    }

    // Every frame of the album, as the encoder would take them.
    std::vector<QImage> renderAll(AlbumRenderer &album)
    {
        // start comes first and gives the plan. Index 0 holds the opening frame, so frame i is the
        // i-th step, and the budget counts the opening frame: a budget of 122 means 121 steps.
        const RenderPlan &plan = album.start();
        std::vector<QImage> frames{album.openingFrame()};
        while (int(frames.size()) < plan.frameBudget)
            frames.push_back(album.step());
        return frames;
    }

    static QColor centre(const QImage &frame) { return QColor(frame.pixel(frame.width() / 2, frame.height() / 2)); }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
};

// Instances of 10 and 12 frames give red for frames 1–10, blue for 11–22, then yellow up to frame
// 121. Edit_Num records those 121 stepped frames.
TEST_F(AlbumRendererTest, PlaysEveryInstanceFrameByFrameThenTheClosingTemplateToTheBudget)
{
    addInstance(1, 10, test::kRedPhoto, test::slotTemplate(10));
    addInstance(2, 12, test::kBluePhoto, test::slotTemplate(12));
    AlbumRenderer album = renderer();
    const std::vector<QImage> frames = renderAll(album);

    ASSERT_EQ(frames.size(), size_t(122));
    EXPECT_EQ(frames[0], album.openingFrame());
    for (size_t i = 1; i < frames.size(); ++i) {
        const QColor expected = i <= 10 ? test::kRedPhoto : i <= 22 ? test::kBluePhoto : test::kYellowPhoto;
        ASSERT_TRUE(test::near(centre(frames[i]), expected)) << "frame " << i << " " << centre(frames[i]).name().toStdString();
    }
    // The first template opens on the opening picture: its corners show through.
    EXPECT_TRUE(test::near(QColor(frames[1].pixel(5, 5)), QColor(frames[0].pixel(5, 5)), 30));

    // The scene picture is the clean last frame of the template before the closing one.
    QImageReader scene(tree.abs(u"smxcwjj/tp_wjj/pic/picture_0.rar"_s));
    // The scene picture is 1920 by 1080 whatever the output size, and it shows the blue instance,
    // the last one before the closing template.
    const QImage picture = scene.read();
    ASSERT_EQ(picture.size(), QSize(1920, 1080));
    EXPECT_TRUE(test::near(centre(picture), test::kBluePhoto));

    const HostLog &log = album.hostLog();
    ASSERT_EQ(log.playerCreations.size(), 6);
    EXPECT_EQ(log.playerCreations.at(0), u"1B-卸载创建的FLASH完成！"_s);
    EXPECT_EQ(log.playerCreations.at(1), u"2B-创建FLASH控件完成！"_s);
    EXPECT_TRUE(log.failures.isEmpty());
    EXPECT_EQ(model.frmMain.Edit_Num.text(), u"121"_s);
    EXPECT_EQ(model.frmMain.Edit_shijian.text(), u"00:04"_s);
    EXPECT_EQ(model.frmMain.Edit_zuihoumoban_kaiguan.text(), u"tongguo"_s);
}

// Two unplayable templates are skipped without taking frames: red runs from frame 1 and yellow
// from frame 11. The budget still counts their frames: 130 here, against 122 for 22 instance
// frames above and 120 for 20 below.
TEST_F(AlbumRendererTest, UnplayableTemplatesAreLoggedAndSkippedAndTheAlbumKeepsItsLength)
{
    addInstance(1, 10, test::kBluePhoto, {});                              // movie missing
    addInstance(2, 10, test::kBluePhoto, test::silentMovie(10, true));     // never reports its pictures
    addInstance(3, 10, test::kRedPhoto, test::slotTemplate(10));
    AlbumRenderer album = renderer(300ms);
    const std::vector<QImage> frames = renderAll(album);

    ASSERT_EQ(frames.size(), size_t(130));
    EXPECT_TRUE(test::near(centre(frames[1]), test::kRedPhoto));
    EXPECT_TRUE(test::near(centre(frames[11]), test::kYellowPhoto));
    const QStringList lines = album.takeLogLines();
    // One log line is kept per skipped template, in instance order, each naming its movie file.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).contains(u"w_j_1.rar"_s)) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).contains(u"w_j_2.rar"_s)) << lines.at(1).toStdString();
}

TEST_F(AlbumRendererTest, WhenNothingMoreCanPlayTheLastGoodPictureStays)
{
    addInstance(1, 10, test::kRedPhoto, test::slotTemplate(10));
    addInstance(2, 10, test::kBluePhoto, {}); // movie missing
    // With the closing template gone and instance 2 missing, red frame 10 is the last good
    // picture. It is held through frame 119.
    QFile::remove(tree.abs(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s));
    AlbumRenderer album = renderer(300ms);
    const std::vector<QImage> frames = renderAll(album);

    ASSERT_EQ(frames.size(), size_t(120));
    for (const size_t i : {size_t(9), size_t(10), size_t(60), size_t(119)})
        EXPECT_TRUE(test::near(centre(frames[i]), test::kRedPhoto)) << "frame " << i << " " << centre(frames[i]).name().toStdString();
}

TEST_F(AlbumRendererTest, MusicLengthAlbumsLoopOrHoldTheirTemplatesAndEndOnTheClosingOne)
{
    addInstance(1, 10, test::kRedPhoto, test::slotTemplate(10));
    addInstance(2, 12, test::kBluePhoto, test::slotTemplate(12));
    test::makeTone(tree.abs(u"a.mp3"_s), 12.0, 44100, 2);
    // The song row makes the album 300 frames long, longer than the 22 instance frames.
    model.form1.ListView_daoru_yinyue.appendRow(
        {u"1"_s, u"song"_s, u".mp3"_s, tree.abs(u"a.mp3"_s), u"00:00:12"_s, u"300"_s, u"wu"_s, u"wu"_s, u"wu"_s});
    struct Case
    {
        bool loopPictures;
        std::vector<std::pair<int, QColor>> frames;
    };
    // With looping, the 22-frame cycle repeats: red 1–10, blue 11–22, red 23–32, blue 33–44. Frame
    // 199 starts a red run, since (199−1) mod 22 is 0, and the closing yellow begins at 201.
    // Without looping, yellow follows straight after the blue.
    const Case cases[] = {
        {true, {{5, test::kRedPhoto}, {15, test::kBluePhoto}, {25, test::kRedPhoto}, {35, test::kBluePhoto}, {199, test::kRedPhoto}, {200, test::kRedPhoto}, {201, test::kYellowPhoto}, {299, test::kYellowPhoto}}},
        {false, {{5, test::kRedPhoto}, {15, test::kBluePhoto}, {25, test::kYellowPhoto}, {120, test::kYellowPhoto}, {299, test::kYellowPhoto}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.loopPictures);
        AlbumRenderer album({program, defaultTemplatePlayerFactory(), kOutput, {false, false, c.loopPictures}, 3000ms},
                            model);
        const std::vector<QImage> frames = renderAll(album);
        ASSERT_EQ(frames.size(), size_t(300));
        for (const auto &[index, colour] : c.frames)
            EXPECT_TRUE(test::near(centre(frames[size_t(index)]), colour)) << "frame " << index;
    }
}

TEST_F(AlbumRendererTest, TheNextTemplateOpensOnExactlyThePictureTheLastEndedOn)
{
    // At the stage's own size the scene picture is shown 1:1 around the next template's photo,
    // so any loss in handing it over would show as a step at the change of template.
    addInstance(1, 10, test::kRedPhoto, test::slotTemplate(10));
    addInstance(2, 12, test::kBluePhoto, test::slotTemplate(12));
    // At kScenePictureSize the scene picture maps 1:1 onto the frame. The 640 by 480 photo centred
    // at (960, 540) is excluded, grown by 4 pixels, and every third pixel elsewhere must match
    // across the change of template.
    AlbumRenderer album({program, defaultTemplatePlayerFactory(), AlbumRenderer::kScenePictureSize, {}, 3000ms},
                        model);
    album.start();
    std::vector<QImage> frames{album.openingFrame()};
    for (int i = 1; i <= 11; ++i)
        frames.push_back(album.step());
    const QImage &last = frames[10];  // instance 1's last frame
    const QImage &first = frames[11]; // instance 2's first
    ASSERT_TRUE(test::near(centre(first), test::kBluePhoto));
    const QRect photo(QPoint(960 - 320, 540 - 240), QSize(640, 480));
    int differing = 0;
    for (int y = 0; y < last.height(); y += 3) {
        for (int x = 0; x < last.width(); x += 3) {
            if (!photo.adjusted(-4, -4, 4, 4).contains(x, y) && last.pixel(x, y) != first.pixel(x, y))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels around the photo changed at the change of template";
}

TEST_F(AlbumRendererTest, WhatTemplatesWarnOfReachesTheLogNamedAndBounded)
{
    // The template complains on each of its 300 frames. takeLogLines drains the log, so lines are
    // collected after start and after every step, and at most kMaxWarnings plus one closing notice
    // arrive.
    addInstance(1, 300, test::kRedPhoto, test::complainingTemplate(300, "丢失的照片.jpg"));
    AlbumRenderer album = renderer();
    const RenderPlan &plan = album.start();
    QStringList log = album.takeLogLines();
    for (int i = 1; i < plan.frameBudget; ++i) {
        album.step();
        log << album.takeLogLines();
    }
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().contains(u"w_j_1.rar"_s) && log.first().contains(u"丢失的照片.jpg"_s))
        << log.first().toStdString();
    // 300 frames each asking again: the log keeps a bounded number of them and says so.
    EXPECT_LE(log.size(), HostLog::kMaxWarnings + 1);
    EXPECT_EQ(log.last(), u"模板的警告太多，其余的不再列出。"_s);
}

TEST_F(AlbumRendererTest, ScenePictureCarriesNoLyricLine)
{
    addInstance(1, 40, test::kBluePhoto, test::slotTemplate(40));
    tree.writeFile(u"song.lrc"_s, "[00:01.00]歌词歌词歌词歌词\n");
    test::makeTone(tree.abs(u"a.mp3"_s), 10.0, 44100, 2);
    model.form1.ListView_daoru_yinyue.appendRow(
        {u"1"_s, u"song"_s, u".mp3"_s, tree.abs(u"a.mp3"_s), u"00:00:10"_s, u"250"_s, u"key"_s, u"lyric"_s, u"wu"_s});
    // White, size 20, centred at the middle of the frame: right over the photo.
    model.form1.ListView_daoru_LRC.appendRow({u"1"_s, u"lyric"_s, u".lrc"_s, tree.abs(u"song.lrc"_s), u"key"_s,
                                              u"song"_s, u"clWhite"_s, u"16777215"_s, u"20"_s, u"黑体"_s, u"cuti"_s,
                                              u"wu"_s, u"wu"_s, u"juzhong"_s, u"zhongjian"_s});
    AlbumRenderer album = renderer();
    const RenderPlan &plan = album.start();
    QImage lastTemplateFrame;
    // Stepping stops at frame 40, the instance's last frame before the closing template.
    for (int i = 1; i <= 40 && i < plan.frameBudget; ++i)
        lastTemplateFrame = album.step();

    const auto whitePixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)).lightness() > 240 ? 1 : 0;
        return count;
    };
    EXPECT_GT(whitePixels(lastTemplateFrame), 100) << "the album frame shows the line";
    const QImage scene = QImageReader(tree.abs(u"smxcwjj/tp_wjj/pic/picture_0.rar"_s)).read();
    ASSERT_EQ(scene.size(), QSize(1920, 1080));
    // White is lightness above 240. Scaled down to the output size, the scene picture must have
    // none, while the album frame had over 100.
    EXPECT_EQ(whitePixels(scene.scaled(kOutput)), 0) << "the scene picture does not";
}

TEST_F(AlbumRendererTest, MovieWithoutTheTemplateMarkerEndsTheRender)
{
    // Unlike the unplayable templates skipped earlier, a movie without the template marker makes
    // start throw instead of being skipped.
    addInstance(1, 10, test::kRedPhoto, test::silentMovie(10, false));
    AlbumRenderer album = renderer(300ms);
    EXPECT_THROW(album.start(), TemplateMarkerMissing);
}

} // namespace
