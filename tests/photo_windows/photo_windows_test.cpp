// The photo delete windows Form9, Form10 and Form11 driven through the panel's commands,
// headless: what each asks and tells, and what the tables and the working tree hold afterwards.
#include "app/windows/confirm_dialog.h"
#include "app/windows/photo_delete_commands.h"
#include "app/windows/photo_import_window.h"
#include "app/windows/replacement_choice_dialog.h"
#include "app/windows/replacement_picker_dialog.h"
#include "core/project/photo_columns.h"
#include "tests/app/modal_helper.h"
#include "tests/media/photo_album_fixture.h"
#include "tests/support/qt_printers.h"
#include "ui/message_box.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using namespace velumo::test;

namespace {

namespace pc = photo_column;

class PhotoWindowsTest : public ::testing::Test, protected PhotoAlbumFixture
{
protected:
    PhotoWindowsTest()
        : form8(skin)
        , form9(u"Form9"_s, u"删除相片"_s, u"确定删除"_s, skin)
        , form10(skin)
        , form11(skin, form8, [this](QWidget *) { return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst(); })
        , mainForm(skin, program, model, draws)
        , commands(model, program, draws, {form8, form9, form10, form11, mainForm})
    {
    }

    QString slot(int instance, int slotNumber) const
    {
        return shows(kInstances + u"tp_wjj_%1/picture_%2.rar"_s.arg(instance).arg(slotNumber));
    }

    // Answers Form9 with "确定删除" and keeps its question.
    void confirmDelete()
    {
        answerNextQuestion([this](ConfirmDialog &question) {
            asked = question.message();
            return true;
        });
    }

    ui::SkinPictures skin = ui::makeSkinPictures();
    ui::MessageBox form8;
    ConfirmDialog form9;
    ReplacementChoiceDialog form10;
    ReplacementPickerDialog form11;
    PhotoImportWindow mainForm;
    PhotoDeleteCommands commands;
    QSignalSpy changed{&commands, &PhotoDeleteCommands::photosChanged};
    QStringList chosenFiles; // what Form11's file dialog returns, one per use
    QString asked;
    QString told;
};

TEST_F(PhotoWindowsTest, DeleteAsksOnlyWhenThereIsAPhotoToDelete)
{
    QPointer<QTimer> watch = answerNextMessageBox(&told);
    commands.deletePhoto(std::nullopt);
    commands.deleteAllPhotos();
    delete watch;
    EXPECT_EQ(told, QString()) << "an empty album: nothing happens";

    importFiveInThreeInstances();
    answerNextMessageBox(&told);
    commands.deletePhoto(std::nullopt);
    EXPECT_EQ(told, u"没有选中相片文件！"_s);
    EXPECT_EQ(model.form1.ListView_daoruxiangpian.rowCount(), 5);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PhotoWindowsTest, APhotoAloneInItsTemplateGoesOnceForm9IsConfirmed)
{
    importFiveInThreeInstances();
    confirmDelete();
    commands.deletePhoto(2);

    EXPECT_EQ(asked, u"确定删除此张相片吗？"_s);
    EXPECT_EQ(model.form9.Edit_delete_leixing.text(), u"dan_ge_shang_chu"_s);
    EXPECT_FALSE(form10.isVisible());
    EXPECT_EQ(column(pc::kName), QStringList({u"A"_s, u"B"_s, u"D"_s, u"E"_s}));
    EXPECT_EQ(slot(2, 2), u"E"_s);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PhotoWindowsTest, CancellingInForm9OrForm10ChangesNothing)
{
    importFiveInThreeInstances();
    const QMap<QString, QString> before = workingFiles();

    answerNextQuestion([](ConfirmDialog &) { return false; });
    commands.deletePhoto(2);

    bool form10Shown = false;
    confirmDelete();
    whenShown(&form10, [&] {
        form10Shown = true;
        form10.cancelButton()->click();
    });
    commands.deletePhoto(0); // A shares instance 1 with B

    EXPECT_TRUE(form10Shown);
    EXPECT_EQ(model.form10.Edit_delete_ID.text(), u"0"_s);
    EXPECT_EQ(column(pc::kName), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    EXPECT_EQ(listColumn(1), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    EXPECT_EQ(model.form1.Edit_mobanleijia_sum.text(), u"3"_s);
    EXPECT_EQ(workingFiles(), before);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PhotoWindowsTest, TheRandomDrawNeverTakesThePhotoThatIsGoing)
{
    importFiveInThreeInstances();
    // The first candidate is drawn: with the deleted photo among them that would be A itself.
    draws.add({0});
    confirmDelete();
    whenShown(&form10, [&] { form10.drawButton()->click(); });
    commands.deletePhoto(0);

    EXPECT_EQ(model.form11.Edit_buchong_xuanxiang.text(), u"suiji_xuanze_xinxiangpian"_s);
    EXPECT_EQ(model.mainForm.Edit_zhaopian_dizhi.text(), tree.abs(u"photos/B.jpg"_s));
    EXPECT_EQ(column(pc::kName), QStringList({u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    EXPECT_EQ(slot(1, 1), u"B"_s) << "A's slot shows the photo drawn, not A";
    EXPECT_EQ(slot(1, 2), u"B"_s);
    EXPECT_EQ(shows(kThumbnails + u"tp_slt_1_1.bmp"_s), u"B"_s);
    EXPECT_FALSE(tree.exists(kThumbnails + u"tp_slt_1_5.bmp"_s));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PhotoWindowsTest, Form11ListsTheCandidatesAndTakesTheOnePicked)
{
    importFiveInThreeInstances();
    int listed = -1;
    confirmDelete();
    whenShown(&form10, [&] { form10.pickButton()->click(); });
    whenShown(&form11, [&] {
        listed = form11.list()->topLevelItemCount();
        form11.list()->setCurrentItem(form11.list()->topLevelItem(2)); // C
        form11.albumButton()->click();
    });
    commands.deletePhoto(4); // E, sharing instance 3 with D

    EXPECT_EQ(listed, 4) << "A, B, C and D; not E";
    const StringTable &offered = model.form11.suiListView_xiangpian_liebiao;
    ASSERT_EQ(offered.rowCount(), 4);
    EXPECT_EQ(offered.row(2), QStringList({u"3"_s, u"C"_s, u".jpg"_s, u"320"_s, u"240"_s, u"横照片"_s, u"已绑定"_s,
                                           tree.abs(u"photos/C.jpg"_s)}));
    EXPECT_EQ(model.form11.Edit_buchong_xuanxiang.text(), u"xuanze_xinxiangpian"_s);
    EXPECT_EQ(column(pc::kName), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    EXPECT_EQ(slot(3, 1), u"D"_s);
    EXPECT_EQ(slot(3, 2), u"C"_s) << "E's slot shows the photo picked";
    EXPECT_EQ(slot(2, 1), u"C"_s);
}

TEST_F(PhotoWindowsTest, ANewFileOfTheWrongOrientationIsRefusedAndForm11StaysOpen)
{
    importFiveInThreeInstances();
    chosenFiles = {photo(u"竖"_s, Qt::gray, QSize(300, 400)), photo(u"N"_s, colour(u"N"_s), QSize(400, 300))};
    bool openAfterRefusal = false;
    confirmDelete();
    whenShown(&form10, [&] { form10.pickButton()->click(); });
    whenShown(&form11, [&] {
        answerNextMessageBox(&told);
        form11.newFileButton()->click();
        openAfterRefusal = form11.isVisible();
        form11.newFileButton()->click();
    });
    commands.deletePhoto(1); // B, sharing instance 1 with A

    EXPECT_EQ(told, u"添加的新相片不是横照片,请重新添加！"_s);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(model.form11.Edit_buchong_xuanxiang.text(), u"tianjia_xinxiangpian"_s);
    EXPECT_EQ(column(pc::kName), QStringList({u"A"_s, u"C"_s, u"D"_s, u"E"_s, u"N"_s}));
    EXPECT_EQ(column(pc::kInstance).last(), u"1"_s);
    EXPECT_EQ(slot(1, 2), u"N"_s);
    EXPECT_EQ(shows(kThumbnails + u"tp_slt_1_5.bmp"_s), u"N"_s);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PhotoWindowsTest, DeleteAllAsksThenEmptiesTheAlbum)
{
    importFiveInThreeInstances();
    confirmDelete();
    commands.deleteAllPhotos();

    EXPECT_EQ(asked, u"确定删除全部相片吗？"_s);
    EXPECT_EQ(model.form9.Edit_delete_leixing.text(), u"quan_bu_shang_chu"_s);
    EXPECT_EQ(model.form1.ListView_daoruxiangpian.rowCount(), 0);
    EXPECT_EQ(model.form1.Edit_mobanleijia_sum.text(), u"0"_s);
    EXPECT_TRUE(tree.isEmptyFolder(kThumbnails));
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
