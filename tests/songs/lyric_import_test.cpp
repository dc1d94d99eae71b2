// Lyric import and deletion: default styles, the list texts, refusals, position pairing and
// the cards following their rows.
#include "media/lyric_import.h"

#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "core/workspace/program_folder.h"
#include "media/lrc_tables.h"
#include "media/lyric_delete.h"
#include "media/name_card.h"
#include "tests/support/temp_tree.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

// Each test gets a fresh temporary tree, a ProgramFolder rooted in it and an empty Form1State, so
// card files and tables start empty.
class LyricImportTest : public ::testing::Test
{
protected:
    // Writes a lyric under lyrics/ and returns its absolute path; the default content is one
    // time-tagged line.
    QString lyric(const QString &name, const QByteArray &content = "[00:01.00]la\n")
    {
        tree.writeFile(u"lyrics/"_s + name, content);
        return tree.abs(u"lyrics/"_s + name);
    }

    // Adds a song row straight to the music table and the displayed music list, bypassing song
    // import; its binding columns hold wu and its list status 未绑定歌词, so lyric import treats it as
    // free.
    void addSong(const QString &name)
    {
        StringTable &music = form1.ListView_daoru_yinyue;
        music.appendRow({QString::number(music.rowCount() + 1), name, u".mp3"_s, u"/m.mp3"_s, u"00:00:10"_s,
                         u"250"_s, u"wu"_s, u"wu"_s, u"wu"_s});
        form1.suiListView_yinyue_liebiao.appendRow(
            {music.caption(music.rowCount() - 1), name, u".mp3"_s, u"00:00:10"_s, u"/m.mp3"_s, u"未绑定歌词"_s});
    }

    bool cardShows(int n, const QString &name) const
    {
        // A card file that does not exist loads as a null image and fails; otherwise it is
        // converted to RGB32 before a pixel comparison with a freshly drawn card.
        const QImage onDisk(nameCardPath(program, NameCardKind::Lyric, n, u".bmp"_s));
        return !onDisk.isNull()
               && onDisk.convertToFormat(QImage::Format_RGB32) == drawNameCard(NameCardKind::Lyric, name);
    }

    const StringTable &lyrics() const { return form1.ListView_daoru_LRC; }

    TempTree tree;
    ProgramFolder program{tree.path()};
    Form1State form1;
};

} // namespace

TEST_F(LyricImportTest, ARowCarriesTheDefaultStylesAndTheListShowsThem)
{
    const QString path = lyric(u"月亮代表我的心.lrc"_s);
    tree.writeFile(u"smxcwjj/tp_0/tp_slt_1_0.png"_s);

    const ImportOutcome outcome = importLyrics(form1, program, {path});
    // The placeholder png written under tp_0 must be gone after deleteLyricImportLeftovers.
    deleteLyricImportLeftovers(program);

    EXPECT_EQ(outcome.added, 1);
    // The row holds caption, name without suffix, suffix, path, two wu columns and then the
    // default style values; the displayed list shows the same styles as words, such as [粗体] and
    // 歌词居中.
    EXPECT_EQ(lyrics().row(0), (QStringList{u"1"_s, u"月亮代表我的心"_s, u".lrc"_s, path, u"wu"_s, u"wu"_s,
                                            u"clWhite"_s, u"16777215"_s, u"10"_s, u"黑体"_s, u"cuti"_s, u"wu"_s,
                                            u"wu"_s, u"juzhong"_s, u"xiamian"_s}));
    EXPECT_EQ(form1.suiListView_geci_liebiao.row(0),
              (QStringList{u"1"_s, u"月亮代表我的心"_s, u".lrc"_s, path, u"未绑定音乐"_s, u"clWhite"_s, u"10"_s,
                           u"黑体"_s, u"[粗体]"_s, u"歌词居中"_s, u"歌词在下面"_s}));
    EXPECT_TRUE(cardShows(1, u"月亮代表我的心"_s));
    EXPECT_FALSE(tree.exists(u"smxcwjj/tp_0/tp_slt_1_0.png"_s));
}

TEST_F(LyricImportTest, BinaryAndOversizedFilesAreSkippedByName)
{
    // The PNG-header file is refused as binary and the 300 KiB file as oversized; the two good
    // files still import, and the second kept lyric gets card 2, so cards follow kept rows rather
    // than input positions.
    const QStringList files{lyric(u"好.lrc"_s), lyric(u"图.lrc"_s, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)),
                            lyric(u"大.lrc"_s, QByteArray(300 * 1024, 'a')), lyric(u"也好.lrc"_s)};
    const ImportOutcome outcome = importLyrics(form1, program, files);

    EXPECT_EQ(outcome.added, 2);
    const QString summary = refusalSummary(outcome.refusals);
    EXPECT_TRUE(summary.contains(u"图.lrc"_s));
    EXPECT_TRUE(summary.contains(u"大.lrc"_s));
    ASSERT_EQ(lyrics().rowCount(), 2);
    EXPECT_EQ(lyrics().cell(1, lyric_col::Name), u"也好"_s);
    EXPECT_TRUE(cardShows(2, u"也好"_s));
}

TEST_F(LyricImportTest, ThreeLyricsAndTwoFreeSongsBindTheFirstTwo)
{
    addSong(u"甲"_s);
    addSong(u"乙"_s);
    // Pairing goes by position: lyric 1 binds 甲, lyric 2 binds 乙, and lyric 3, with no free song
    // left, stays 未绑定音乐.
    importLyrics(form1, program, {lyric(u"一.lrc"_s), lyric(u"二.lrc"_s), lyric(u"三.lrc"_s)});

    EXPECT_EQ(lyrics().cell(0, lyric_col::SongName), u"甲"_s);
    EXPECT_EQ(lyrics().cell(1, lyric_col::SongKey), form1.ListView_daoru_yinyue.cell(1, music_col::LyricKey));
    EXPECT_EQ(form1.suiListView_geci_liebiao.cell(2, 4), u"未绑定音乐"_s);
    EXPECT_EQ(form1.suiListView_yinyue_liebiao.cell(0, 5), u"一"_s);
    EXPECT_EQ(form1.suiListView_yinyue_liebiao.cell(1, 5), u"二"_s);
}

TEST_F(LyricImportTest, DeletingALyricFreesItsSongsAndMovesTheCards)
{
    addSong(u"甲"_s);
    addSong(u"乙"_s);
    importLyrics(form1, program, {lyric(u"一.lrc"_s), lyric(u"二.lrc"_s), lyric(u"三.lrc"_s)});
    form1.Edit_xianshikuang_pailie_geci.setText(u"3"_s);

    // Deleting row 0 renumbers the rest, redraws cards 1 and 2 for 二 and 三, removes card 3, frees
    // 甲 and lowers the count edit from 3 to 2, while 乙 stays bound to 二.
    deleteLyric(form1, program, 0);

    ASSERT_EQ(lyrics().rowCount(), 2);
    EXPECT_EQ(lyrics().caption(1), u"2"_s);
    EXPECT_TRUE(cardShows(1, u"二"_s));
    EXPECT_TRUE(cardShows(2, u"三"_s));
    EXPECT_FALSE(QFileInfo::exists(nameCardPath(program, NameCardKind::Lyric, 3, u".bmp"_s)));
    EXPECT_EQ(form1.ListView_daoru_yinyue.cell(0, music_col::LyricKey), u"wu"_s);
    EXPECT_EQ(form1.suiListView_yinyue_liebiao.cell(0, 5), u"未绑定歌词"_s);
    EXPECT_EQ(form1.ListView_daoru_yinyue.cell(1, music_col::LyricName), u"二"_s);
    EXPECT_EQ(form1.Edit_xianshikuang_pailie_geci.text(), u"2"_s);
}

TEST_F(LyricImportTest, DeletingAllLyricsClearsTheLastParseAndTheCards)
{
    addSong(u"甲"_s);
    importLyrics(form1, program, {lyric(u"一.lrc"_s), lyric(u"二.lrc"_s)});
    // Parsing a lyric fills ListView_LRC_3 with the leading empty row and the la line, so its
    // clearing below is observable.
    parseLrcFile(form1, lyrics().cell(0, lyric_col::Path));
    ASSERT_EQ(form1.ListView_LRC_3.rowCount(), 2);

    deleteAllLyrics(form1, program);

    EXPECT_EQ(lyrics().rowCount(), 0);
    EXPECT_EQ(form1.ListView_LRC_3.rowCount(), 0);
    EXPECT_TRUE(tree.isEmptyFolder(u"smxcwjj/tp_wj/tp_slt_3"_s));
    EXPECT_EQ(form1.ListView_daoru_yinyue.cell(0, music_col::LyricName), u"wu"_s);
    EXPECT_EQ(form1.suiListView_yinyue_liebiao.cell(0, 5), u"未绑定歌词"_s);
}
