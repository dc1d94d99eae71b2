/*
 * Runs importPhotos on a TempTree prepared as a program folder with a closing movie package and a
 * small template library. It then checks the photo tables, thumbnails, instance folders and fitted
 * slot photos. FirstRow makes every template draw pick index 0, so the assignment of photos to
 * templates is fixed. A later batch must add only its own rows and files, and unusable files are
 * skipped and named before any template is drawn. A failure takes back its whole batch but keeps
 * earlier batches, and the feedback callbacks record the announced maximum and the number of steps
 * taken.
 */
#include "media/photo_import.h"

#include "assign/random_source.h"
#include "core/base/failure.h"
#include "core/project/photo_columns.h"
#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "templates/template_catalogue.h"
#include "templates/template_package.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QImageReader>

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using namespace velumo::test;

namespace {

namespace pc = photo_column;

// Returns 0 whatever the range, so each draw takes the first candidate.
class FirstRow : public RandomSource
{
public:
    int index(int) override { return 0; }
};

// Builds a one-template parameter file with CRLF line ends. The slot widths, heights and classes
// are substituted in that order, and the result is encoded as UTF-8.
QByteArray parameters(const QString &widths, const QString &heights, const QString &classes)
{
    return (u"[l_x_w_j_s_y]\r\nl_x_w_j_s_y=s_y_l_x\r\n[1]\r\nmblx=经典\r\nmbfl=相册\r\nxpsl=1\r\nxpkd=%1\r\n"
            "xpgd=%2\r\nszhz=%3\r\nxpjpgmc=picture_1.rar\r\nmbdx=100\r\n"_s)
        .arg(widths, heights, classes)
        .toUtf8();
}

class PhotoImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/wj_0_or_1/wj_1.rar"_s, wrapPackage("closing movie"));
    }

    // A landscape template with a 640 x 480 slot and a full-screen portrait template.
    void installLibrary(bool withPortrait = true)
    {
        addTemplate(u"t1.rar"_s, parameters(u"|640|"_s, u"|480|"_s, u"|heng|"_s));
        if (withPortrait)
            addTemplate(u"t2.rar"_s, parameters(u"|0|"_s, u"|0|"_s, u"|shu|"_s));
        buildTemplateCatalogue(program, model.form1);
    }

    // The parameter package goes into wjj_02 and a movie package of the same name into wjj_01.
    // installLibrary then builds the catalogue from them.
    void addTemplate(const QString &name, const QByteArray &parameterFile)
    {
        tree.writeFile(u"smxcwjj/wj_0_or_2/wjj_02/"_s + name, wrapPackage(parameterFile));
        tree.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/"_s + name, wrapPackage("movie " + name.toUtf8()));
    }

    // Writes a quadrant JPEG of the stored size, passing orientation to encodeJpeg as given.
    QString photo(const QString &name, QSize stored, int orientation = 0)
    {
        tree.writeFile(u"photos/"_s + name, encodeJpeg(quadrantPicture(stored), {JpegColour::Rgb, false, orientation}));
        return tree.abs(u"photos/"_s + name);
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        tree.writeFile(u"photos/"_s + name, bytes);
        return tree.abs(u"photos/"_s + name);
    }

    PhotoImportReport import(const QStringList &files)
    {
        // The first callback records the step count and resets advanced, the second counts each
        // step, and the third does nothing. maximum stays at -1 when no batch starts.
        ImportFeedback feedback{[this](int max) { maximum = max; advanced = 0; }, [this] { ++advanced; }, [] {}};
        return importPhotos(program, model, random, files, feedback);
    }

    QStringList column(int col) const
    {
        QStringList out;
        for (int row = 0; row < photos().rowCount(); ++row)
            out << photos().cell(row, col);
        return out;
    }

    const StringTable &photos() const { return model.form1.ListView_daoruxiangpian; }

    QSize imageSize(const QString &relative) const { return QImageReader(tree.abs(relative)).size(); }

    QImage image(const QString &relative) const { return QImage(tree.abs(relative)); }

    TempTree tree;
    // The program folder is the temporary tree's root, so every path the import writes lands
    // inside the tree.
    ProgramFolder program{tree.path()};
    ProjectModel model;
    FirstRow random;
    int maximum = -1;
    int advanced = 0;
};

// Each of the three photos takes its own instance because each template holds one photo. The
// landscape goes to t1 and the portraits to t2. c counts as portrait because orientation 6 turns
// its stored 800 × 600 picture into 600 × 800.
TEST_F(PhotoImport, FirstBatchFillsTablesThumbnailsInstancesAndSlotPhotos)
{
    installLibrary();
    const QStringList files{photo(u"a.jpg"_s, {800, 600}), photo(u"我的 照片.jpg"_s, {600, 800}),
                            photo(u"c.JPG"_s, {800, 600}, 6)};
    const PhotoImportReport report = import(files);

    EXPECT_EQ(report.imported, 3);
    EXPECT_TRUE(report.skipped.isEmpty());
    EXPECT_EQ(column(pc::kName), QStringList({u"a"_s, u"我的 照片"_s, u"c"_s}));
    EXPECT_EQ(column(pc::kType), QStringList({u".jpg"_s, u".jpg"_s, u".JPG"_s}));
    EXPECT_EQ(column(pc::kWidth), QStringList({u"800"_s, u"600"_s, u"600"_s}));
    EXPECT_EQ(column(pc::kHeight), QStringList({u"600"_s, u"800"_s, u"800"_s}));
    EXPECT_EQ(column(pc::kOrientation), QStringList({u"heng_zhao"_s, u"shu_zhao"_s, u"shu_zhao"_s}));
    EXPECT_EQ(column(pc::kInstance), QStringList({u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(column(pc::kThumbnailMark), QStringList(3, u"jiancai_yes"_s));
    EXPECT_EQ(column(pc::kFittingMark), QStringList(3, u"jiancai_yes"_s));
    // The maximum is four steps per usable photo: 12 here, 4 for a one-photo batch, and 8 when two
    // of five files are usable.
    EXPECT_EQ(maximum, 12);
    EXPECT_EQ(advanced, 3 + 1 + 3 + 3);

    // 158 × 120 matches a 150 × 112 picture, which thumbnailPictureSize gives for 4:3 in a 180
    // box, plus the 8 pixels that frameThumbnail adds.
    EXPECT_EQ(imageSize(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s), QSize(158, 120));
    EXPECT_EQ(imageSize(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_2.bmp"_s), QSize(120, 158));
    EXPECT_EQ(imageSize(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_3.bmp"_s), QSize(120, 158));
    EXPECT_EQ(imageSize(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/picture_1.rar"_s), QSize(640, 480));
    // The portrait template's slot has width and height 0, and it is filled at 1080 × 1080.
    EXPECT_EQ(imageSize(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_2/picture_1.rar"_s), QSize(1080, 1080));
    // The sideways-stored photo is fitted upright: its stored bottom-left is now top-left.
    const QImage upright = image(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_3/picture_1.rar"_s);
    ASSERT_EQ(upright.size(), QSize(1080, 1080));
    // With orientation 6, the stored bottom-left quadrant is now top-left and the stored top-left
    // quadrant is now top-right.
    EXPECT_TRUE(near(QColor(upright.pixel(10, 10)), kBottomLeft));
    EXPECT_TRUE(near(QColor(upright.pixel(1070, 10)), kTopLeft));
    EXPECT_TRUE(tree.exists(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/w_j_1.rar"_s));
    // The closing instance and its movie are created with the first batch.
    EXPECT_TRUE(tree.exists(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s));

    const StringTable &list = model.form1.suiListView_xiangpian_liebiao;
    ASSERT_EQ(list.rowCount(), 3);
    // The type in lower case, the path as the file has it.
    EXPECT_EQ(list.row(2), QStringList({u"3"_s, u"c"_s, u".jpg"_s, u"600"_s, u"800"_s, u"竖照片"_s, u"已绑定"_s,
                                        files.at(2)}));
    // Row 0 is the landscape a, which gets the landscape label.
    EXPECT_EQ(list.cell(0, 5), u"横照片"_s);
}

// The first batch's thumbnail and slot photo are overwritten with marker text, which shows whether
// the second import rewrites them. Numbering and instances continue at 3.
TEST_F(PhotoImport, LaterBatchTouchesOnlyItsOwnRowsAndRenumbersTheList)
{
    installLibrary();
    import({photo(u"a.jpg"_s, {800, 600}), photo(u"b.jpg"_s, {800, 600})});
    tree.writeFile(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s, "first thumbnail, untouched");
    tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/picture_1.rar"_s, "first slot photo, untouched");

    import({photo(u"c.jpg"_s, {600, 800})});

    EXPECT_EQ(column(pc::kNumber), QStringList({u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(column(pc::kInstance), QStringList({u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(maximum, 4);
    QFile thumbnail(tree.abs(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s));
    ASSERT_TRUE(thumbnail.open(QIODevice::ReadOnly));
    EXPECT_EQ(thumbnail.readAll(), "first thumbnail, untouched");
    QFile slotPhoto(tree.abs(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/picture_1.rar"_s));
    ASSERT_TRUE(slotPhoto.open(QIODevice::ReadOnly));
    EXPECT_EQ(slotPhoto.readAll(), "first slot photo, untouched");
    EXPECT_EQ(imageSize(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_3.bmp"_s), QSize(120, 158));
    EXPECT_EQ(model.form1.suiListView_xiangpian_liebiao.rowCount(), 3);
}

// Three bad files sit among two good ones: an empty file, the first half of a valid JPEG, and a
// text file. The good photos are numbered 1 and 2 with no gap.
TEST_F(PhotoImport, UnusableFilesAreNamedAndSkippedBeforeAnyTemplateIsDrawn)
{
    installLibrary();
    const QByteArray good = encodeJpeg(quadrantPicture({300, 200}));
    const PhotoImportReport report = import({photo(u"good 1.jpg"_s, {800, 600}), file(u"空.jpg"_s, {}),
                                             file(u"cut.jpg"_s, good.first(good.size() / 2)),
                                             file(u"notes.jpg"_s, "a text file"), photo(u"good 2.jpg"_s, {600, 800})});

    EXPECT_EQ(report.imported, 2);
    ASSERT_EQ(report.skipped.size(), 3);
    const QString message = skippedPhotosMessage(report);
    for (const QString &name : {u"空.jpg"_s, u"cut.jpg"_s, u"notes.jpg"_s})
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
    EXPECT_EQ(column(pc::kName), QStringList({u"good 1"_s, u"good 2"_s}));
    EXPECT_EQ(column(pc::kNumber), QStringList({u"1"_s, u"2"_s}));
    EXPECT_EQ(column(pc::kFittingMark), QStringList(2, u"jiancai_yes"_s));
    EXPECT_EQ(maximum, 8);
}

// With nothing usable, the feedback never starts, no row is added, and the closing instance is not
// created.
TEST_F(PhotoImport, BatchOfOnlyUnusableFilesChangesNothing)
{
    installLibrary();
    const PhotoImportReport report = import({file(u"x.jpg"_s, "nothing")});
    EXPECT_EQ(report.imported, 0);
    EXPECT_EQ(report.skipped.size(), 1);
    EXPECT_EQ(photos().rowCount(), 0);
    EXPECT_EQ(maximum, -1);
    EXPECT_FALSE(tree.exists(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s));
}

// Without a portrait template the whole second batch is refused, including its landscape b. The
// first batch's row, counter and files all stay.
TEST_F(PhotoImport, LibraryWithoutPortraitTemplatesRefusesTheBatchAndKeepsTheAlbum)
{
    installLibrary(false);
    import({photo(u"a.jpg"_s, {800, 600})});
    try {
        import({photo(u"b.jpg"_s, {800, 600}), photo(u"c.jpg"_s, {600, 800})});
        ADD_FAILURE() << "imported";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.message().contains(u"竖照片"_s)) << failure.message().toStdString();
    }
    EXPECT_EQ(column(pc::kName), QStringList({u"a"_s}));
    EXPECT_EQ(model.form1.Edit_mobanleijia_sum.text(), u"1"_s);
    // Neither thumbnail 2 nor instance 2 exists, so nothing of b was written.
    EXPECT_FALSE(tree.exists(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_2.bmp"_s));
    EXPECT_FALSE(tree.exists(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_2"_s));
}

// A damaged movie package for t1 makes the second import fail after its photos have been assigned.
// The first batch's files remain, while instance 2 and thumbnail 2 are taken back.
TEST_F(PhotoImport, FailureAfterAssignmentTakesBackTheBatchOnly)
{
    installLibrary();
    import({photo(u"a.jpg"_s, {800, 600})});
    // Overwrites t1's movie package in wjj_01, which the first import already used, with bytes
    // that are not a package.
    tree.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/t1.rar"_s, "damaged package");

    EXPECT_THROW(import({photo(u"b.jpg"_s, {800, 600}), photo(u"c.jpg"_s, {1024, 768})}), Failure);

    EXPECT_EQ(column(pc::kName), QStringList({u"a"_s}));
    EXPECT_EQ(model.form1.Edit_mobanleijia_sum.text(), u"1"_s);
    EXPECT_TRUE(tree.exists(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/picture_1.rar"_s));
    EXPECT_TRUE(tree.exists(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s));
    EXPECT_FALSE(tree.exists(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_2"_s));
    EXPECT_FALSE(tree.exists(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_2.bmp"_s));
}

} // namespace
