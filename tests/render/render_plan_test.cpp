/*
 * Tests buildRenderPlan, which reads Form1State's photo and music tables and a DurationChoice and
 * returns a RenderPlan. Along the way it rewrites tables in FrmMainState, and the tests check
 * those tables too. The fixture adds photo rows and real tone files, then calls plan() anew in
 * each check. That shows the plan and the FrmMainState tables are rebuilt rather than appended on
 * every call.
 */
#include "render/render_plan.h"

#include "core/project/form1_state.h"
#include "core/project/frm_main_state.h"
#include "core/project/photo_columns.h"
#include "tests/encoder/media_probe.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

namespace pc = photo_column;

class RenderPlanTest : public ::testing::Test
{
protected:
    // Every photo row uses template index 7, one photo and the same movie package. Only the
    // instance, the frame count and the slot orientations vary.
    void addPhoto(int instance, int frames, const QString &orientations = u"|heng|"_s)
    {
        QStringList row(22);
        row[pc::kInstance] = QString::number(instance);
        row[pc::kTemplateIndex] = u"7"_s;
        row[pc::kTemplatePhotos] = u"1"_s;
        row[pc::kMoviePackage] = u"/lib/t.rar"_s;
        row[pc::kSlotOrientations] = orientations;
        row[pc::kSlotPictureNames] = u"picture_1.rar"_s;
        row[pc::kTotalFrames] = QString::number(frames);
        form1.ListView_daoruxiangpian.appendRow(row);
        // The sum only rises: adding instance 3 and then instance 1 leaves it at 3.
        form1.Edit_mobanleijia_sum.setText(QString::number(std::max(instance, form1.Edit_mobanleijia_sum.number())));
    }

    // A real song of `seconds`; the table shows its whole seconds, as music import does.
    QString addSong(const QString &name, double seconds)
    {
        // A tone file is made only once per name, so a later call with the same name reuses the
        // file and ignores `seconds`.
        const QString path = songs.abs(name);
        if (!QFile::exists(path))
            velumo::test::makeTone(path, seconds, 44100, 2);
        // The frame cell is whole seconds × 25: 10.3 s gives 250. The fourth cell holds the file
        // path that the plan measures.
        form1.ListView_daoru_yinyue.appendRow({u"1"_s, u"song"_s, u".mp3"_s, path, u"00:00:10"_s,
                                               QString::number(int(seconds) * 25), u"wu"_s, u"wu"_s, u"wu"_s});
        return path;
    }

    // DurationChoice's fields are, in order: photo length, loop music and loop pictures.
    RenderPlan plan(DurationChoice duration = {}) { return buildRenderPlan(program, form1, frmMain, duration); }

    velumo::test::TempTree songs;
    // /album is never created. The plan only resolves paths under it.
    ProgramFolder program{u"/album"_s};
    Form1State form1;
    FrmMainState frmMain;
};

TEST_F(RenderPlanTest, BudgetIsTheTemplatesFramesPlusTheClosingHundred)
{
    addPhoto(1, 40);
    addPhoto(2, 60);
    addPhoto(3, 75);
    const RenderPlan result = plan();
    // 40 + 60 + 75 = 175 template frames, plus 100 closing frames, gives 275.
    EXPECT_EQ(result.frameBudget, 275);
    const StringTable &playlist = frmMain.ListView_moban_shiyong_shuliang_2;
    ASSERT_EQ(playlist.rowCount(), 3);
    // Row layout: the instance twice, the template index, the photo count, the package, the
    // orientations, the picture names, the frames, and the resolved movie path of that instance.
    EXPECT_EQ(playlist.row(2), QStringList({u"3"_s, u"3"_s, u"7"_s, u"1"_s, u"/lib/t.rar"_s, u"|heng|"_s,
                                            u"picture_1.rar"_s, u"75"_s,
                                            program.resolve(u"smxcwjj\\tp_wjj\\tp_wjj\\tp_wjj_3\\w_j_3.rar"_s)}));
    EXPECT_EQ(result.frameFile, program.resolve(u"smxcwjj\\tp_load\\tp_load_1.bmp"_s));
}

TEST_F(RenderPlanTest, LastPhotoOfAnInstanceFillsItsRowAndUnusedInstancesStayZero)
{
    // Two photos of instance 3 make the usage table cover instances 1 to 3.
    addPhoto(3, 50, u"|heng|shu|"_s);
    addPhoto(3, 50, u"|shu|heng|"_s); // same instance, later photo wins
    plan();
    const StringTable &usage = frmMain.ListView_moban_shiyong_shuliang;
    ASSERT_EQ(usage.rowCount(), 3);
    EXPECT_EQ(usage.cell(2, 5), u"|shu|heng|"_s);
    // Instance 1 has no photo, so its row keeps its number and is zero in every other column.
    EXPECT_EQ(usage.row(0), QStringList({u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
}

TEST_F(RenderPlanTest, SoundTrackFollowsTheMusicTableAndIsRebuiltEveryRender)
{
    addPhoto(1, 40);
    const QString a = addSong(u"a.mp3"_s, 10.3);
    const QString b = addSong(u"b.mp3"_s, 20.5);
    const RenderPlan first = plan();
    EXPECT_EQ(first.soundTrack, QStringList({a, b}));
    // The table's frames are 250 + 500 = 750, and 750 / 25 gives 30. The real length of 30.8 s
    // does not show here.
    EXPECT_EQ(frmMain.Edit_yinyue_zongchangdu.text(), u"30"_s);
    // Each song starts where the ones before it end, to the millisecond of their real length.
    ASSERT_EQ(first.songs.size(), 2u);
    EXPECT_NEAR(first.songs[1].start, 10.3, 0.001);
    EXPECT_NEAR(first.songs[1].length, 20.5, 0.001);

    form1.ListView_daoru_yinyue.clear();
    // Replanning after clearing the music empties the track. The playlist still has one row, not
    // two, so it is rebuilt rather than appended.
    const RenderPlan second = plan();
    EXPECT_TRUE(second.soundTrack.isEmpty());
    EXPECT_TRUE(second.songs.empty());
    EXPECT_EQ(frmMain.ListView_moban_shiyong_shuliang_2.rowCount(), 1);
}

TEST_F(RenderPlanTest, MusicLengthAlbumLastsAsLongAsTheSongsSound)
{
    addPhoto(1, 40);
    addSong(u"a.mp3"_s, 10.3);
    addSong(u"b.mp3"_s, 20.5);
    const RenderPlan music = plan({false, false, true});
    EXPECT_FALSE(music.photoLength);
    EXPECT_TRUE(music.loopPictures);
    // 10.3 + 20.5 = 30.8 s, and 30.8 × 25 gives 770. The closing frame is 770 − 100 = 670.
    EXPECT_EQ(music.frameBudget, 770) << "30.8 s, not the table's whole 30 s";
    EXPECT_EQ(music.closingFrame, 670);

    form1.ListView_daoru_yinyue.clear(); // nothing to measure: photo length after all
    const RenderPlan noSongs = plan({false, false, false});
    EXPECT_TRUE(noSongs.photoLength);
    // With no songs the album falls back to photo length: 40 + 100 = 140.
    EXPECT_EQ(noSongs.frameBudget, 140);

    addSong(u"gone.mp3"_s, 3.0);
    // Deleting the file after it is listed leaves the plan a row it cannot read.
    QFile::remove(form1.ListView_daoru_yinyue.cell(0, 3));
    EXPECT_TRUE(plan({false, false, false}).photoLength) << "a song that cannot be read measures nothing";
}

TEST_F(RenderPlanTest, ADamagedSongKeepsItsLengthAndIsNamedForTheLog)
{
    addPhoto(1, 40);
    const QString path = addSong(u"坏歌.mp3"_s, 10.0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Zeroes a tenth of the file starting at 40% of its length. In a 10 s song that lands near
    // 00:04, the time the problem text must name.
    bytes.replace(bytes.size() * 4 / 10, bytes.size() / 10, QByteArray(bytes.size() / 10, '\0'));
    file.seek(0);
    file.write(bytes);
    file.close();

    const RenderPlan result = plan();
    ASSERT_EQ(result.songs.size(), 1u);
    EXPECT_NEAR(result.songs[0].length, 10.0, 0.05);
    ASSERT_EQ(result.problems.size(), 1);
    EXPECT_TRUE(result.problems[0].contains(u"坏歌.mp3"_s) && result.problems[0].contains(u"00:04"_s))
        << result.problems[0].toStdString();
}

TEST_F(RenderPlanTest, LoopedMusicRepeatsTheSongsUntilTheyCoverThePhotoLengthAlbum)
{
    // 1000 + 100 = 1100 frames at 25 a second is 44 s. The 30.8 s of songs must therefore play
    // twice.
    addPhoto(1, 1000); // 44 s of album
    const QString a = addSong(u"a.mp3"_s, 10.3);
    const QString b = addSong(u"b.mp3"_s, 20.5);
    const RenderPlan looped = plan({true, true, false});
    EXPECT_EQ(looped.soundTrack, QStringList({a, b, a, b}));
    ASSERT_EQ(looped.songs.size(), 4u);
    EXPECT_EQ(looped.songs[2].musicRow, 0);
    // The third entry replays music row 0 and starts right after both songs end, at 10.3 + 20.5 =
    // 30.8 s.
    EXPECT_NEAR(looped.songs[2].start, 30.8, 0.001);
    // Without loop music the songs play only once, even though the album is longer.
    EXPECT_EQ(plan({true, false, false}).soundTrack, QStringList({a, b}));
}

} // namespace
