// The karaoke window's tables without the window: imported rows and their list, deleting,
// the match view, the preview's work tables filled from a script, and storing a style.
#include "core/project/column_captions.h"
#include "core/project/form46_state.h"
#include "core/tables/string_table.h"
#include "lyrics/karaoke_clock.h"
#include "lyrics/karaoke_rows.h"
#include "lyrics/karaoke_style.h"
#include "lyrics/karaoke_work_tables.h"
#include "lyrics/ksc_parser.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

QStringList names(const StringTable &table)
{
    QStringList out;
    for (int r = 0; r < table.rowCount(); ++r)
        out << table.caption(r) + u' ' + table.cell(r, 1);
    return out;
}

class KaraokeRowsTest : public ::testing::Test
{
protected:
    void import(const QStringList &paths)
    {
        for (const QString &path : paths)
            appendKaraokeRow(karaoke, path);
        rebuildKaraokeList(karaoke, list);
    }

    void addSong(const QString &name)
    {
        music.appendRow({QString::number(music.rowCount() + 1), name, u".mp3"_s, u"/m.mp3"_s, u"00:00:10"_s,
                         u"250"_s, u"wu"_s, u"wu"_s, u"wu"_s});
    }

    StringTable music{u"ListView_daoru_yinyue"_s, captions::music()};
    StringTable karaoke{u"suiListView_ksc"_s, captions::karaoke()};
    StringTable list{u"suiListView_ksc"_s, captions::karaokeList()};
};

} // namespace

TEST_F(KaraokeRowsTest, ImportAppendsARowWithTheDefaultStyleAndTheListShowsItInWords)
{
    import({u"/songs/甜蜜蜜.ksc"_s, u"/songs/月亮代表我的心.ksc"_s});

    ASSERT_EQ(karaoke.rowCount(), 2);
    EXPECT_EQ(karaoke.row(1), (QStringList{u"2"_s, u"月亮代表我的心"_s, u"clWhite"_s, u"clBlue"_s, u"黑体"_s, u"25"_s,
                                           u"T"_s, u"F"_s, u"F"_s, u"/songs/月亮代表我的心.ksc"_s, u"16777215"_s,
                                           u"16711680"_s, u"jianti"_s, u"wu"_s}));
    EXPECT_EQ(karaoke.caption(0), u"1"_s);
    EXPECT_EQ(karaoke.cell(0, 1), u"甜蜜蜜"_s);

    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.row(0), (QStringList{u"1"_s, u"甜蜜蜜"_s, u"clWhite"_s, u"clBlue"_s, u"黑体"_s, u"25"_s, u"使用"_s,
                                        u"无"_s, u"无"_s, u"/songs/甜蜜蜜.ksc"_s, u"简体"_s}));
}

TEST_F(KaraokeRowsTest, TheListShowsEveryFlagAndTheScriptOfItsRow)
{
    import({u"/a.ksc"_s});
    karaoke.setCell(0, 6, u"F"_s);
    karaoke.setCell(0, 7, u"T"_s);
    karaoke.setCell(0, 8, u"T"_s);
    karaoke.setCell(0, 12, u"fanti"_s);
    rebuildKaraokeList(karaoke, list);
    EXPECT_EQ(list.row(0).mid(6), (QStringList{u"无"_s, u"使用"_s, u"使用"_s, u"/a.ksc"_s, u"繁体"_s}));
}

TEST_F(KaraokeRowsTest, DeletingSelectedRowsRenumbersTableAndListAlike)
{
    import({u"/a.ksc"_s, u"/b.ksc"_s, u"/c.ksc"_s, u"/d.ksc"_s, u"/e.ksc"_s});

    EXPECT_EQ(karaokeDeleteRefusal(karaoke, {3, 0, 1}), std::nullopt);
    deleteKaraokeRows(music, karaoke, list, {3, 0, 1});

    EXPECT_EQ(names(karaoke), (QStringList{u"1 c"_s, u"2 e"_s}));
    EXPECT_EQ(names(list), (QStringList{u"1 c"_s, u"2 e"_s}));
    EXPECT_EQ(list.cell(1, 9), u"/e.ksc"_s) << "the list's rows moved with the table's";
}

TEST_F(KaraokeRowsTest, DeletingSaysWhatIsMissing)
{
    EXPECT_EQ(karaokeDeleteRefusal(karaoke, {}), u"没有导入卡拉OK歌词文件！"_s);
    EXPECT_EQ(karaokeDeleteRefusal(karaoke, {0}), u"没有导入卡拉OK歌词文件！"_s);
    EXPECT_EQ(karaokeDeleteAllRefusal(karaoke), u"没有导入卡拉OK歌词文件！"_s);

    import({u"/a.ksc"_s});
    EXPECT_EQ(karaokeDeleteRefusal(karaoke, {}), u"没有选中卡拉OK歌词文件！"_s);
    EXPECT_EQ(karaokeDeleteRefusal(karaoke, {4}), u"没有选中卡拉OK歌词文件！"_s) << "a row that is not there";
    EXPECT_EQ(karaokeDeleteAllRefusal(karaoke), std::nullopt);
}

TEST_F(KaraokeRowsTest, MatchViewPairsRowIWithSongIWhicheverSideIsLonger)
{
    const auto sep = u"<--->"_s;

    // No songs and no scripts: nothing to show.
    EXPECT_TRUE(karaokeMatchRows(music, karaoke).isEmpty());

    addSong(u"歌一"_s);
    addSong(u"歌二"_s);
    addSong(u"歌三"_s);
    import({u"/词一.ksc"_s, u"/词二.ksc"_s});
    EXPECT_EQ(karaokeMatchRows(music, karaoke),
              (QList<QStringList>{{u"1"_s, u"歌一"_s, sep, u"词一"_s},
                                  {u"2"_s, u"歌二"_s, sep, u"词二"_s},
                                  {u"3"_s, u"歌三"_s, sep, QString()}}));

    import({u"/词三.ksc"_s, u"/词四.ksc"_s});
    EXPECT_EQ(karaokeMatchRows(music, karaoke),
              (QList<QStringList>{{u"1"_s, u"歌一"_s, sep, u"词一"_s},
                                  {u"2"_s, u"歌二"_s, sep, u"词二"_s},
                                  {u"3"_s, u"歌三"_s, sep, u"词三"_s},
                                  {u"4"_s, QString(), sep, u"词四"_s}}));
}

// Deleting scripts in the karaoke window: the scripts after them move up the table, and each
// still plays over its own song (查看匹配 tells); the songs of deleted scripts have none.
TEST_F(KaraokeRowsTest, DeletingScriptsLeavesTheOthersWithTheirSongs)
{
    const auto sep = u"<--->"_s;
    for (const QString &song : {u"歌一"_s, u"歌二"_s, u"歌三"_s})
        addSong(song);
    import({u"/词一.ksc"_s, u"/词二.ksc"_s, u"/词三.ksc"_s, u"/词四.ksc"_s});

    deleteKaraokeRows(music, karaoke, list, {0});
    EXPECT_EQ(karaokeMatchRows(music, karaoke),
              (QList<QStringList>{{u"1"_s, u"歌一"_s, sep, QString()},
                                  {u"2"_s, u"歌二"_s, sep, u"词二"_s},
                                  {u"3"_s, u"歌三"_s, sep, u"词三"_s},
                                  {u"4"_s, QString(), sep, u"词四"_s}}));

    deleteAllKaraokeRows(music, karaoke, list);
    import({u"/词六.ksc"_s});
    EXPECT_EQ(karaokeMatchRows(music, karaoke),
              (QList<QStringList>{{u"1"_s, u"歌一"_s, sep, u"词六"_s},
                                  {u"2"_s, u"歌二"_s, sep, QString()},
                                  {u"3"_s, u"歌三"_s, sep, QString()}}))
        << "after 全删歌词 the songs take scripts again";
}

TEST(KaraokeWorkTables, PreviewTablesHoldTheScriptsLinesAndTimes)
{
    Form46State state;
    const QStringList file = {
        u"karaoke.rows := 2;"_s,
        u"karaoke.add('00:19.171', '00:22.525', '我们[Hi]', '350,430,800');"_s,
        u""_s,
        u"karaoke.add('00:23.000', '00:24.900', '你好', '20,60,100');"_s,
    };
    const KscScript script = parseKscLines(file, u"歌.ksc"_s);
    fillPreviewTables(state, script);

    EXPECT_EQ(state.suiListView_KSC_1.rowCount(), 4);
    EXPECT_EQ(state.suiListView_KSC_1.row(1), (QStringList{u"2"_s, file[1]}));

    ASSERT_EQ(state.suiListView_KSC_2.rowCount(), 2);
    EXPECT_EQ(state.suiListView_KSC_2.row(0),
              (QStringList{u"00:19.171"_s, u"00:22.525"_s, u"我们[Hi]"_s, u"350,430,800"_s, u"00:18"_s, u"00:23"_s,
                           u"00:19"_s, u"A"_s, u"我们Hi"_s, u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(state.suiListView_KSC_2.row(1).mid(4, 5),
              (QStringList{u"00:22"_s, u"00:25"_s, u"00:23"_s, u"B"_s, u"你好"_s}));
    EXPECT_EQ(state.suiListView_chuxianshijian.row(1), QStringList{u"00:22"_s});
    EXPECT_EQ(state.suiListView_yinqushijian.row(0), QStringList{u"00:23"_s});
}

TEST(KaraokeWorkTables, AShorterScriptLeavesNothingOfTheOneBefore)
{
    Form46State state;
    fillPreviewTables(state,
                      parseKscLines({u"karaoke.add('00:01.000', '00:02.000', '一二三', '100,100,100');"_s,
                                     u"karaoke.add('00:03.000', '00:04.000', '四五', '100,100');"_s},
                                    u"a.ksc"_s));
    fillPreviewTables(state, parseKscLines({u"karaoke.add('00:05.000', '00:06.000', '六', '200');"_s}, u"b.ksc"_s));

    EXPECT_EQ(state.suiListView_KSC_2.rowCount(), 1);
    EXPECT_EQ(state.suiListView_chuxianshijian.rowCount(), 1);
    EXPECT_EQ(state.suiListView_KSC_1.rowCount(), 1);
}

TEST(KaraokeStyleStore, OkWritesTheEditsTheTableRowAndTheListRow)
{
    StringTable karaoke(u"suiListView_ksc"_s, captions::karaoke());
    StringTable list(u"suiListView_ksc"_s, captions::karaokeList());
    appendKaraokeRow(karaoke, u"/a.ksc"_s);
    appendKaraokeRow(karaoke, u"/b.ksc"_s);
    rebuildKaraokeList(karaoke, list);
    Form46State edits;

    KaraokeStyle style;
    style.colourName = u"clYellow"_s;
    style.colourNumber = 65535;
    style.wipeColourName = u"clRed"_s;
    style.wipeColourNumber = 255;
    style.font = u"宋体"_s;
    style.size = 40;
    style.bold = false;
    style.italic = true;
    style.underline = true;
    style.traditional = true;
    storeKaraokeStyle(style, 1, karaoke, list, edits);

    EXPECT_EQ(karaoke.row(1), (QStringList{u"2"_s, u"b"_s, u"clYellow"_s, u"clRed"_s, u"宋体"_s, u"40"_s, u"F"_s,
                                           u"T"_s, u"T"_s, u"/b.ksc"_s, u"65535"_s, u"255"_s, u"fanti"_s, u"wu"_s}));
    EXPECT_EQ(list.row(1), (QStringList{u"2"_s, u"b"_s, u"clYellow"_s, u"clRed"_s, u"宋体"_s, u"40"_s, u"无"_s,
                                        u"使用"_s, u"使用"_s, u"/b.ksc"_s, u"繁体"_s}));
    EXPECT_EQ(karaoke.row(0).mid(2, 4), (QStringList{u"clWhite"_s, u"clBlue"_s, u"黑体"_s, u"25"_s}))
        << "the other row keeps its style";

    const std::pair<const HiddenValue &, QString> expected[] = {
        {edits.Edit_geciyanse, u"clYellow"_s},     {edits.Edit_geciyanse_shuzi, u"65535"_s},
        {edits.Edit_xuanranyanse, u"clRed"_s},     {edits.Edit_xuanranyanse_shuzi, u"255"_s},
        {edits.Edit_geciziti, u"宋体"_s},          {edits.Edit_gecidaxiao, u"40"_s},
        {edits.Edit_cuti, u"F"_s},                 {edits.Edit_xieti, u"T"_s},
        {edits.Edit_xiahuaxian, u"T"_s},           {edits.Edit_jianti_or_cuti, u"fanti"_s},
    };
    for (const auto &[edit, text] : expected)
        EXPECT_EQ(edit.text(), text) << edit.name().toStdString();

    EXPECT_EQ(karaokeStyleOfRow(karaoke, 1), style);
    EXPECT_EQ(karaokeStyleOfEdits(edits), style);
}

TEST(KaraokeStyleStore, ImportedAndDefaultStylesDifferOnlyInBold)
{
    StringTable karaoke(u"suiListView_ksc"_s, captions::karaoke());
    appendKaraokeRow(karaoke, u"/a.ksc"_s);
    const KaraokeStyle imported = karaokeStyleOfRow(karaoke, 0);
    EXPECT_TRUE(imported.bold);
    KaraokeStyle reset = defaultKaraokeStyle();
    EXPECT_FALSE(reset.bold);
    reset.bold = true;
    EXPECT_EQ(reset, imported);
}

TEST(KaraokeClock, TimeBoxesShowHoursMinutesAndSeconds)
{
    const std::pair<qint64, QString> cases[] = {
        {0, u"00:00:00"_s}, {999, u"00:00:00"_s}, {61'500, u"00:01:01"_s}, {3'723'004, u"01:02:03"_s}, {-5, u"00:00:00"_s},
    };
    for (const auto &[ms, text] : cases)
        EXPECT_EQ(karaokeTimeText(ms), text) << ms;
}
