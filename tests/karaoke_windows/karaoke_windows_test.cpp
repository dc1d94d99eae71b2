// The karaoke window driven through its buttons, headless: importing and selecting scripts,
// deleting them, the match and style windows, and the preview over a real song.
#include "app/panels/item_exchange.h"
#include "app/windows/karaoke_match_dialog.h"
#include "app/windows/karaoke_panel.h"
#include "app/windows/karaoke_style_dialog.h"
#include "app/windows/karaoke_window.h"
#include "core/base/album_clock.h"
#include "core/project/media_columns.h"
#include "core/project/project_model.h"
#include "core/workspace/program_folder.h"
#include "media/media_lists.h"
#include "players/audio/ffmpeg_media_player.h"
#include "render/karaoke_track.h"
#include "tests/app/modal_helper.h"
#include "tests/songs/song_fixtures.h"
#include "tests/support/temp_tree.h"
#include "ui/colour_box.h"
#include "ui/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::answerNextMessageBox;
using velumo::test::TempTree;
using velumo::test::whenShown;

namespace {

// Builds one karaoke.add(...) statement ending in a newline; tests join several results to make a
// script with several lines. For example, kscLine("00:01.000", "00:02.000", "一", "500") gives
// karaoke.add('00:01.000', '00:02.000', '一', '500'); followed by a newline.
QByteArray kscLine(const char *start, const char *end, const char *text, const char *durations)
{
    return "karaoke.add('" + QByteArray(start) + "', '" + end + "', '" + text + "', '" + durations + "');\n";
}

class KaraokeWindowTest : public ::testing::Test
{
protected:
    KaraokeWindowTest()
    {
        window.setParts({&player, &messages, &styleWindow, &matchWindow,
                         [this](const QString &filter, const QString &preset) {
                             offeredFilter = filter;
                             offeredPreset = preset;
                             return std::exchange(chosen, {});
                         }});
        // Shown so that clicks, item rectangles and grabs work on laid-out widgets.
        window.show();
    }

    // Returns the absolute path of the file just written, ready to hand to importScripts.
    QString writeScript(const QString &name, const QByteArray &content)
    {
        tree.writeFile(name, content);
        return tree.abs(name);
    }

    void importScripts(const QStringList &paths)
    {
        // Set before the click because the chooser reads it while the click's handler runs.
        chosen = paths;
        click(u"suiButton_daoru"_s);
    }

    void addSong(const QString &name, const QString &path)
    {
        // Numbers the new row rowCount + 1, so songs added in turn are numbered 1, 2, 3; every
        // other cell except the name and path is a fixed value.
        StringTable &music = model.form1.ListView_daoru_yinyue;
        music.appendRow({QString::number(music.rowCount() + 1), name, u".mp3"_s, path, u"00:00:03"_s, u"75"_s,
                         u"wu"_s, u"wu"_s, u"wu"_s});
    }

    void click(const QString &button)
    {
        auto *widget = window.findChild<QPushButton *>(button);
        // In this void helper a failed ASSERT returns only from the helper; the message names the
        // button that was not found.
        ASSERT_NE(widget, nullptr) << button.toStdString();
        widget->click();
    }

    // The rows 查看匹配 shows when it is opened from the window.
    QList<QStringList> matchRowsShown()
    {
        QList<QStringList> shown;
        // Registered before the click so it runs once the dialog appears. It reads the four
        // columns of every top-level row, then presses OK to close the dialog so the click can
        // finish.
        whenShown(&matchWindow, [&] {
            for (int r = 0; r < matchWindow.list()->topLevelItemCount(); ++r) {
                QTreeWidgetItem *item = matchWindow.list()->topLevelItem(r);
                shown.append({item->text(0), item->text(1), item->text(2), item->text(3)});
            }
            matchWindow.okButton()->click();
        });
        click(u"suiButton_chakan_pipei"_s);
        return shown;
    }

    // Clicks in the list, on row `row` or below the last row, and lets the click's handler run.
    void clickList(std::optional<int> row)
    {
        QTreeWidget *list = window.scriptList();
        // The default point is 20 px in and 5 px above the viewport's bottom, which lies below the
        // last row while the list is short, so the click hits no item.
        QPoint at(20, list->viewport()->height() - 5);
        if (row)
            at = list->visualItemRect(list->topLevelItem(*row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        // Gives the click's handler, and anything it queues, time to run before the test checks.
        QTest::qWait(30);
    }

    // What the message box says when `act` runs. Only for acts that do show a message: the
    // answer waits for the next box however late it comes.
    QString toldBy(const std::function<void()> &act)
    {
        QString told;
        // Armed before act because the box may open while act is still running.
        answerNextMessageBox(&told);
        act();
        QTest::qWait(30);
        return told;
    }

    QString box(const QString &name) const
    {
        auto *edit = window.findChild<QLineEdit *>(name);
        // A missing edit yields "<missing>", so a comparison fails with a readable value instead
        // of dereferencing null.
        return edit ? edit->text() : u"<missing>"_s;
    }

    QStringList listRow(int row) const
    {
        QTreeWidgetItem *item = window.scriptList()->topLevelItem(row);
        QStringList cells;
        // The item check makes a row past the end give an empty list.
        for (int c = 0; item && c < item->columnCount(); ++c)
            cells << item->text(c);
        return cells;
    }

    // Members are built in declaration order: the tree exists before program takes its path, and
    // skin exists before the message box and dialogs. The window is built last, so it is destroyed
    // first, before the parts it was given.
    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
    ui::SkinPictures skin = ui::makeSkinPictures();
    FfmpegMediaPlayer player;
    ui::MessageBox messages{skin};
    KaraokeStyleDialog styleWindow{skin};
    KaraokeMatchDialog matchWindow{skin};
    KaraokeWindow window{model, program, skin};
    // Paths the chooser returns on its next call; the chooser empties it on every read.
    QStringList chosen;
    QString offeredFilter;
    QString offeredPreset;
};

} // namespace

TEST_F(KaraokeWindowTest, ImportPresetsTheSampleAndListsEveryChosenScript)
{
    // Written under yinyuegeci before the import, and the chooser is expected to offer this file
    // as its preset.
    tree.writeFile(u"yinyuegeci/甜蜜蜜.ksc"_s, kscLine("00:01.000", "00:02.000", "甜", "500"));
    importScripts({tree.abs(u"yinyuegeci/甜蜜蜜.ksc"_s), writeScript(u"月亮.ksc"_s, "")});

    EXPECT_EQ(offeredPreset, tree.abs(u"yinyuegeci/甜蜜蜜.ksc"_s));
    EXPECT_TRUE(offeredFilter.startsWith(u"导入卡拉OK歌词文件 (KSC)"_s)) << offeredFilter.toStdString();
    EXPECT_TRUE(offeredFilter.contains(u"*.ksc"_s));
    ASSERT_EQ(window.scriptList()->topLevelItemCount(), 2);
    // The second row shows the cells a newly imported script gets by default, with the path of the
    // file.
    EXPECT_EQ(listRow(1), (QStringList{u"2"_s, u"月亮"_s, u"clWhite"_s, u"clBlue"_s, u"黑体"_s, u"25"_s, u"使用"_s,
                                       u"无"_s, u"无"_s, tree.abs(u"月亮.ksc"_s), u"简体"_s}));
    EXPECT_EQ(model.form1.suiListView_ksc.cell(0, ksc_col::Path), tree.abs(u"yinyuegeci/甜蜜蜜.ksc"_s));

    // A cancelled dialog adds nothing; the list still shows the table.
    importScripts({});
    EXPECT_EQ(model.form1.suiListView_ksc.rowCount(), 2);
    EXPECT_EQ(window.scriptList()->topLevelItemCount(), 2);
}

TEST_F(KaraokeWindowTest, SelectingParsesTheRowAndABrokenScriptLeavesTheOthersUsable)
{
    // With nothing imported, a click anywhere in the list reports that no scripts exist.
    EXPECT_EQ(toldBy([&] { clickList(std::nullopt); }), u"没有导入卡拉OK歌词！"_s);

    // The first script's start time "0a:01.000" is not a time, so parsing it must fail. The second
    // script has two lines, the first with bracketed text.
    importScripts({writeScript(u"坏.ksc"_s, kscLine("0a:01.000", "00:02.000", "坏", "100")),
                   writeScript(u"好.ksc"_s, kscLine("00:19.171", "00:22.525", "我们[Hi]", "350,430,800")
                                                + kscLine("00:23.000", "00:24.000", "你", "300"))});
    // After the import, a click below the rows reports that nothing is selected.
    EXPECT_EQ(toldBy([&] { clickList(std::nullopt); }), u"没有选中卡拉OK歌词！"_s);

    // Selecting the broken script shows a message naming its file and leaves the name edit empty.
    const QString told = toldBy([&] { clickList(0); });
    EXPECT_TRUE(told.contains(u"坏.ksc"_s)) << told.toStdString();
    EXPECT_EQ(box(u"Edit_geci_mingcheng"_s), QString());
    EXPECT_EQ(window.scriptList()->topLevelItemCount(), 2) << "the broken script's row stays";

    clickList(1);
    EXPECT_FALSE(messages.isVisible());
    EXPECT_EQ(box(u"Edit_geci_mingcheng"_s), u"好"_s);
    const StringTable &lines = model.form46.suiListView_KSC_2;
    ASSERT_EQ(lines.rowCount(), 2);
    // Columns 4 to 8 of the first parsed line; the brackets around Hi are dropped from the text.
    EXPECT_EQ(lines.row(0).mid(4, 5), (QStringList{u"00:18"_s, u"00:23"_s, u"00:19"_s, u"A"_s, u"我们Hi"_s}));
    // The second line carries B in column 7, where the first line carries A.
    EXPECT_EQ(lines.cell(1, 7), u"B"_s);
    EXPECT_EQ(model.form46.Edit_cuti.text(), u"T"_s) << "the row's style is in the hidden edits";
}

TEST_F(KaraokeWindowTest, DeleteSelectedAndDeleteAllSayWhatIsMissingAndRenumber)
{
    // Both delete buttons report an empty list before any import.
    EXPECT_EQ(toldBy([&] { click(u"suiButton_shanchu"_s); }), u"没有导入卡拉OK歌词文件！"_s);
    EXPECT_EQ(toldBy([&] { click(u"suiButton_quanshan"_s); }), u"没有导入卡拉OK歌词文件！"_s);

    const QByteArray script = kscLine("00:01.000", "00:02.000", "一", "500");
    importScripts({writeScript(u"一.ksc"_s, script), writeScript(u"二.ksc"_s, script),
                   writeScript(u"三.ksc"_s, script)});
    EXPECT_EQ(toldBy([&] { click(u"suiButton_shanchu"_s); }), u"没有选中卡拉OK歌词文件！"_s);

    // Row 0 is previewed first. Adding row 2 to the selection makes the delete remove rows 0 and
    // 2, leaving only 二.
    clickList(0);
    EXPECT_EQ(box(u"Edit_geci_mingcheng"_s), u"一"_s);
    window.scriptList()->topLevelItem(2)->setSelected(true);
    EXPECT_EQ(toldBy([&] { click(u"suiButton_shanchu"_s); }), u"卡拉OK歌词已经删除！"_s);
    ASSERT_EQ(window.scriptList()->topLevelItemCount(), 1);
    // The survivor is renumbered to 1, both in the list and in the model table.
    EXPECT_EQ(listRow(0).mid(0, 2), (QStringList{u"1"_s, u"二"_s}));
    EXPECT_EQ(model.form1.suiListView_ksc.row(0).mid(0, 2), (QStringList{u"1"_s, u"二"_s}));
    EXPECT_EQ(box(u"Edit_geci_mingcheng"_s), QString()) << "the deleted script is no longer previewed";
    // Because the previewed script was deleted, its parsed lines are cleared too.
    EXPECT_EQ(model.form46.suiListView_KSC_2.rowCount(), 0);

    EXPECT_EQ(toldBy([&] { click(u"suiButton_quanshan"_s); }), u"导入的卡拉OK歌词已全部删除！"_s);
    EXPECT_EQ(window.scriptList()->topLevelItemCount(), 0);
    EXPECT_EQ(model.form1.suiListView_ksc.rowCount(), 0);
}

TEST_F(KaraokeWindowTest, MatchViewShowsEverySongBesideItsScript)
{
    // Three songs and two scripts: scripts pair with songs by row, so the third song gets an empty
    // script cell.
    for (const QString &song : {u"歌一"_s, u"歌二"_s, u"歌三"_s})
        addSong(song, u"/none.mp3"_s);
    const QByteArray script = kscLine("00:01.000", "00:02.000", "一", "500");
    importScripts({writeScript(u"词一.ksc"_s, script), writeScript(u"词二.ksc"_s, script)});

    const QList<QStringList> shown = matchRowsShown();

    EXPECT_EQ(matchWindow.windowTitle(), u"查看匹配"_s);
    EXPECT_EQ(shown, (QList<QStringList>{{u"1"_s, u"歌一"_s, u"<--->"_s, u"词一"_s},
                                         {u"2"_s, u"歌二"_s, u"<--->"_s, u"词二"_s},
                                         {u"3"_s, u"歌三"_s, u"<--->"_s, QString()}}));
}

// A song dragged in the music panel takes its script along: 查看匹配 shows the script beside
// it, and choosing the song for the preview parses that script.
TEST_F(KaraokeWindowTest, ADraggedSongKeepsItsScriptInTheMatchViewAndThePreview)
{
    // Writes a real one-second tone, which all three songs share.
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"歌.mp3"_s), 1.0));
    for (const QString &song : {u"歌一"_s, u"歌二"_s, u"歌三"_s}) {
        addSong(song, tree.abs(u"歌.mp3"_s));
        // Each song is also added to the music list, built from the imported row just appended.
        model.form1.suiListView_yinyue_liebiao.appendRow(
            musicListRow(model.form1, model.form1.ListView_daoru_yinyue.rowCount() - 1));
    }
    const QByteArray script = kscLine("00:01.000", "00:02.000", "一", "500");
    importScripts({writeScript(u"词一.ksc"_s, script), writeScript(u"词二.ksc"_s, script)});
    // After this drop the list reads 歌三, 歌二, 歌一, and each script is expected to stay with its
    // song.
    dropItem(model.form1, program, MediaKind::Music, 0, {2});
    // Called after the drop and before the match view or song box is used.
    window.prepareOpening();

    const QList<QStringList> shown = matchRowsShown();
    EXPECT_EQ(shown, (QList<QStringList>{{u"1"_s, u"歌三"_s, u"<--->"_s, QString()},
                                         {u"2"_s, u"歌二"_s, u"<--->"_s, u"词二"_s},
                                         {u"3"_s, u"歌一"_s, u"<--->"_s, u"词一"_s}}));

    // Song box index paired with the script name the preview should load. Index 2 is now 歌一, which
    // keeps 词一.
    const struct
    {
        int song;
        QString script;
    } songs[] = {{2, u"词一"_s}, {1, u"词二"_s}, {0, QString()}};
    for (const auto &c : songs) {
        SCOPED_TRACE(c.song);
        // Emitting activated stands in for the user picking that entry.
        emit window.songBox()->activated(c.song);
        EXPECT_EQ(box(u"Edit_geci_mingcheng"_s), c.script);
    }
    // The last pick, 歌三, has no script, so play refuses.
    EXPECT_EQ(toldBy([&] { click(u"suiButton_bofang"_s); }), u"没有导入卡拉OK歌词文件！"_s)
        << "歌三 has no script to play over it";

    // Another song's script chosen in the list lets the chosen song go.
    emit window.songBox()->activated(2);
    // Row 1 is 词二, which belongs to 歌二 rather than the chosen 歌一.
    clickList(1);
    EXPECT_EQ(box(u"Edit_geci_mingcheng"_s), u"词二"_s);
    EXPECT_EQ(box(u"Edit_yinyue_mingcheng"_s), QString());
}

TEST_F(KaraokeWindowTest, StyleWindowStoresIntoTheRowAndTheListAndEmptiesTheWindow)
{
    // The style button needs scripts to exist and then a selected script.
    EXPECT_EQ(toldBy([&] { click(u"suiButton_shezhi_geci"_s); }), u"没有导入卡拉OK歌词文件！"_s);
    importScripts({writeScript(u"一.ksc"_s, kscLine("00:01.000", "00:02.000", "一", "500")),
                   writeScript(u"二.ksc"_s, kscLine("00:01.000", "00:02.000", "二", "500"))});
    EXPECT_EQ(toldBy([&] { click(u"suiButton_shezhi_geci"_s); }), u"没有选中卡拉OK歌词文件！"_s);

    clickList(1);
    ASSERT_EQ(box(u"Edit_geci_mingcheng"_s), u"二"_s);
    bool openedBold = false;
    // Starts true so the later EXPECT_FALSE passes only if the callback ran and read an unchecked
    // box.
    bool defaultBold = true;
    QString defaultSize;
    // Records the state the window opened with and the state after 默认, then picks new colours,
    // size 30, italic and the traditional choice, and presses OK.
    whenShown(&styleWindow, [&] {
        openedBold = styleWindow.findChild<QCheckBox *>(u"suiCheckBox_cuti"_s)->isChecked();
        styleWindow.defaultButton()->click();
        defaultBold = styleWindow.findChild<QCheckBox *>(u"suiCheckBox_cuti"_s)->isChecked();
        defaultSize = styleWindow.findChild<QComboBox *>(u"suiComboBox_gecidaxiao"_s)->currentText();
        styleWindow.findChild<ui::ColourBox *>(u"suiComboBox_geciyanse"_s)->selectName(u"clYellow"_s);
        styleWindow.findChild<ui::ColourBox *>(u"suiComboBox_xuanranyanse"_s)->selectName(u"clRed"_s);
        auto *size = styleWindow.findChild<QComboBox *>(u"suiComboBox_gecidaxiao"_s);
        size->setCurrentIndex(size->findText(u"30"_s));
        styleWindow.findChild<QCheckBox *>(u"suiCheckBox_xieti"_s)->setChecked(true);
        styleWindow.findChild<QRadioButton *>(u"suiRadioButton_fanti"_s)->setChecked(true);
        styleWindow.okButton()->click();
    });
    click(u"suiButton_shezhi_geci"_s);

    EXPECT_TRUE(openedBold) << "opened on the row's style";
    EXPECT_FALSE(defaultBold) << "默认 clears bold";
    EXPECT_EQ(defaultSize, u"25"_s);
    // The model row stores the style as names, F/T flags, the path, two numeric cells and a
    // variant word.
    EXPECT_EQ(model.form1.suiListView_ksc.row(1),
              (QStringList{u"2"_s, u"二"_s, u"clYellow"_s, u"clRed"_s, u"黑体"_s, u"30"_s, u"F"_s, u"T"_s, u"F"_s,
                           tree.abs(u"二.ksc"_s), u"65535"_s, u"255"_s, u"fanti"_s, u"wu"_s}));
    // The visible list shows the same flags as 无 and 使用 words, and the variant as 繁体.
    EXPECT_EQ(listRow(1), (QStringList{u"2"_s, u"二"_s, u"clYellow"_s, u"clRed"_s, u"黑体"_s, u"30"_s, u"无"_s,
                                       u"使用"_s, u"无"_s, tree.abs(u"二.ksc"_s), u"繁体"_s}));
    // Row 0 keeps its default colour; only the selected row changes.
    EXPECT_EQ(model.form1.suiListView_ksc.cell(0, ksc_col::Colour), u"clWhite"_s);
    // Storing a style empties the preview and resets both clocks.
    EXPECT_EQ(box(u"Edit_geci_mingcheng"_s), QString());
    EXPECT_EQ(box(u"Edit_yinyue_mingcheng"_s), QString());
    EXPECT_EQ(box(u"Edit_dangqian_shijian"_s), u"00:00:00"_s);
    EXPECT_EQ(box(u"Edit_zong_shijian"_s), u"00:00:00"_s);
}

TEST_F(KaraokeWindowTest, PlayNeedsASongAndAParsedScript)
{
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"歌.mp3"_s), 1.0));
    addSong(u"有词的歌"_s, tree.abs(u"歌.mp3"_s));
    addSong(u"歌"_s, tree.abs(u"歌.mp3"_s));
    window.prepareOpening();
    // The script goes with the first song; the second has none.
    importScripts({writeScript(u"词.ksc"_s, kscLine("00:01.000", "00:02.000", "一", "500"))});

    // Before any song is chosen, play reports that no music is selected.
    EXPECT_EQ(toldBy([&] { click(u"suiButton_bofang"_s); }), u"没有选择音乐文件！"_s);
    // Song 1 is the second song, which has no script; its total time shows the one-second tone.
    emit window.songBox()->activated(1);
    EXPECT_EQ(box(u"Edit_yinyue_mingcheng"_s), u"歌"_s);
    EXPECT_EQ(box(u"Edit_zong_shijian"_s), u"00:00:01"_s);
    EXPECT_EQ(toldBy([&] { click(u"suiButton_bofang"_s); }), u"没有导入卡拉OK歌词文件！"_s);
    // Neither refusal starts the player.
    EXPECT_EQ(player.mode(), MediaMode::Stopped);
}

namespace {

// Collects the count and bounding edges of pixels that match one colour. Left and top start at
// INT_MAX and right at -1, so the first add sets all three. If no pixel is ever added these
// extremes stay, which is why the counts are asserted before the edges are used.
struct InkSpan
{
    int count = 0;
    int left = INT_MAX;
    int right = -1;
    int top = INT_MAX;

    void add(int x, int y)
    {
        ++count;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
    }
};

} // namespace

TEST_F(KaraokeWindowTest, PreviewWipesTheLineFromTheLeftWhileTheSongPlaysAndStopsWithIt)
{
    // A 2.5 s tone, so the song outlasts the line, which ends at 2.0 s.
    ASSERT_TRUE(test::writeToneMp3(tree.abs(u"歌.mp3"_s), 2.5));
    addSong(u"歌"_s, tree.abs(u"歌.mp3"_s));
    window.prepareOpening();
    // One line, sung from 1.0 s to 2.0 s, half a second a character.
    importScripts({writeScript(u"词.ksc"_s, kscLine("00:01.000", "00:02.000", "我们", "500,500"))});
    clickList(0);
    emit window.songBox()->activated(0);

    click(u"suiButton_bofang"_s);
    EXPECT_FALSE(window.scriptList()->isEnabled()) << "no script changes while it plays";
    QElapsedTimer waited;
    waited.start();
    // Polls until about the middle of the line, capped at 5 s so a stalled player cannot hang the
    // test.
    while (player.position() < 1450 && waited.elapsed() < 5000)
        QTest::qWait(5);
    click(u"suiButton_zanting"_s);
    const qint64 at = player.position();
    ASSERT_GE(at, 1450);
    // The accepted pause window of 1450–1650 ms brackets the line's midpoint at 1500 ms.
    ASSERT_LE(at, 1650) << "paused too late to tell the halves apart";

    const QImage picture = window.panel()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    InkSpan wiped;
    InkSpan unsung;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Strongly blue pixels count as wiped and near-white pixels as unsung, matching the
            // row's default clWhite and clBlue.
            if (c.blue() > 150 && c.red() < 90 && c.green() < 90)
                wiped.add(x, y);
            else if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                unsung.add(x, y);
        }
    }
    ASSERT_GT(wiped.count, 20) << "the wipe colour is drawn";
    ASSERT_GT(unsung.count, 20) << "the lyric colour is drawn";
    EXPECT_LT(wiped.right, unsung.left) << "blue on the left, white on the right";
    const int inkLeft = wiped.left;
    const int inkWidth = unsung.right - inkLeft + 1;
    // Half the line is sung at 1.5 s: the boundary lies near its middle.
    EXPECT_GT(unsung.left - inkLeft, inkWidth * 3 / 10);
    EXPECT_LT(unsung.left - inkLeft, inkWidth * 7 / 10);
    EXPECT_GE(inkLeft, 75) << "the upper line stands at the left";
    EXPECT_GE(std::min(wiped.top, unsung.top), 338) << "and a quarter of the panel above its bottom";
    // Anywhere in the pause window the clock shows 00:00:01, so the displayed seconds do not round
    // up.
    EXPECT_EQ(box(u"Edit_dangqian_shijian"_s), u"00:00:01"_s);

    // Playing on to the song's end stops the preview and empties the panel.
    click(u"suiButton_bofang"_s);
    waited.restart();
    // Waits for the clock timer to stop at the song's end, capped at 5 s.
    while (window.clockTimer()->isActive() && waited.elapsed() < 5000)
        QTest::qWait(10);
    EXPECT_FALSE(window.clockTimer()->isActive());
    EXPECT_EQ(box(u"Edit_dangqian_shijian"_s), u"00:00:00"_s);
    EXPECT_TRUE(window.scriptList()->isEnabled());
    const QImage after = window.panel()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int lit = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x)
            lit += qGray(after.pixel(x, y)) > 40;
    }
    EXPECT_EQ(lit, 0) << "the panel is black again";
}

TEST_F(KaraokeWindowTest, ThePreviewShowsWhatTheAlbumShowsAtTheSameMoment)
{
    // The path does not exist; no audio is needed because the panel is driven directly through
    // showMoment.
    addSong(u"歌"_s, u"/m/歌.mp3"_s);
    window.prepareOpening();
    // An upper line sung from 1.0 s and a lower one from 1.8 s, in a style of the user's.
    importScripts({writeScript(u"词.ksc"_s, kscLine("00:01.000", "00:02.000", "我们[Hi]", "300,300,400")
                                                + kscLine("00:01.800", "00:03.000", "唱歌", "600,600"))});
    // Size and italic are set in the model row before the click, so the parse picks them up.
    model.form1.suiListView_ksc.setCell(0, ksc_col::Size, u"34"_s);
    model.form1.suiListView_ksc.setCell(0, ksc_col::Italic, u"T"_s);
    clickList(0);
    ASSERT_FALSE(messages.isVisible());
    // Set on form49, which the album track is given below.
    model.form49.Edit1_shiyong_lrc_or_ksc.setText(u"shiyong_ksc"_s);
    // The album at the panel's own size draws the same picture, pixel for pixel.
    KaraokeTrack album(model.form1, model.form49, model.frmMain, KaraokePanel::kSize);
    album.start({{0, 0.0, 10.0}});

    // Before the wipe, within a unit, the lower line being sung, both complete.
    for (const qint64 frame : {12, 31, 52, 90}) {
        SCOPED_TRACE(frame);
        window.panel()->showMoment(songMsAt(frame, 0.0));
        const QImage preview = window.panel()->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // Painted over black at the panel's size, so the background matches the preview's.
        QImage frameImage(KaraokePanel::kSize, QImage::Format_RGB32);
        frameImage.fill(Qt::black);
        QPainter painter(&frameImage);
        album.showFrame(frame);
        album.paint(painter);
        painter.end();

        int lit = 0;
        for (int y = 0; y < preview.height(); ++y) {
            for (int x = 0; x < preview.width(); ++x)
                lit += qGray(preview.pixel(x, y)) > 40;
        }
        // Guards against both pictures being blank and therefore trivially equal.
        ASSERT_GT(lit, 200) << "the preview shows the lines";
        EXPECT_TRUE(preview == frameImage) << "the preview and the album differ";
    }
}

