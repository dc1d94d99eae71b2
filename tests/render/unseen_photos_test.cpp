// Which photos a music-length album leaves out, checked against the frames the album renderer
// really makes: a photo counts as seen when its colour shows in some frame.
#include "render/unseen_photos.h"

#include "core/project/photo_columns.h"
#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "render/album_renderer.h"
#include "tests/encoder/media_probe.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

constexpr int kInstances = 5;
constexpr int kUnseenTemplateFrames = 40; // instances start at album frames 1, 41, 81, 121, 161

QColor instanceColour(int n)
{
    return QColor::fromHsv(n * 60, 230, 220);
}

class UnseenPhotosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(30, Qt::white));
        for (int n = 1; n <= kInstances; ++n)
            test::addInstance(tree, model, n, kUnseenTemplateFrames, instanceColour(n), test::slotTemplate(kUnseenTemplateFrames));
        // The last template holds two photos: six photos in five templates.
        QStringList second = model.form1.ListView_daoruxiangpian.row(kInstances - 1);
        model.form1.ListView_daoruxiangpian.appendRow(second);
    }

    void setSong(int seconds)
    {
        const QString path = tree.abs(u"歌.mp3"_s);
        test::makeTone(path, seconds, 44100, 2);
        model.form1.ListView_daoru_yinyue.clear();
        model.form1.ListView_daoru_yinyue.appendRow(
            {u"1"_s, u"歌"_s, u".mp3"_s, path, u"00:00:00"_s, QString::number(seconds * 25), u"wu"_s, u"wu"_s, u"wu"_s});
    }

    // The photos whose template's colour never shows in the album the renderer makes.
    int photosNeverShown()
    {
        const Form2State &form2 = model.form2;
        AlbumRenderer renderer({program, defaultTemplatePlayerFactory(), QSize(160, 90),
                                {form2.RadioButton1, form2.CheckBox1, form2.CheckBox2}},
                               model);
        const RenderPlan &plan = renderer.start();
        QSet<int> shown;
        for (int frame = 1; frame < plan.frameBudget; ++frame) {
            const QImage image = renderer.step();
            const QColor centre(image.pixel(image.width() / 2, image.height() / 2));
            for (int n = 1; n <= kInstances; ++n) {
                if (test::near(centre, instanceColour(n), 30))
                    shown.insert(n);
            }
        }
        int never = 0;
        const StringTable &photos = model.form1.ListView_daoruxiangpian;
        for (int row = 0; row < photos.rowCount(); ++row)
            never += shown.contains(photos.cellNumber(row, photo_column::kInstance)) ? 0 : 1;
        return never;
    }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
};

} // namespace

TEST_F(UnseenPhotosTest, TheCountMatchesThePhotosTheRenderedAlbumNeverShows)
{
    const struct
    {
        const char *what;
        bool photoLength;
        bool loopPictures;
        int songSeconds;
        int unseen;
    } cases[] = {
        // 200 frames: the closing template starts at frame 100, before the fourth template.
        {"music of 8 s", false, false, 8, 3},
        // The templates repeat only after all have played; the music ends before that.
        {"music of 8 s, pictures looped", false, true, 8, 3},
        // 100 frames: too short for a closing template; the album simply ends.
        {"music of 4 s", false, false, 4, 3},
        // 300 frames: the closing template starts at 200, after the last template started.
        {"music of 12 s", false, false, 12, 0},
        {"photo length, music of 4 s", true, false, 4, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setSong(c.songSeconds);
        model.form2.RadioButton1 = c.photoLength;
        model.form2.RadioButton2 = !c.photoLength;
        model.form2.CheckBox2 = c.loopPictures;

        const PhotoVisibility visibility = photoVisibility(program, model);
        EXPECT_EQ(visibility.unseen, c.unseen);
        EXPECT_EQ(visibility.seen + visibility.unseen, 6);
        EXPECT_EQ(photosNeverShown(), c.unseen) << "the renderer disagrees";
    }
}

TEST_F(UnseenPhotosTest, TheMessageNamesHowManyAreShownAndHowManyAreNot)
{
    setSong(8);
    model.form2.RadioButton1 = false;
    model.form2.RadioButton2 = true;
    const int playlistBefore = model.frmMain.ListView_moban_shiyong_shuliang_2.rowCount();
    EXPECT_EQ(unseenPhotosText(photoVisibility(program, model)),
              u"音乐只够显示前 3 张相片，还有 3 张相片不会出现在相册中。"_s);
    EXPECT_EQ(model.frmMain.ListView_moban_shiyong_shuliang_2.rowCount(), playlistBefore)
        << "asking leaves the render window's playlist alone";
}
