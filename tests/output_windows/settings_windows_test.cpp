// The three settings windows and the lyric type window, headless: what each choice writes and
// what each window shows when it opens.
#include "app/windows/album_commands.h"
#include "app/windows/album_length_dialog.h"
#include "app/windows/lyric_type_dialog.h"
#include "app/windows/other_settings_dialog.h"
#include "app/windows/output_size_dialog.h"
#include "core/project/project_model.h"
#include "render/output/output_kind.h"
#include "render/output/output_naming.h"
#include "tests/app/modal_helper.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"
#include "ui/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;
using velumo::test::whenShown;

namespace {

// Clicks the label the windows use as their close mark, as a user would. ASSERT_NE leaves only
// this helper, so when the label is missing the click is skipped and the test goes on already
// failed.
void closeByMark(QWidget *window)
{
    auto *mark = window->findChild<QLabel *>(u"Label_guanbi"_s);
    ASSERT_NE(mark, nullptr);
    QTest::mouseClick(mark, Qt::LeftButton);
}

// findChild searches all descendants by object name. EXPECT_NE is used rather than ASSERT because
// a helper that returns a value cannot use ASSERT. A missing control records a failure naming it
// and gives nullptr, which each caller checks.
template<typename Control>
Control *control(QWidget *window, const QString &name)
{
    auto *found = window->findChild<Control *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Clicks an option the way the user does, so only the user's handlers run.
void choose(QWidget *window, const QString &name)
{
    // The click lands 6 pixels in from the left edge at half the height, so it falls inside the
    // button whatever its width. A missing option is skipped here because control has already
    // recorded the failure.
    if (auto *option = control<QAbstractButton>(window, name))
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

bool isChecked(QWidget *window, const QString &name)
{
    // A missing control reads as unchecked. An EXPECT_FALSE on it still fails, because control has
    // already recorded the missing name.
    auto *option = control<QAbstractButton>(window, name);
    return option != nullptr && option->isChecked();
}

// Collects the entries in index order so a whole drop-down can be compared at once.
QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// Members are built in declaration order. The model and skin come before the windows that take
// them, and commands comes last because its constructor is handed every window; moving it up would
// pass it windows not yet built.
class SettingsWindowsTest : public ::testing::Test
{
protected:
    // The save-file callback always answers with an empty string, so no test here receives a path
    // from it.
    SettingsWindowsTest()
        : commands(model, ProgramFolder(program.path()), {form2, form17, form39, form49, form8, question},
                   [](QWidget *, const SaveFilter &) { return QString(); }, nullptr)
    {
    }

    // Appends one row with "1" in every column of the import table. That is enough to make the
    // song list non-empty, which the album length window checks.
    void addSong()
    {
        model.form1.ListView_daoru_yinyue.appendRow(QStringList(model.form1.ListView_daoru_yinyue.columnCount(), u"1"_s));
    }

    // A temporary folder that serves as the program folder for the commands.
    TempTree program;
    ProjectModel model;
    ui::SkinPictures skin = ui::makeSkinPictures();
    AlbumLengthDialog form2{model, skin};
    OtherSettingsDialog form17{model, skin};
    OutputSizeDialog form39{model, skin};
    // The lyric type window gets only its own part of the model.
    LyricTypeDialog form49{model.form49, skin};
    ui::MessageBox form8{skin};
    ConfirmDialog question{u"Form8_xunwen"_s, u"提示信息"_s, u"确定"_s, skin};
    AlbumCommands commands;
};

} // namespace

// One window is reused for every kind, so each round also checks that nothing leaks over from the
// previous prepare. Only VCD lists 5 sizes; the others list 8.
TEST_F(SettingsWindowsTest, SizeWindowOpensEveryKindOnItsListAt1280By720)
{
    // width is the expected window width: 730 where the picture format drop-down is shown, 660
    // elsewhere. The height is 330 for DVD, which also shows the disc image box, and 290 for the
    // rest.
    const struct
    {
        OutputKind kind;
        int sizes;
        QString shownKind;
        int width;
    } cases[] = {
        {OutputKind::Vcd, 5, u"VCD"_s, 660},  {OutputKind::Svcd, 8, u"SVCD"_s, 660},
        {OutputKind::Dvd, 8, u"DVD"_s, 660},  {OutputKind::Avi, 8, u"AVI"_s, 660},
        {OutputKind::PictureSequence, 8, u"JPG"_s, 730}, {OutputKind::Mp4, 8, u"MP4"_s, 660},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shownKind.toStdString());
        // What the previous command left behind must not show through.
        form39.sizeBox()->setCurrentIndex(0);
        // prepare is called before show, so what is checked is what the user first sees.
        form39.prepare(c.kind);
        form39.show();
        EXPECT_EQ(form39.sizeBox()->count(), c.sizes);
        EXPECT_EQ(form39.sizeBox()->currentText(), u"1280 × 720"_s);
        EXPECT_EQ(form39.shownSize()->text(), u"1280 × 720"_s);
        EXPECT_EQ(form39.shownKind()->text(), c.shownKind);
        EXPECT_EQ(form39.formatBox()->isVisible(), c.kind == OutputKind::PictureSequence);
        EXPECT_EQ(form39.discImageBox()->isVisible(), c.kind == OutputKind::Dvd);
        EXPECT_FALSE(form39.discImageBox()->isChecked());
        EXPECT_EQ(form39.size(), QSize(c.width, c.kind == OutputKind::Dvd ? 330 : 290));
        // The model's width and height fields already hold the default size, even though the user
        // has picked nothing.
        EXPECT_EQ(model.form39.Edit_chicun_width.text(), u"1280"_s);
        EXPECT_EQ(model.form39.Edit_chicun_height.text(), u"720"_s);
        // Hidden so that the next kind opens the same window afresh.
        form39.hide();
    }
}

// On the DVD list, index 7 is 1920 × 1080 and index 1 is 464 × 256. Setting the index from code
// reaches the same handler as a user's pick, and the handler writes both fields at once.
TEST_F(SettingsWindowsTest, ChoosingASizeWritesTheChosenWidthAndHeight)
{
    form39.prepare(OutputKind::Dvd);
    form39.sizeBox()->setCurrentIndex(7);
    EXPECT_EQ(form39.shownSize()->text(), u"1920 × 1080"_s);
    EXPECT_EQ(form39.shownKind()->text(), u"DVD"_s);
    EXPECT_EQ(model.form39.Edit_chicun_width.text(), u"1920"_s);
    EXPECT_EQ(model.form39.Edit_chicun_height.text(), u"1080"_s);

    form39.sizeBox()->setCurrentIndex(1);
    EXPECT_EQ(model.form39.Edit_chicun_width.text(), u"464"_s);
    EXPECT_EQ(model.form39.Edit_chicun_height.text(), u"256"_s);

    // The default button goes back to 1280 × 720 and writes that size into the model again.
    form39.defaultButton()->click();
    EXPECT_EQ(form39.sizeBox()->currentText(), u"1280 × 720"_s);
    EXPECT_EQ(model.form39.Edit_chicun_width.text(), u"1280"_s);
    EXPECT_EQ(model.form39.Edit_chicun_height.text(), u"720"_s);
}

// albumRequest reads the DVD image flag from the window's current selection. Both the default
// button and a fresh prepare clear a ticked box.
TEST_F(SettingsWindowsTest, TheDiscImageIsAskedForInTheDvdWindowAndOffAgainAtTheNextCommand)
{
    form39.prepare(OutputKind::Dvd);
    form39.show();
    form39.discImageBox()->click();
    EXPECT_TRUE(albumRequest(form39.selection(), u"/albums/假期"_s).dvdImage);
    form39.defaultButton()->click();
    EXPECT_FALSE(form39.discImageBox()->isChecked());
    EXPECT_FALSE(albumRequest(form39.selection(), u"/albums/假期"_s).dvdImage);

    // The box is ticked again and then prepare is called, as a new command would do.
    form39.discImageBox()->click();
    form39.prepare(OutputKind::Dvd);
    EXPECT_FALSE(form39.discImageBox()->isChecked());
    EXPECT_FALSE(albumRequest(form39.selection(), u"/albums/假期"_s).dvdImage);
    form39.hide();
}

// The format drop-down offers four formats, JPG first. Picking a new size resets a BMP choice to
// JPG, as the second block shows, and the default button does the same for PCX.
TEST_F(SettingsWindowsTest, PictureSequenceFormatFollowsItsDropDownAndFallsBackToJpg)
{
    form39.prepare(OutputKind::PictureSequence);
    EXPECT_EQ(items(form39.formatBox()), (QStringList{u"JPG"_s, u"BMP"_s, u"TGA"_s, u"PCX"_s}));

    // Index 1 is BMP, and the kind label follows it at once.
    form39.formatBox()->setCurrentIndex(1);
    EXPECT_EQ(form39.shownKind()->text(), u"BMP"_s);
    form39.sizeBox()->setCurrentIndex(6);
    EXPECT_EQ(form39.formatBox()->currentText(), u"JPG"_s);
    EXPECT_EQ(form39.shownKind()->text(), u"JPG"_s);
    EXPECT_EQ(model.form39.Edit_chicun_width.text(), u"1600"_s);

    // Index 3 is PCX, which the default button must also undo.
    form39.formatBox()->setCurrentIndex(3);
    form39.defaultButton()->click();
    EXPECT_EQ(form39.shownSize()->text(), u"1280 × 720"_s);
    EXPECT_EQ(form39.formatBox()->currentText(), u"JPG"_s);
    EXPECT_EQ(form39.shownKind()->text(), u"JPG"_s);
}

// The close mark and Escape both write the cancel token into the model. The start button leaves
// the field empty. All three leave the window hidden.
TEST_F(SettingsWindowsTest, SizeWindowIsCancelledByItsCloseMarkOrEscapeButNotByStart)
{
    const struct
    {
        const char *how;
        // exec blocks in its modal loop, so each close action is queued through whenShown and runs
        // once the window is up.
        std::function<void()> close;
        QString token;
    } cases[] = {
        {"close mark", [this] { closeByMark(&form39); }, u"quxiao"_s},
        {"Escape", [this] { QTest::keyClick(&form39, Qt::Key_Escape); }, u"quxiao"_s},
        {"开始制作", [this] { form39.startButton()->click(); }, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // The token is cleared each round, so a token written by one case cannot satisfy the next.
        model.form39.Edit_quxiao.setText(QString());
        form39.prepare(OutputKind::Svcd);
        whenShown(&form39, c.close);
        form39.exec();
        EXPECT_EQ(model.form39.Edit_quxiao.text(), c.token);
        EXPECT_FALSE(form39.isVisible());
    }
}

// The window opens on PAL, high quality, full screen for landscape photos and partial zoom for
// portrait photos. Each choice writes its token into the model straight away, before the window
// closes.
TEST_F(SettingsWindowsTest, OtherSettingsWriteTheirTokensAtOnce)
{
    // The checks run inside whenShown. showOtherSettings returns only after the close mark is
    // clicked, as the PAL check after the second call relies on.
    whenShown(&form17, [this] {
        EXPECT_TRUE(isChecked(&form17, u"suiRadioButton_PAL"_s));
        EXPECT_TRUE(isChecked(&form17, u"suiRadioButton_gaoqing_huazhi"_s));
        EXPECT_TRUE(isChecked(&form17, u"suiRadioButton_hengzhaopian_quanping"_s));
        EXPECT_TRUE(isChecked(&form17, u"suiRadioButton_shuzhaopian_jubufangda"_s));

        choose(&form17, u"suiRadioButton_NTSC"_s);
        EXPECT_EQ(model.form1.Edit_VCDSVCDDVD_zhishi.text(), u"NTSC"_s);
        choose(&form17, u"suiRadioButton_yiban_huazhi"_s);
        EXPECT_EQ(model.form1.Edit_huanmian_zhiliang.text(), u"yiban_huazhi"_s);

        // A crop choice changes the crop mode only.
        choose(&form17, u"suiRadioButton_hengzhaopian_moren"_s);
        choose(&form17, u"suiRadioButton_shuzhaopian_moren"_s);
        // model.form17 keeps one bool per crop option, and the four checks show that only the
        // chosen one of each pair is set.
        EXPECT_TRUE(model.form17.suiRadioButton_hengzhaopian_moren);
        EXPECT_FALSE(model.form17.suiRadioButton_hengzhaopian_quanping);
        EXPECT_TRUE(model.form17.suiRadioButton_shuzhaopian_moren);
        EXPECT_FALSE(model.form17.suiRadioButton_shuzhaopian_jubufangda);
        // The standard and quality tokens written earlier survive the crop choices.
        EXPECT_EQ(model.form1.Edit_VCDSVCDDVD_zhishi.text(), u"NTSC"_s);
        EXPECT_EQ(model.form1.Edit_huanmian_zhiliang.text(), u"yiban_huazhi"_s);
        closeByMark(&form17);
    });
    commands.showOtherSettings();

    // Opening again shows what is set now, including tokens set elsewhere.
    model.form1.Edit_huanmian_zhiliang.setText(u"gaoqing_huazhi"_s);
    whenShown(&form17, [this] {
        EXPECT_TRUE(isChecked(&form17, u"suiRadioButton_NTSC"_s));
        EXPECT_TRUE(isChecked(&form17, u"suiRadioButton_gaoqing_huazhi"_s));
        EXPECT_TRUE(isChecked(&form17, u"suiRadioButton_hengzhaopian_moren"_s));
        EXPECT_TRUE(isChecked(&form17, u"suiRadioButton_shuzhaopian_moren"_s));
        choose(&form17, u"suiRadioButton_PAL"_s);
        closeByMark(&form17);
    });
    commands.showOtherSettings();
    // The PAL choice made during the second opening is still in the model after the window closes.
    EXPECT_EQ(model.form1.Edit_VCDSVCDDVD_zhishi.text(), u"PAL"_s);
}

// With no songs, the window opens on photo length with both boxes unticked, even though the model
// asks for music length and has the boxes set. Opening also writes the photo-length token back.
TEST_F(SettingsWindowsTest, AlbumLengthWithoutSongsAlwaysOpensOnPhotoLengthWithNoFill)
{
    model.form1.Edit_tongbu_shezhi.setText(u"sui_yinyue_tongbu"_s);
    // Every flag but the first is set, so each false read back afterwards is the window's doing.
    model.form2 = {false, true, true, true};
    whenShown(&form2, [this] {
        EXPECT_TRUE(isChecked(&form2, u"suiRadioButton1"_s));
        EXPECT_FALSE(isChecked(&form2, u"suiRadioButton2"_s));
        EXPECT_FALSE(isChecked(&form2, u"suiCheckBox1"_s));
        EXPECT_FALSE(isChecked(&form2, u"suiCheckBox2"_s));
        closeByMark(&form2);
    });
    commands.showAlbumLength();
    EXPECT_EQ(model.form1.Edit_tongbu_shezhi.text(), u"sui_zhaopian_tongbu"_s);
    EXPECT_TRUE(model.form2.RadioButton1);
    EXPECT_FALSE(model.form2.CheckBox1);
    EXPECT_FALSE(model.form2.CheckBox2);
}

// With a song present, music length can be chosen. Every choice updates both the token and the
// hidden bools in model.form2.
TEST_F(SettingsWindowsTest, AlbumLengthChoicesSetTheHiddenTwinsAndTheToken)
{
    addSong();
    whenShown(&form2, [this] {
        choose(&form2, u"suiRadioButton2"_s);
        EXPECT_EQ(model.form1.Edit_tongbu_shezhi.text(), u"sui_yinyue_tongbu"_s);
        EXPECT_TRUE(model.form2.RadioButton2);
        EXPECT_FALSE(model.form2.RadioButton1);

        choose(&form2, u"suiCheckBox1"_s);
        choose(&form2, u"suiCheckBox2"_s);
        EXPECT_TRUE(model.form2.CheckBox1);
        EXPECT_TRUE(model.form2.CheckBox2);

        // Photo length unticks looping the pictures, on screen and in the twin.
        choose(&form2, u"suiRadioButton1"_s);
        // Choosing photo length switches the token back to the photo-length value.
        EXPECT_EQ(model.form1.Edit_tongbu_shezhi.text(), u"sui_zhaopian_tongbu"_s);
        EXPECT_TRUE(model.form2.RadioButton1);
        EXPECT_FALSE(model.form2.CheckBox2);
        EXPECT_FALSE(isChecked(&form2, u"suiCheckBox2"_s));
        // The first box keeps its tick; only looping the pictures is cleared.
        EXPECT_TRUE(model.form2.CheckBox1);

        // A second click on the box unticks it in the model as well.
        choose(&form2, u"suiCheckBox1"_s);
        EXPECT_FALSE(model.form2.CheckBox1);
        closeByMark(&form2);
    });
    commands.showAlbumLength();
}

// Opening selects the third option and writes the "both" token, replacing the lrc-only token set
// before. Each later choice overwrites it, and the OK button closes with the last choice kept.
TEST_F(SettingsWindowsTest, LyricTypeOpensOnBothAndEachChoiceSetsTheToken)
{
    model.form49.Edit1_shiyong_lrc_or_ksc.setText(u"shiyong_lrc"_s);
    whenShown(&form49, [this] {
        EXPECT_TRUE(isChecked(&form49, u"suiRadioButton3"_s));
        EXPECT_EQ(model.form49.Edit1_shiyong_lrc_or_ksc.text(), u"shiyong_lrcksc"_s);
        choose(&form49, u"suiRadioButton1"_s);
        EXPECT_EQ(model.form49.Edit1_shiyong_lrc_or_ksc.text(), u"shiyong_lrc"_s);
        choose(&form49, u"suiRadioButton2"_s);
        EXPECT_EQ(model.form49.Edit1_shiyong_lrc_or_ksc.text(), u"shiyong_ksc"_s);
        form49.okButton()->click();
    });
    // The window is run directly here, not through the album commands.
    form49.exec();
    EXPECT_EQ(model.form49.Edit1_shiyong_lrc_or_ksc.text(), u"shiyong_ksc"_s);
}
