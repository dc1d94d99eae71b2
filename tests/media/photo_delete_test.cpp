// Deleting and replacing photos, checked on the tables and on the working tree's files: every
// thumbnail and slot photo is read back and told apart by the flat colour of its photo.
#include "media/photo_delete.h"

#include "core/base/failure.h"
#include "core/project/photo_columns.h"
#include "media/file_journal.h"
#include "media/photo_album_change.h"
#include "media/photo_replacement.h"
#include "tests/media/photo_album_fixture.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using namespace velumo::test;

namespace {

namespace pc = photo_column;

// Each test starts from the album built by importFiveInThreeInstances. The assertions below expect
// photos A to E in rows 0 to 4, with A and B in instance 1, C alone in instance 2, and D and E in
// instance 3. The helpers read files back through shows, which names a file by the flat colour of
// its photo, so each check says which photo a file holds instead of comparing bytes.
class PhotoDeleteTest : public ::testing::Test, protected PhotoAlbumFixture
{
protected:
    // Runs before every test, so each test gets a fresh tree and model and no change carries over
    // into the next test.
    void SetUp() override { importFiveInThreeInstances(); }

    // Which photo each thumbnail file shows, numbered from 1, and whether more files exist.
    QStringList thumbnails() const
    {
        // Names are read from 1 up to the number of files in the folder. A thumbnail left behind
        // by a delete lengthens the list, and a gap in the numbering makes one name point at a
        // file that is not there, so either case fails the comparison.
        QStringList shown;
        const QStringList names = QDir(tree.abs(kThumbnails)).entryList(QDir::Files);
        for (int n = 1; n <= names.size(); ++n)
            shown << this->shows(kThumbnails + u"tp_slt_1_%1.bmp"_s.arg(n));
        return shown;
    }
    QString slot(int instance, int slotNumber) const
    {
        // Slot photos are stored as tp_wjj_<instance>/picture_<slotNumber>.rar under kInstances;
        // for example, slot(3, 2) reads tp_wjj_3/picture_2.rar.
        return shows(kInstances + u"tp_wjj_%1/picture_%2.rar"_s.arg(instance).arg(slotNumber));
    }
    QStringList instanceFolders() const
    {
        // The folders are sorted by name, so with single-digit instance numbers the list runs
        // tp_wjj_1, tp_wjj_2 and so on, with tp_wjj_zuihou last, and tests can compare whole
        // lists.
        return QDir(tree.abs(kInstances)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString movie(int instance) const
    {
        // The movie of instance n is w_j_n.rar inside that instance's folder. Its text shows which
        // template's movie moved where when instances are renumbered.
        QFile file(tree.abs(kInstances + u"tp_wjj_%1/w_j_%1.rar"_s.arg(instance)));
        // A file that cannot be opened yields a marker text instead of an empty string, so a
        // missing movie fails the comparison with a readable value.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<missing>"_s;
    }
    const Form1State &form1() const { return model.form1; }
    Form1State &form1() { return model.form1; }
    // The row is the photo whose slot is refilled, and source and path say where the new picture
    // comes from. The empty third argument is passed along as given.
    void replace(int row, ReplacementSource source, const QString &path)
    {
        replacePhoto(form1(), program, {}, {row, source, path});
    }
};

// C is the only photo of instance 2 and is deleted. Instance 3 takes number 2 along with its
// folder and movie, the thumbnails after C each move up one place, and the number and instance
// columns close the gap.
TEST_F(PhotoDeleteTest, DeletingTheOnlyPhotoOfInstanceTwoOfThreeMovesInstanceThreeAndLaterThumbnailsUp)
{
    // Row 2 is C, which is alone in its instance; that is what lets deletePhoto go ahead instead
    // of asking for a replacement.
    ASSERT_FALSE(sharesTemplateInstance(form1(), 2));
    deletePhoto(form1(), program, 2);

    EXPECT_EQ(column(pc::kName), QStringList({u"A"_s, u"B"_s, u"D"_s, u"E"_s}));
    EXPECT_EQ(column(pc::kNumber), QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(column(pc::kInstance), QStringList({u"1"_s, u"1"_s, u"2"_s, u"2"_s}));
    EXPECT_EQ(column(pc::kThumbnailMark), QStringList(4, u"jiancai_yes"_s));
    EXPECT_EQ(listColumn(0), QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(listColumn(1), QStringList({u"A"_s, u"B"_s, u"D"_s, u"E"_s}));
    // The instance counter drops from 3 to 2 because one instance is gone.
    EXPECT_EQ(form1().Edit_mobanleijia_sum.text(), u"2"_s);
    EXPECT_EQ(form1().Edit_xiangpian_down_id.text(), u"wu"_s);

    EXPECT_EQ(instanceFolders(), QStringList({u"tp_wjj_1"_s, u"tp_wjj_2"_s, u"tp_wjj_zuihou"_s}));
    EXPECT_EQ(movie(2), u"movie t2.rar"_s) << "instance 3 and its movie became number 2";
    EXPECT_EQ(slot(2, 1), u"D"_s);
    EXPECT_EQ(slot(2, 2), u"E"_s);
    EXPECT_EQ(slot(1, 2), u"B"_s);
    EXPECT_EQ(thumbnails(), QStringList({u"A"_s, u"B"_s, u"D"_s, u"E"_s}));
    EXPECT_FALSE(tree.exists(u"smxcwjj/tp_wjj/shanchu_linshi"_s)) << "nothing is kept aside once done";
}

// Deleting a photo that shares its instance would leave an empty slot, so deletePhoto refuses it
// with a Failure and changes neither tables nor files. A row that does not exist is refused the
// same way.
TEST_F(PhotoDeleteTest, APhotoThatSharesItsTemplateIsNotDeletedButNeedsAReplacement)
{
    // Snapshot of the working tree's files, compared at the end to show that the refusals wrote
    // nothing.
    const QMap<QString, QString> before = workingFiles();
    // A (row 0) shares instance 1 with B, and E (row 4) shares instance 3 with D.
    EXPECT_TRUE(sharesTemplateInstance(form1(), 0));
    EXPECT_TRUE(sharesTemplateInstance(form1(), 4));
    EXPECT_THROW(deletePhoto(form1(), program, 0), Failure);
    EXPECT_THROW(deletePhoto(form1(), program, 5), Failure) << "no such row";
    EXPECT_EQ(column(pc::kName), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    EXPECT_EQ(workingFiles(), before);
}

// Empties the album by alternating deletes and replacements. A photo that shares its instance must
// first have its slot refilled from another row. That removes its own row and leaves the filler
// alone in the instance, so the filler can then be deleted.
TEST_F(PhotoDeleteTest, DeletingEveryPhotoOneByOneEndsWithAnEmptyAlbum)
{
    deletePhoto(form1(), program, 2); // C
    replace(0, ReplacementSource::PickedFromAlbum, tree.abs(u"photos/B.jpg"_s)); // A's slot takes B
    // B now fills both slots of instance 1 but has one row; it is alone there and can go.
    ASSERT_EQ(column(pc::kName), QStringList({u"B"_s, u"D"_s, u"E"_s}));
    // B is now the only row of instance 1, so the delete is allowed. D and E remain, with D at row
    // 0.
    deletePhoto(form1(), program, 0);
    // D's slot takes E, which removes D's row. E is then the only row left and is deleted next.
    replace(0, ReplacementSource::DrawnFromAlbum, tree.abs(u"photos/E.jpg"_s));
    deletePhoto(form1(), program, 0);

    // Every list that holds a row per photo is empty, the counter reads 0, and only the closing
    // folder tp_wjj_zuihou is left among the instance folders.
    EXPECT_EQ(form1().ListView_daoruxiangpian.rowCount(), 0);
    EXPECT_EQ(form1().suiListView_xiangpian_liebiao.rowCount(), 0);
    EXPECT_EQ(form1().ListView_hengzhaopian_suijishu.rowCount(), 0);
    EXPECT_EQ(form1().Edit_mobanleijia_sum.text(), u"0"_s);
    EXPECT_EQ(instanceFolders(), QStringList({u"tp_wjj_zuihou"_s}));
    EXPECT_TRUE(tree.isEmptyFolder(kThumbnails));
}

// Candidates for refilling a slot are the rows, in row order, of the same orientation as the photo
// being replaced, excluding that photo itself. Rows 5 and 6 added here supply a portrait and a
// second landscape so both sides are tested.
TEST_F(PhotoDeleteTest, ReplacementCandidatesAreTheOtherPhotosOfTheSameOrientation)
{
    import({photo(u"P"_s, colour(u"P"_s), QSize(240, 320))}); // a portrait photo, row 5
    import({photo(u"N"_s, colour(u"N"_s))});                  // row 6
    // Each case lists the rows that replacementCandidates must return for one row. The portrait
    // row 5 never appears for a landscape row, and rows 0 to 4 never appear for row 5.
    const struct
    {
        int row;
        std::vector<int> candidates;
    } cases[] = {
        {0, {1, 2, 3, 4, 6}}, // never the photo that is going: its slot would keep its picture
        {4, {0, 1, 2, 3, 6}},
        {5, {}},              // the only portrait
        {7, {}},              // no such row
    };
    for (const auto &c : cases)
        EXPECT_EQ(replacementCandidates(form1(), c.row), c.candidates) << "row " << c.row;
}

// newPhotoProblem returns the refusal message for a file that cannot fill the row's slot, and an
// empty string when it can. Replacing with a refused file throws before any file or row changes.
TEST_F(PhotoDeleteTest, ANewPhotoOfTheWrongOrientationIsRefusedWithItsMessage)
{
    import({photo(u"P"_s, colour(u"P"_s), QSize(240, 320))}); // row 5, portrait
    // Three grey photos that differ only in shape: portrait, landscape and square.
    const QString portrait = photo(u"竖的"_s, Qt::gray, QSize(300, 400));
    const QString landscape = photo(u"横的"_s, Qt::gray, QSize(400, 300));
    const QString square = photo(u"方的"_s, Qt::gray, QSize(300, 300));
    // This file is not a JPEG at all; it checks that the message for an unreadable file names the
    // file.
    tree.writeFile(u"photos/坏的.jpg"_s, "no photo");

    EXPECT_EQ(newPhotoProblem(form1(), 0, portrait), u"添加的新相片不是横照片,请重新添加！"_s);
    EXPECT_EQ(newPhotoProblem(form1(), 5, landscape), u"添加的新相片不是竖照片,请重新添加！"_s);
    // A square photo counts as landscape. It is accepted for the landscape row 0 and refused for
    // the portrait row 5 with the same message as a landscape photo.
    EXPECT_EQ(newPhotoProblem(form1(), 5, square), u"添加的新相片不是竖照片,请重新添加！"_s);
    EXPECT_EQ(newPhotoProblem(form1(), 0, landscape), QString());
    EXPECT_EQ(newPhotoProblem(form1(), 0, square), QString());
    EXPECT_TRUE(newPhotoProblem(form1(), 0, tree.abs(u"photos/坏的.jpg"_s)).contains(u"坏的.jpg"_s));

    const QMap<QString, QString> before = workingFiles();
    EXPECT_THROW(replace(0, ReplacementSource::NewFile, portrait), Failure);
    EXPECT_EQ(workingFiles(), before);
    // Six rows means the five imported photos plus P. The refused replacement neither removed A's
    // row nor appended a new one.
    EXPECT_EQ(form1().ListView_daoruxiangpian.rowCount(), 6);
}

// Replaces A with a file from outside the album. A's row is removed and the new photo is appended
// in A's instance and slot. The numbers close up to 1 to 5, and the thumbnails are rebuilt in the
// new row order.
TEST_F(PhotoDeleteTest, ANewFileTakesTheSlotAndJoinsTheAlbumLastWithItsOwnThumbnail)
{
    const QString newFile = photo(u"N"_s, colour(u"N"_s), QSize(400, 300));
    replace(0, ReplacementSource::NewFile, newFile); // A, in instance 1 with B

    EXPECT_EQ(column(pc::kName), QStringList({u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"N"_s}));
    EXPECT_EQ(column(pc::kNumber), QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // B and N are both in instance 1 after the change, with N in the picture_1 slot that A held.
    EXPECT_EQ(column(pc::kInstance), QStringList({u"1"_s, u"2"_s, u"3"_s, u"3"_s, u"1"_s}));
    EXPECT_EQ(column(pc::kSlotName).last(), u"picture_1"_s);
    EXPECT_EQ(column(pc::kPath).last(), newFile);
    EXPECT_EQ(column(pc::kWidth).last(), u"400"_s);
    EXPECT_EQ(column(pc::kHeight).last(), u"300"_s);
    EXPECT_EQ(column(pc::kFittingMark), QStringList(5, u"jiancai_yes"_s));
    // The list row holds the number, name, type, displayed width and height, orientation label,
    // bound label and the file's full path.
    EXPECT_EQ(form1().suiListView_xiangpian_liebiao.row(4),
              QStringList({u"5"_s, u"N"_s, u".jpg"_s, u"400"_s, u"300"_s, u"横照片"_s, u"已绑定"_s, newFile}));
    // The instance count stays at 3 because instance 1 still holds two photos.
    EXPECT_EQ(form1().Edit_mobanleijia_sum.text(), u"3"_s);

    EXPECT_EQ(slot(1, 1), u"N"_s);
    EXPECT_EQ(slot(1, 2), u"B"_s);
    EXPECT_EQ(thumbnails(), QStringList({u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"N"_s}));
    // The slot photo is 640 × 480 although the new file is 400 × 300, so the slot holds a fitted
    // picture rather than a copy of the file.
    EXPECT_EQ(QImage(tree.abs(kInstances + u"tp_wjj_1/picture_1.rar"_s)).size(), QSize(640, 480));
}

// Refills E's slot with C, which is already in the album. E's row is removed, while C keeps its
// own row and instance and also fills slot 2 of instance 3. C then appears in two slot photos.
TEST_F(PhotoDeleteTest, AnAlbumPhotoFillsTheSlotAndKeepsItsOwnRow)
{
    replace(4, ReplacementSource::PickedFromAlbum, tree.abs(u"photos/C.jpg"_s)); // E's slot takes C

    EXPECT_EQ(column(pc::kName), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    EXPECT_EQ(column(pc::kInstance), QStringList({u"1"_s, u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(slot(3, 1), u"D"_s);
    EXPECT_EQ(slot(3, 2), u"C"_s);
    EXPECT_EQ(slot(2, 1), u"C"_s);
    EXPECT_EQ(thumbnails(), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
}

// deleteAllPhotos clears the photo tables and both counters, empties the thumbnail and instance
// folders, and leaves no set-aside folder. A following import then numbers instances from 1 again
// and recreates the closing instance.
TEST_F(PhotoDeleteTest, DeleteAllEmptiesTheAlbumAndTheNextImportStartsAtInstanceOne)
{
    deleteAllPhotos(form1(), program);

    // Each table's name is streamed into the failure message, so a table left with rows is
    // identified.
    for (const StringTable *table :
         {&form1().ListView_daoruxiangpian, &form1().suiListView_xiangpian_liebiao, &form1().ListView_daoruxiangpianchuli,
          &form1().ListView_hengzhaopian_suijishu, &form1().ListView_hengzhaopian_suijishu_wei_1})
        EXPECT_EQ(table->rowCount(), 0) << table->name().toStdString();
    EXPECT_EQ(form1().Edit_mobanleijia_sum.text(), u"0"_s);
    EXPECT_EQ(form1().Edit_xianshikuang_pailie.text(), u"0"_s);
    EXPECT_TRUE(tree.isEmptyFolder(kThumbnails));
    EXPECT_TRUE(tree.isEmptyFolder(kInstances));
    EXPECT_FALSE(tree.exists(u"smxcwjj/tp_wjj/shanchu_linshi"_s));

    import({photo(u"N"_s, colour(u"N"_s)), photo(u"P"_s, colour(u"P"_s), QSize(240, 320))});
    // The landscape N and the portrait P each take a new instance, numbered 1 and 2 instead of
    // continuing from the deleted ones.
    EXPECT_EQ(column(pc::kInstance), QStringList({u"1"_s, u"2"_s}));
    EXPECT_EQ(instanceFolders(), QStringList({u"tp_wjj_1"_s, u"tp_wjj_2"_s, u"tp_wjj_zuihou"_s}));
    EXPECT_EQ(slot(1, 1), u"N"_s);
    EXPECT_EQ(thumbnails(), QStringList({u"N"_s, u"P"_s}));
    // tp_wjj_zuihou and its movie come back with the import, since they were removed with
    // everything else.
    EXPECT_TRUE(tree.exists(kInstances + u"tp_wjj_zuihou/w_j_zuihou.rar"_s));
}

// A folder left in the way of a rename makes the change fail half way: everything it did
// before is taken back.
TEST_F(PhotoDeleteTest, AChangeThatFailsHalfWayLeavesTablesAndFilesAsTheyWere)
{
    // Each case is one kind of change, and all run against the same album. A failed change must
    // leave the album as it found it, which is what the loop checks before the next case starts.
    const struct
    {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"delete", [&] { deletePhoto(form1(), program, 2); }},
        {"new file", [&] { replace(0, ReplacementSource::NewFile, photo(u"N"_s, colour(u"N"_s))); }},
        {"album photo", [&] { replace(4, ReplacementSource::DrawnFromAlbum, tree.abs(u"photos/A.jpg"_s)); }},
    };
    // The folder is made once, outside the loop. Because each failed change puts everything back,
    // the folder is still in the way for the next case.
    tree.makeFolder(kInstances + u"3_tp_wjj_3"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QList<QStringList> rowsBefore;
        // Whole rows of the photo table are saved, every column, so a change to any cell is caught
        // and not only a change to the names.
        for (int row = 0; row < form1().ListView_daoruxiangpian.rowCount(); ++row)
            rowsBefore << form1().ListView_daoruxiangpian.row(row);
        const QMap<QString, QString> filesBefore = workingFiles();

        EXPECT_THROW(c.change(), Failure);

        QList<QStringList> rowsAfter;
        for (int row = 0; row < form1().ListView_daoruxiangpian.rowCount(); ++row)
            rowsAfter << form1().ListView_daoruxiangpian.row(row);
        EXPECT_EQ(rowsAfter, rowsBefore);
        // The names in the list read by listColumn must also be back in their original order.
        EXPECT_EQ(listColumn(1), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
        // The instance counter is back at 3 even after the delete case, which would otherwise have
        // lowered it to 2.
        EXPECT_EQ(form1().Edit_mobanleijia_sum.text(), u"3"_s);
        EXPECT_EQ(workingFiles(), filesBefore);
    }
}

// The places of a removed instance folder and thumbnail are taken before the change fails, so
// neither can be put back. What takes them is a folder with a file in it: no rename replaces a
// folder that is not empty, for root neither (permission bits would not stop root).
TEST_F(PhotoDeleteTest, OriginalsThatCannotBePutBackAreKeptAndTheMessageSaysWhere)
{
    const QString instance = kInstances + u"tp_wjj_2"_s; // C's, alone in its template
    const QString thumbnail = kThumbnails + u"tp_slt_1_3.bmp"_s;
    // The movie's bytes are read before the change so the kept copy can be compared exactly.
    QFile movieFile(tree.abs(instance + u"/w_j_2.rar"_s));
    ASSERT_TRUE(movieFile.open(QIODevice::ReadOnly));
    const QByteArray movieBefore = movieFile.readAll();
    // Thumbnail 3 belongs to C before anything moves.
    ASSERT_EQ(shows(thumbnail), u"C"_s);

    QString told;
    try {
        changePhotoAlbum(form1(), program, [&](FileJournal &journal) {
            // The journal removes both items first, and only then are their places filled, so the
            // take-back finds both places occupied.
            journal.remove(tree.abs(instance));
            journal.remove(tree.abs(thumbnail));
            // Writing a file inside each path creates a non-empty folder there, which no rename
            // can replace.
            tree.writeFile(instance + u"/别人的.txt"_s);
            tree.writeFile(thumbnail + u"/别人的.txt"_s);
            // Throwing after the journal has recorded its removals starts the take-back, and this
            // message leads the reported one.
            throw Failure(u"磁盘已满。"_s);
        });
    } catch (const Failure &failure) {
        told = failure.message();
    }
    // The reported message begins with the change's own message and a line break, and the keeping
    // place is added after it.
    ASSERT_TRUE(told.startsWith(u"磁盘已满。\n"_s)) << told.toStdString();
    // The kept location is the text after the label, up to the end of its line.
    const QRegularExpressionMatch named = QRegularExpression(u"保存在：([^\n]+)"_s).match(told);
    ASSERT_TRUE(named.hasMatch()) << told.toStdString();
    // The path may use native separators. It is converted and made relative to the tree root so
    // that tree.abs can rebuild it.
    const QString kept = QDir(tree.path()).relativeFilePath(QDir::fromNativeSeparators(named.captured(1)));

    // Every original is in the folder the message names: C's fitted photo, movie and thumbnail.
    const auto keptFiles = [&] {
        // Files are keyed by file name only, so the lookups below find a kept file wherever it was
        // placed under the kept folder.
        QMap<QString, QString> found; // file name -> relative path
        for (QDirIterator it(tree.abs(kept), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            found.insert(QFileInfo(path).fileName(), QDir(tree.path()).relativeFilePath(path));
        }
        return found;
    };
    const QMap<QString, QString> found = keptFiles();
    // picture_1.rar is C's fitted slot photo and w_j_2.rar is the movie of instance 2; both come
    // from the removed instance folder.
    ASSERT_TRUE(found.contains(u"picture_1.rar"_s) && found.contains(u"w_j_2.rar"_s)) << found.keys().join(u' ').toStdString();
    EXPECT_EQ(shows(found[u"picture_1.rar"_s]), u"C"_s);
    QFile keptMovie(tree.abs(found[u"w_j_2.rar"_s]));
    ASSERT_TRUE(keptMovie.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptMovie.readAll(), movieBefore);
    QStringList keptThumbnails;
    for (const QString &name : found.keys()) {
        // Names are matched by their ending, so a kept thumbnail whose name extends tp_slt_1_3.bmp
        // still counts. Exactly one match must show C.
        if (name.endsWith(u"tp_slt_1_3.bmp"_s))
            keptThumbnails << shows(found[name]);
    }
    EXPECT_EQ(keptThumbnails, QStringList{u"C"_s});
    EXPECT_EQ(column(pc::kName), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})) << "the tables are as they were";

    // The next change, which succeeds, leaves them where they are.
    deletePhoto(form1(), program, 2);
    EXPECT_EQ(keptFiles(), found);
}

} // namespace
