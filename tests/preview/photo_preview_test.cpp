#include "preview/photo_preview.h"

#include "core/base/failure.h"
#include "core/project/photo_columns.h"
#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "render/album_renderer.h"
#include "render/opening_picture.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"
#include "tools/template_author/composer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

namespace pc = photo_column;

constexpr QSize kStage(800, 450);
constexpr int kInstanceFrames = 24;
constexpr int kClosingFrames = 30;
const QColor kYellow(240, 220, 20);

QByteArray bytesOf(const swf::writer::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// Two photos that keep moving: the landscape one zooms in, the portrait one turns.
QByteArray twoPhotoTemplate(int frames)
{
    author::Composer composer(frames, {QSize(640, 480), QSize(480, 640)});
    composer.photo(1).at(560, 540).zoom(0, frames - 1, 0.8, 1.0);
    composer.photo(2).at(1400, 540).spin(0, frames - 1, -8, 8);
    return bytesOf(composer.finish());
}

QImage photo(QSize size, QColor colour)
{
    QImage picture = test::quadrantPicture(size);
    QImage tinted(size, QImage::Format_RGB32);
    tinted.fill(colour);
    // A coloured band so each photo is told apart from the other.
    for (int y = 0; y < size.height() / 4; ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, tinted.pixel(x, y));
    return picture;
}

class PhotoPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(kClosingFrames, kYellow));
        const QString folder = u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/"_s;
        tree.writeFile(folder + u"w_j_1.rar"_s, twoPhotoTemplate(kInstanceFrames));
        tree.writeFile(folder + u"picture_1.rar"_s, test::encodeJpeg(photo(QSize(640, 480), Qt::red)));
        tree.writeFile(folder + u"picture_2.rar"_s, test::encodeJpeg(photo(QSize(480, 640), Qt::green)));
        for (const QString &slot : {u"picture_1"_s, u"picture_2"_s}) {
            QStringList row(22);
            row[pc::kName] = slot;
            row[pc::kType] = u"jpg"_s;
            row[pc::kInstance] = u"1"_s;
            row[pc::kTemplatePhotos] = u"2"_s;
            row[pc::kSlotName] = slot;
            row[pc::kTotalFrames] = QString::number(kInstanceFrames);
            model.form1.ListView_daoruxiangpian.appendRow(row);
        }
        model.form1.Edit_mobanleijia_sum.setText(u"1"_s);
    }

    PhotoPreview preview(std::chrono::milliseconds handshakeWait = 3000ms)
    {
        return PhotoPreview({defaultTemplatePlayerFactory(), program.path(), kStage, [this] { return clockMs; }, handshakeWait},
                            state);
    }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
    PhotoPreviewState state;
    qint64 clockMs = 0;
};

TEST_F(PhotoPreviewTest, ShowsTheAlbumsOwnFramesOfTheInstanceAndTheClosingTemplate)
{
    // The album at the preview's size, with nothing over the pictures.
    AlbumRenderer album({program, defaultTemplatePlayerFactory(), kStage, {}, 3000ms}, model);
    const RenderPlan &plan = album.start();
    std::vector<QImage> albumFrames{album.openingFrame()};
    while (int(albumFrames.size()) < std::min(plan.frameBudget, 1 + kInstanceFrames + kClosingFrames))
        albumFrames.push_back(album.step());
    ASSERT_GT(albumFrames.size(), size_t(kInstanceFrames + 10));
    ASSERT_NE(albumFrames[2], albumFrames[kInstanceFrames]); // the photos move: every frame counts

    const PhotoPreviewFiles files = preparePhotoPreviewTree(program, model.form1, 1);
    PhotoPreview player = preview();
    ASSERT_TRUE(player.play(files)) << player.log().failures.join(u'\n').toStdString();
    for (size_t albumFrame = 1; albumFrame < albumFrames.size(); ++albumFrame) {
        clockMs = qint64(albumFrame - 1) * 40;
        if (albumFrame > 1) {
            ASSERT_TRUE(player.advance()) << "album frame " << albumFrame;
        }
        const bool closing = albumFrame > size_t(kInstanceFrames);
        ASSERT_EQ(player.phase(), closing ? PhotoPreviewPhase::Closing : PhotoPreviewPhase::Instance);
        ASSERT_EQ(player.picture(), albumFrames[albumFrame]) << "album frame " << albumFrame;
    }
    // Both photos are in the picture: their bands of red and green.
    const QImage &middle = albumFrames[kInstanceFrames / 2];
    EXPECT_TRUE(test::near(QColor(middle.pixel(560 * 800 / 1920, (540 - 200) * 450 / 1080)), Qt::red, 60));
    EXPECT_TRUE(test::near(QColor(middle.pixel(1400 * 800 / 1920, (540 - 280) * 450 / 1080)), Qt::green, 60));
}

TEST_F(PhotoPreviewTest, TheTreeHoldsCopiesOfTheInstanceItsPhotosAndTheClosingMovie)
{
    const PhotoPreviewFiles files = preparePhotoPreviewTree(program, model.form1, 0);
    const QString root = u"smxcwjj/wj_yl_xg_1/wj_yl_xg_1/wj_yl_xg_1/"_s;
    for (const QString &relative :
         {u"tp_wjj/wj_yl_xg1/wj_yl_xg_1.rar"_s, u"tp_wjj/wj_yl_xg1/picture_1.rar"_s, u"tp_wjj/wj_yl_xg1/picture_2.rar"_s,
          u"tp_wjj/wj_yl_xg_zuihou/wj_yl_xg_zuihou.rar"_s}) {
        EXPECT_TRUE(QFile::exists(tree.abs(root + relative))) << relative.toStdString();
    }
    QFile original(tree.abs(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/picture_2.rar"_s));
    QFile copy(files.slotPhotos.at(1));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());

    removePhotoPreviewTree(program);
    EXPECT_FALSE(QDir(tree.abs(root)).exists());
}

TEST_F(PhotoPreviewTest, TemplateFilesThatVanishedAreNamed)
{
    const struct
    {
        QString removed;
    } cases[] = {{u"w_j_1.rar"_s}, {u"picture_2.rar"_s}};
    for (const auto &c : cases) {
        const QString path = tree.abs(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/"_s + c.removed);
        const QString keep = path + u".kept"_s;
        ASSERT_TRUE(QFile::rename(path, keep));
        try {
            preparePhotoPreviewTree(program, model.form1, 0);
            ADD_FAILURE() << "no failure without " << c.removed.toStdString();
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.message().contains(QDir::toNativeSeparators(path))) << failure.message().toStdString();
        }
        ASSERT_TRUE(QFile::rename(keep, path));
    }
}

TEST_F(PhotoPreviewTest, FramesFollowTheClockWhateverThePaintingTakes)
{
    PhotoPreview player = preview();
    ASSERT_TRUE(player.play(preparePhotoPreviewTree(program, model.form1, 0)));
    const struct
    {
        qint64 ms;
        bool changes;
        int frame;
    } steps[] = {
        {0, false, 0},  {39, false, 0}, {40, true, 1}, {41, false, 1},
        {400, true, 10}, // late: skips to the frame that is due
        {10'000, true, kInstanceFrames - 1},
    };
    for (const auto &step : steps) {
        clockMs = step.ms;
        const QImage before = player.picture();
        EXPECT_EQ(player.advance(), step.changes) << step.ms;
        EXPECT_EQ(player.phase(), step.ms == 10'000 ? PhotoPreviewPhase::Closing : PhotoPreviewPhase::Instance);
        if (step.ms != 10'000) {
            EXPECT_EQ(player.frame(), step.frame) << step.ms;
            EXPECT_EQ(player.picture() != before, step.changes) << step.ms;
        }
        EXPECT_EQ(state.Edit_dangqian_zhengshuo_leijia.number(), player.frame());
    }
    // The closing template starts on the instance's last picture and plays out; its last frame stays.
    clockMs += kClosingFrames * 40;
    EXPECT_TRUE(player.advance());
    EXPECT_EQ(player.phase(), PhotoPreviewPhase::Finished);
    EXPECT_EQ(player.frame(), kClosingFrames - 1);
    const QImage last = player.picture();
    clockMs += 1000;
    EXPECT_FALSE(player.advance());
    EXPECT_EQ(player.picture(), last);
    EXPECT_TRUE(test::near(QColor(last.pixel(400, 225)), kYellow));
}

TEST_F(PhotoPreviewTest, PlayingAgainStartsOverOnAFreshOpeningPicture)
{
    const PhotoPreviewFiles files = preparePhotoPreviewTree(program, model.form1, 0);
    PhotoPreview player = preview();
    ASSERT_TRUE(player.play(files));
    const QImage first = player.picture();
    clockMs = 10'000;
    player.advance(); // into the closing template, which overwrites the scene picture
    ASSERT_EQ(player.phase(), PhotoPreviewPhase::Closing);

    ASSERT_TRUE(player.play(files));
    EXPECT_EQ(player.frame(), 0);
    EXPECT_EQ(player.picture(), first);
    const QImage scene = QImageReader(files.scenePicture).read();
    const QImage opening = openingPicture();
    ASSERT_EQ(scene.size(), opening.size());
    for (const QPoint p : {QPoint(10, 10), QPoint(960, 540), QPoint(1900, 1070)})
        EXPECT_TRUE(test::near(QColor(scene.pixel(p)), QColor(opening.pixel(p)), 12)) << p.x() << "," << p.y();
}

TEST_F(PhotoPreviewTest, StoppingWhileTheClosingTemplateGetsReadyEndsTheWaitAndPlaysNothingMore)
{
    // A closing movie that never reports its pictures loaded keeps the preview waiting.
    tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::silentMovie(30, true));
    const PhotoPreviewFiles files = preparePhotoPreviewTree(program, model.form1, 0);
    constexpr auto kLongWait = 60s;
    PhotoPreview player = preview(kLongWait);
    ASSERT_TRUE(player.play(files));
    clockMs = qint64(kInstanceFrames) * 40;
    const QImage lastOfInstance = [&] {
        clockMs -= 40;
        player.advance();
        clockMs += 40;
        return player.picture();
    }();

    QTimer::singleShot(100ms, [&] { player.stop(); });
    QElapsedTimer waited;
    waited.start();
    player.advance();
    EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(kLongWait).count() / 2);
    EXPECT_EQ(player.phase(), PhotoPreviewPhase::Stopped);
    EXPECT_EQ(state.Edit_Exit.text(), u"tuichuxunhuan"_s);
    EXPECT_EQ(player.picture(), lastOfInstance);
    clockMs += 1000;
    EXPECT_FALSE(player.advance());
}

} // namespace
