// The lyric settings window Form16 and the "歌词设置" command, headless: the window's choices
// and live sample, and what the command asks, tells and stores.
#include "app/windows/lyric_commands.h"
#include "app/windows/lyric_settings_dialog.h"
#include "app/windows/window_set.h"
#include "core/project/media_columns.h"
#include "core/project/project_model.h"
#include "core/workspace/program_folder.h"
#include "media/lyric_style.h"
#include "media/media_lists.h"
#include "tests/app/modal_helper.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"
#include "ui/colour_box.h"
#include "ui/message_box.h"
#include "ui/skinned_combo_box.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;
using velumo::test::whenShown;

namespace {

class LyricSettingsDialogTest : public ::testing::Test
{
protected:
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value.
    QPushButton *button(const QString &name) const
    {
        auto *found = dialog.findChild<QPushButton *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Where the placement rule puts the sample label on the sample panel now.
    QPoint expectedPlace(LyricHorizontal h, LyricVertical v) const
    {
        // Uses the label's current size, so the expected place follows any font change made before
        // the call.
        return lyricPosition(h, v, QSize(513, 289), dialog.sampleLabel()->size());
    }

    ui::SkinPictures skin = ui::makeSkinPictures();
    LyricSettingsDialog dialog{skin};
};

} // namespace

TEST_F(LyricSettingsDialogTest, IsForm16WithItsBlackSamplePanelAndLabel)
{
    EXPECT_EQ(dialog.objectName(), u"Form16"_s);
    EXPECT_EQ(dialog.windowTitle(), u"歌词设置"_s);
    EXPECT_EQ(dialog.samplePanel()->objectName(), u"Panel_LRC"_s);
    EXPECT_EQ(dialog.samplePanel()->size(), QSize(513, 289));
    EXPECT_EQ(dialog.sampleLabel()->objectName(), u"Label_wenzi"_s);
    EXPECT_EQ(dialog.sampleLabel()->text(), u"此处歌词内容"_s);
    EXPECT_EQ(dialog.sampleLabel()->parentWidget(), dialog.samplePanel());

    QStringList sizes;
    for (int i = 0; i < dialog.sizeBox()->count(); ++i)
        sizes << dialog.sizeBox()->itemText(i);
    // 31 entries running from 10 to 40 give one per whole size if the steps are even; only the
    // count and the two ends are checked.
    EXPECT_EQ(sizes.size(), 31);
    EXPECT_EQ(sizes.first(), u"10"_s);
    EXPECT_EQ(sizes.last(), u"40"_s);
    EXPECT_GE(dialog.fontBox()->findText(u"黑体"_s), 0) << "黑体 is offered even where a stand-in draws it";
    EXPECT_GE(dialog.colourBox()->findText(u"clWhite"_s), 0);
    EXPECT_GE(dialog.colourBox()->findText(u"clBlue"_s), 0);

    // The sample panel is drawn black.
    dialog.show();
    // The panel is grabbed while shown, so the pixel read is the painted background.
    const QImage sample = dialog.samplePanel()->grab().toImage();
    dialog.hide();
    EXPECT_EQ(QColor(sample.pixel(2, 2)), QColor(Qt::black));
}

TEST_F(LyricSettingsDialogTest, TheWholeSamplePanelAndEveryControlFitInTheWindow)
{
    dialog.show();
    const QWidget *panel = dialog.samplePanel();
    EXPECT_EQ(panel->size(), QSize(513, 289));
    // The panel's frame must lie wholly inside its parent, so no edge is clipped.
    EXPECT_TRUE(panel->parentWidget()->rect().contains(panel->geometry())) << "the rim shows the whole panel";
    const QRect area = dialog.body()->rect();
    // Only visible direct children of the body are checked against its area.
    for (const QWidget *child : dialog.body()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            EXPECT_TRUE(area.contains(child->geometry())) << child->objectName().toStdString();
        }
    }
    const QSize needed = dialog.body()->layout()->minimumSize();
    EXPECT_LE(needed.width(), area.width());
    EXPECT_LE(needed.height(), area.height());
    dialog.hide();
}

TEST_F(LyricSettingsDialogTest, LoadingShowsTheStyleInTheControlsAndOnTheSample)
{
    LyricStyle style;
    style.colourName = u"clRed"_s;
    style.colourNumber = 255;
    style.size = 20;
    style.font = u"宋体"_s;
    style.bold = false;
    style.italic = true;
    style.underline = true;
    style.horizontal = LyricHorizontal::Left;
    style.vertical = LyricVertical::Top;
    dialog.load(style);

    EXPECT_EQ(dialog.colourBox()->selectedName(), u"clRed"_s);
    EXPECT_EQ(dialog.fontBox()->currentText(), u"宋体"_s);
    EXPECT_EQ(dialog.sizeBox()->currentText(), u"20"_s);
    EXPECT_FALSE(dialog.boldBox()->isChecked());
    EXPECT_TRUE(dialog.italicBox()->isChecked());
    EXPECT_TRUE(dialog.underlineBox()->isChecked());
    EXPECT_TRUE(dialog.horizontalChoice(LyricHorizontal::Left)->isChecked());
    EXPECT_TRUE(dialog.verticalChoice(LyricVertical::Top)->isChecked());
    EXPECT_EQ(dialog.chosenStyle(), style);

    const QLabel *sample = dialog.sampleLabel();
    EXPECT_EQ(sample->font().family(), u"宋体"_s);
    // 20 pt × 96 / 72 = 26.67 px, which rounds to 27.
    EXPECT_EQ(sample->font().pixelSize(), 27) << "20 points at 96 dots per inch";
    EXPECT_FALSE(sample->font().bold());
    EXPECT_TRUE(sample->font().italic());
    EXPECT_TRUE(sample->font().underline());
    // Left and top place the label 10 px in from the panel's corner.
    EXPECT_EQ(sample->pos(), QPoint(10, 10));

    dialog.show();
    const QImage picture = dialog.samplePanel()->grab().toImage();
    dialog.hide();
    int red = 0;
    // Scans only the label's rectangle within the grabbed panel.
    for (int x = sample->x(); x < sample->x() + sample->width(); ++x) {
        for (int y = sample->y(); y < sample->y() + sample->height(); ++y) {
            const QColor pixel(picture.pixel(x, y));
            red += pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20) << "the sample text is drawn in the chosen colour";
}

TEST_F(LyricSettingsDialogTest, AColourNameNotInTheListLeavesTheColourAsItWas)
{
    LyricStyle style;
    style.colourName = u"clLime"_s;
    dialog.load(style);
    // clLime is in the list, so it becomes the colour to keep.
    ASSERT_EQ(dialog.colourBox()->selectedName(), u"clLime"_s);

    style.colourName = u"clNoSuchColour"_s;
    style.size = 30;
    dialog.load(style);
    // The unknown name is ignored and the earlier colour stays.
    EXPECT_EQ(dialog.colourBox()->selectedName(), u"clLime"_s);
    EXPECT_EQ(dialog.sizeBox()->currentText(), u"30"_s) << "the rest of the style is loaded";
}

TEST_F(LyricSettingsDialogTest, AFontThatIsNotInstalledIsOfferedByItsName)
{
    LyricStyle style;
    style.font = u"不存在的字体"_s;
    dialog.load(style);
    EXPECT_EQ(dialog.fontBox()->currentText(), u"不存在的字体"_s);
    EXPECT_EQ(dialog.chosenStyle().font, u"不存在的字体"_s);
}

TEST_F(LyricSettingsDialogTest, EachPlacementChoiceMovesTheSampleAtOnce)
{
    dialog.load(LyricStyle{});
    const QSize label = dialog.sampleLabel()->size();
    ASSERT_GT(label.width(), 0);
    // 10 px margins, with centring by integer division: a 101 px wide label gives x values of 10,
    // 206 and 402.
    const int x[] = {10, (513 - label.width()) / 2, 513 - label.width() - 10};
    const int y[] = {10, (289 - label.height()) / 2, 289 - label.height() - 10};
    const LyricHorizontal across[] = {LyricHorizontal::Left, LyricHorizontal::Centre, LyricHorizontal::Right};
    const LyricVertical down[] = {LyricVertical::Top, LyricVertical::Middle, LyricVertical::Bottom};
    for (int h = 0; h < 3; ++h) {
        for (int v = 0; v < 3; ++v) {
            // Horizontal is clicked before vertical for all nine pairs, and the label must move
            // after each pair.
            dialog.horizontalChoice(across[h])->click();
            dialog.verticalChoice(down[v])->click();
            EXPECT_EQ(dialog.sampleLabel()->pos(), QPoint(x[h], y[v])) << h << ' ' << v;
            EXPECT_EQ(dialog.chosenStyle().horizontal, across[h]);
            EXPECT_EQ(dialog.chosenStyle().vertical, down[v]);
        }
    }
}

TEST_F(LyricSettingsDialogTest, ASizeChangeResizesTheSampleAndPlacesItAgain)
{
    LyricStyle style;
    style.horizontal = LyricHorizontal::Right;
    style.vertical = LyricVertical::Bottom;
    dialog.load(style);
    const QSize small = dialog.sampleLabel()->size();

    dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText(u"40"_s));
    // 40 pt × 96 / 72 = 53.33 px, which becomes 53.
    EXPECT_EQ(dialog.sampleLabel()->font().pixelSize(), 53);
    const QSize large = dialog.sampleLabel()->size();
    EXPECT_GT(large.width(), small.width());
    // The right and bottom placement is recomputed from the larger size.
    EXPECT_EQ(dialog.sampleLabel()->pos(), QPoint(513 - large.width() - 10, 289 - large.height() - 10));

    dialog.verticalChoice(LyricVertical::Middle)->click();
    dialog.horizontalChoice(LyricHorizontal::Centre)->click();
    dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText(u"15"_s));
    // The centre and middle placement is recomputed after the size drops to 15.
    EXPECT_EQ(dialog.sampleLabel()->pos(), expectedPlace(LyricHorizontal::Centre, LyricVertical::Middle));
}

TEST_F(LyricSettingsDialogTest, EveryChangeShowsOnTheSample)
{
    dialog.load(LyricStyle{});
    // The default style is bold, so the first click clears it.
    dialog.boldBox()->click();
    EXPECT_FALSE(dialog.sampleLabel()->font().bold());
    dialog.italicBox()->click();
    EXPECT_TRUE(dialog.sampleLabel()->font().italic());
    dialog.underlineBox()->click();
    EXPECT_TRUE(dialog.sampleLabel()->font().underline());
    dialog.fontBox()->setCurrentIndex(dialog.fontBox()->findText(u"宋体"_s));
    EXPECT_EQ(dialog.sampleLabel()->font().family(), u"宋体"_s);
    dialog.colourBox()->selectName(u"clYellow"_s);
    EXPECT_TRUE(dialog.sampleLabel()->styleSheet().contains(u"#ffff00"_s)) << dialog.sampleLabel()->styleSheet().toStdString();
    // Every change kept the default placement of centre and bottom.
    EXPECT_EQ(dialog.sampleLabel()->pos(), expectedPlace(LyricHorizontal::Centre, LyricVertical::Bottom));
}

TEST_F(LyricSettingsDialogTest, TheDefaultButtonsBringBackTheImportStyle)
{
    LyricStyle style;
    style.colourName = u"clRed"_s;
    style.colourNumber = 255;
    style.size = 33;
    style.font = u"宋体"_s;
    style.bold = false;
    style.italic = true;
    style.underline = true;
    style.horizontal = LyricHorizontal::Right;
    style.vertical = LyricVertical::Top;
    dialog.load(style);

    button(u"Button_moren_yanse"_s)->click();
    EXPECT_EQ(dialog.colourBox()->selectedName(), u"clWhite"_s);
    button(u"Button_moren_ziti"_s)->click();
    EXPECT_EQ(dialog.fontBox()->currentText(), u"黑体"_s);
    button(u"Button_moren_daxiao"_s)->click();
    EXPECT_EQ(dialog.sizeBox()->currentText(), u"10"_s);
    // Shrinking the size moves the label again, keeping it right and top.
    EXPECT_EQ(dialog.sampleLabel()->pos(), expectedPlace(LyricHorizontal::Right, LyricVertical::Top))
        << "placed again after the size changed";
    button(u"Button_moren_yangshi"_s)->click();
    button(u"Button_moren_zuoyou"_s)->click();
    EXPECT_EQ(dialog.sampleLabel()->pos(), expectedPlace(LyricHorizontal::Centre, LyricVertical::Top));
    button(u"Button_moren_shangxia"_s)->click();
    EXPECT_EQ(dialog.sampleLabel()->pos(), expectedPlace(LyricHorizontal::Centre, LyricVertical::Bottom));
    // Together the six buttons restore LyricStyle{} exactly.
    EXPECT_EQ(dialog.chosenStyle(), LyricStyle{});
}

namespace {

class LyricSettingsCommandTest : public ::testing::Test
{
protected:
    LyricSettingsCommandTest()
    {
        // WindowSet holds raw pointers, so this fixture creates both windows and the destructor
        // deletes them.
        windows.Form8 = new ui::MessageBox(skin);
        windows.Form16 = new LyricSettingsDialog(skin);
    }

    ~LyricSettingsCommandTest() override
    {
        delete windows.Form8;
        delete windows.Form16;
    }

    void addLyrics(int count)
    {
        Form1State &form1 = model.form1;
        for (int i = 0; i < count; ++i) {
            // New rows are numbered from the current count and get the default style cells; the
            // list row is derived from the table row.
            const int row = form1.ListView_daoru_LRC.rowCount();
            form1.ListView_daoru_LRC.appendRow(QStringList{QString::number(row + 1), u"歌词"_s + QString::number(row),
                                                           u".lrc"_s, u"/l.lrc"_s, u"wu"_s, u"wu"_s}
                                               + lyricStyleCells(LyricStyle{}));
            form1.suiListView_geci_liebiao.appendRow(lyricListRow(form1, row));
        }
    }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
    ui::SkinPictures skin = ui::makeSkinPictures();
    WindowSet windows;
    // The chooser returns nothing; these tests never import.
    LyricCommands lyrics{model, program, windows, [](const QString &, const QString &) { return QStringList(); }};
};

} // namespace

TEST_F(LyricSettingsCommandTest, DoesNothingWithoutLyrics)
{
    bool asked = false;
    whenShown(windows.Form8, [&] {
        asked = true;
        windows.Form8->accept();
    });
    whenShown(windows.Form16, [&] {
        asked = true;
        windows.Form16->reject();
    });
    // With no lyrics, neither a missing selection nor row 0 opens any window.
    lyrics.lyricSettings(std::nullopt);
    lyrics.lyricSettings(0);
    EXPECT_FALSE(asked);
}

TEST_F(LyricSettingsCommandTest, TellsWhenNoLyricIsSelected)
{
    addLyrics(2);
    // A missing selection, -1, and 2 (one past the last of two rows) all count as no selection.
    for (const std::optional<int> row : {std::optional<int>(), std::optional<int>(-1), std::optional<int>(2)}) {
        QString told;
        whenShown(windows.Form8, [&] {
            told = windows.Form8->message();
            windows.Form8->accept();
        });
        lyrics.lyricSettings(row);
        EXPECT_EQ(told, u"没有选中歌词文件！"_s);
        EXPECT_FALSE(windows.Form16->isVisible());
    }
}

TEST_F(LyricSettingsCommandTest, ShowsTheSelectedLyricsStyleAndOkStoresTheChoices)
{
    addLyrics(2);
    model.form1.ListView_daoru_LRC.setCell(1, lyric_col::Colour, u"clRed"_s);
    model.form1.ListView_daoru_LRC.setCell(1, lyric_col::ColourNumber, u"255"_s);
    model.form1.ListView_daoru_LRC.setCell(1, lyric_col::Size, u"25"_s);
    model.form1.ListView_daoru_LRC.setCell(1, lyric_col::Horizontal, u"youbian"_s);
    // Row 0 is kept for comparison, to prove only the selected row changes.
    const QStringList untouched = model.form1.ListView_daoru_LRC.row(0);
    QSignalSpy changed(&lyrics, &LyricCommands::lyricStyleChanged);

    LyricStyle shown;
    bool modal = false;
    whenShown(windows.Form16, [&] {
        LyricSettingsDialog &dialog = *windows.Form16;
        modal = dialog.isModal();
        shown = dialog.chosenStyle();
        dialog.colourBox()->selectName(u"clBlue"_s);
        dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText(u"40"_s));
        dialog.italicBox()->click();
        dialog.verticalChoice(LyricVertical::Middle)->click();
        dialog.okButton()->click();
    });
    lyrics.lyricSettings(1);

    EXPECT_TRUE(modal);
    EXPECT_EQ(shown.colourName, u"clRed"_s);
    EXPECT_EQ(shown.size, 25);
    EXPECT_EQ(shown.horizontal, LyricHorizontal::Right);
    EXPECT_FALSE(windows.Form16->isVisible());
    const StringTable &table = model.form1.ListView_daoru_LRC;
    // After OK, colour, size, italic and vertical placement change; bold and the right-hand
    // placement keep their values.
    EXPECT_EQ(table.row(1).mid(lyric_col::Colour),
              (QStringList{u"clBlue"_s, u"16711680"_s, u"40"_s, u"黑体"_s, u"cuti"_s, u"xieti"_s, u"wu"_s,
                           u"youbian"_s, u"zhongjian"_s}));
    EXPECT_EQ(table.row(0), untouched);
    // The list row shows the same style in its readable form.
    EXPECT_EQ(model.form1.suiListView_geci_liebiao.row(1).mid(lyric_list_col::Colour),
              (QStringList{u"clBlue"_s, u"40"_s, u"黑体"_s, u"[粗体][斜体]"_s, u"歌词右边"_s, u"歌词在中间"_s}));
    // One signal is emitted per stored change.
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(LyricSettingsCommandTest, CancelAndTheCloseMarkChangeNothing)
{
    addLyrics(1);
    const QStringList tableRow = model.form1.ListView_daoru_LRC.row(0);
    const QStringList listRow = model.form1.suiListView_geci_liebiao.row(0);
    QSignalSpy changed(&lyrics, &LyricCommands::lyricStyleChanged);

    whenShown(windows.Form16, [&] {
        windows.Form16->colourBox()->selectName(u"clBlue"_s);
        windows.Form16->horizontalChoice(LyricHorizontal::Left)->click();
        windows.Form16->cancelButton()->click();
    });
    lyrics.lyricSettings(0);
    whenShown(windows.Form16, [&] {
        windows.Form16->sizeBox()->setCurrentIndex(5);
        // The size was changed just before this, so the reject must discard it.
        windows.Form16->reject(); // what the close mark does
    });
    lyrics.lyricSettings(0);

    EXPECT_EQ(model.form1.ListView_daoru_LRC.row(0), tableRow);
    EXPECT_EQ(model.form1.suiListView_geci_liebiao.row(0), listRow);
    EXPECT_EQ(changed.count(), 0);

    // The next opening shows the stored style again, not the abandoned choices.
    LyricStyle shown;
    whenShown(windows.Form16, [&] {
        shown = windows.Form16->chosenStyle();
        windows.Form16->cancelButton()->click();
    });
    lyrics.lyricSettings(0);
    // Reopening loads the stored default style, not the choices that were abandoned.
    EXPECT_EQ(shown, LyricStyle{});
}
