// The LRC lyric style without windows: what a row holds, what "确定" writes back, where a line
// is placed, and the size the album draws it at.
#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "media/lyric_style.h"
#include "media/media_lists.h"
#include "render/lyric_line.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

class LyricStyleTest : public ::testing::Test
{
protected:
    // A lyric as the import leaves it, bound to a song, with its list row.
    void addLyric(const QString &name)
    {
        const int row = form1.ListView_daoru_LRC.rowCount();
        form1.ListView_daoru_LRC.appendRow(QStringList{QString::number(row + 1), name, u".lrc"_s,
                                                       u"/l/"_s + name + u".lrc"_s, u"key"_s + name, u"歌"_s + name}
                                           + lyricStyleCells(LyricStyle{}));
        form1.suiListView_geci_liebiao.appendRow(lyricListRow(form1, row));
    }

    Form1State form1;
};

} // namespace

TEST_F(LyricStyleTest, TheDefaultStyleIsTheOneTheImportWrites)
{
    EXPECT_EQ(lyricStyleCells(LyricStyle{}),
              (QStringList{u"clWhite"_s, u"16777215"_s, u"10"_s, u"黑体"_s, u"cuti"_s, u"wu"_s, u"wu"_s,
                           u"juzhong"_s, u"xiamian"_s}));
}

TEST_F(LyricStyleTest, ARowReadsBackAsItsStyle)
{
    addLyric(u"甲"_s);
    StringTable &lyrics = form1.ListView_daoru_LRC;
    EXPECT_EQ(readLyricStyle(lyrics, 0), LyricStyle{});

    const QStringList cells{u"clRed"_s, u"255"_s, u"33"_s, u"宋体"_s, u"wu"_s, u"xieti"_s, u"xiahuaxian"_s,
                            u"youbian"_s, u"shangmian"_s};
    for (int i = 0; i < cells.size(); ++i)
        lyrics.setCell(0, lyric_col::Colour + i, cells.at(i));
    const LyricStyle style = readLyricStyle(lyrics, 0);
    EXPECT_EQ(style.colourName, u"clRed"_s);
    EXPECT_EQ(style.colourNumber, 255);
    EXPECT_EQ(style.size, 33);
    EXPECT_EQ(style.font, u"宋体"_s);
    EXPECT_FALSE(style.bold);
    EXPECT_TRUE(style.italic);
    EXPECT_TRUE(style.underline);
    EXPECT_EQ(style.horizontal, LyricHorizontal::Right);
    EXPECT_EQ(style.vertical, LyricVertical::Top);
    EXPECT_EQ(lyricStyleCells(style), cells) << "reading and writing are each other's inverse";
}

TEST_F(LyricStyleTest, StoringWritesColumnsSixToFourteenOfTheRowAndRefreshesItsListRow)
{
    addLyric(u"甲"_s);
    addLyric(u"乙"_s);
    addLyric(u"丙"_s);
    const QStringList otherTableRow = form1.ListView_daoru_LRC.row(0);
    const QStringList otherListRow = form1.suiListView_geci_liebiao.row(2);

    LyricStyle style;
    style.colourName = u"clBlue"_s;
    style.colourNumber = 16711680;
    style.size = 24;
    style.font = u"宋体"_s;
    style.bold = false;
    style.italic = true;
    style.underline = true;
    style.horizontal = LyricHorizontal::Left;
    style.vertical = LyricVertical::Middle;
    storeLyricStyle(form1, 1, style);

    const StringTable &lyrics = form1.ListView_daoru_LRC;
    EXPECT_EQ(lyrics.row(1),
              (QStringList{u"2"_s, u"乙"_s, u".lrc"_s, u"/l/乙.lrc"_s, u"key乙"_s, u"歌乙"_s, u"clBlue"_s,
                           u"16711680"_s, u"24"_s, u"宋体"_s, u"wu"_s, u"xieti"_s, u"xiahuaxian"_s, u"zuobian"_s,
                           u"zhongjian"_s}));
    EXPECT_EQ(lyrics.cellNumber(1, lyric_col::ColourNumber), 16711680) << "the renderer reads the number";
    EXPECT_EQ(form1.suiListView_geci_liebiao.row(1),
              (QStringList{u"2"_s, u"乙"_s, u".lrc"_s, u"/l/乙.lrc"_s, u"歌乙"_s, u"clBlue"_s, u"24"_s, u"宋体"_s,
                           u"[斜体][下划线]"_s, u"歌词左边"_s, u"歌词在中间"_s}));
    EXPECT_EQ(lyrics.row(0), otherTableRow);
    EXPECT_EQ(form1.suiListView_geci_liebiao.row(2), otherListRow);

    style = LyricStyle{};
    style.underline = true;
    style.horizontal = LyricHorizontal::Right;
    style.vertical = LyricVertical::Top;
    storeLyricStyle(form1, 1, style);
    EXPECT_EQ(form1.suiListView_geci_liebiao.row(1).mid(5),
              (QStringList{u"clWhite"_s, u"10"_s, u"黑体"_s, u"[粗体][下划线]"_s, u"歌词右边"_s, u"歌词在上面"_s}));
}

TEST_F(LyricStyleTest, StoringLeavesTheListAloneWhenItHasNoSuchRow)
{
    addLyric(u"甲"_s);
    form1.suiListView_geci_liebiao.clear();
    LyricStyle style;
    style.size = 30;
    storeLyricStyle(form1, 0, style);
    EXPECT_EQ(form1.ListView_daoru_LRC.cell(0, lyric_col::Size), u"30"_s);
    EXPECT_EQ(form1.suiListView_geci_liebiao.rowCount(), 0);
}

TEST(LyricPlacement, KeepsTenPixelsFromTheEdgeOrCentresOnTheSamplePanel)
{
    const QSize panel(kLyricSampleWidth, kLyricSampleHeight);
    const QSize label(101, 21);
    EXPECT_EQ(lyricLeft(LyricHorizontal::Left, panel.width(), label.width()), 10);
    EXPECT_EQ(lyricLeft(LyricHorizontal::Centre, panel.width(), label.width()), 206);
    EXPECT_EQ(lyricLeft(LyricHorizontal::Right, panel.width(), label.width()), 402);
    EXPECT_EQ(lyricTop(LyricVertical::Top, panel.height(), label.height()), 10);
    EXPECT_EQ(lyricTop(LyricVertical::Middle, panel.height(), label.height()), 134);
    EXPECT_EQ(lyricTop(LyricVertical::Bottom, panel.height(), label.height()), 258);
    EXPECT_EQ(lyricPosition(LyricHorizontal::Right, LyricVertical::Middle, panel, label), QPoint(402, 134));
}

TEST(LyricPlacement, ALabelWiderThanThePanelGetsTheNegativePositionTheRuleGives)
{
    const QSize panel(kLyricSampleWidth, kLyricSampleHeight);
    const QSize label(600, 300);
    EXPECT_EQ(lyricLeft(LyricHorizontal::Right, panel.width(), label.width()), -97);
    EXPECT_EQ(lyricLeft(LyricHorizontal::Centre, panel.width(), label.width()), -43) << "division truncates";
    EXPECT_EQ(lyricLeft(LyricHorizontal::Left, panel.width(), label.width()), 10);
    EXPECT_EQ(lyricTop(LyricVertical::Bottom, panel.height(), label.height()), -21);
    EXPECT_EQ(lyricTop(LyricVertical::Middle, panel.height(), label.height()), -5);
}

TEST(LyricPlacement, TokensNameThePlacements)
{
    for (LyricHorizontal h : {LyricHorizontal::Left, LyricHorizontal::Centre, LyricHorizontal::Right})
        EXPECT_EQ(lyricHorizontalFromToken(lyricHorizontalToken(h)), h);
    for (LyricVertical v : {LyricVertical::Top, LyricVertical::Middle, LyricVertical::Bottom})
        EXPECT_EQ(lyricVerticalFromToken(lyricVerticalToken(v)), v);
    EXPECT_EQ(lyricHorizontalToken(LyricHorizontal::Left), u"zuobian"_s);
    EXPECT_EQ(lyricVerticalToken(LyricVertical::Middle), u"zhongjian"_s);
    EXPECT_EQ(lyricHorizontalFromToken(u"shangmian"_s), std::nullopt);
    EXPECT_EQ(lyricVerticalFromToken(u"wu"_s), std::nullopt);
}

TEST_F(LyricStyleTest, SizeFortyIsDrawnAt149PointsInTheAlbum)
{
    addLyric(u"甲"_s);
    LyricStyle style;
    style.size = 40;
    storeLyricStyle(form1, 0, style);

    EXPECT_EQ(lyricPointsOnPanel(40, 1920), 149); // 40 × 1920 ÷ 513
    EXPECT_EQ(lyricPointsOnPanel(10, 1920), 37);
    LyricLine line;
    line.setText(u"月亮代表我的心"_s);
    line.style(form1.ListView_daoru_LRC, 0, QSize(1920, 1080));
    // The renderer sizes its font in pixels: 149 points at 96 dots per inch, rounded.
    EXPECT_EQ(line.font().pixelSize(), 199);
}

TEST_F(LyricStyleTest, TheRendererPlacesItsLineByTheSameRule)
{
    addLyric(u"甲"_s);
    LyricLine line;
    line.setText(u"月亮代表我的心月亮代表我的心月亮代表我的心"_s);
    const QSize frame(1280, 720);
    for (LyricHorizontal h : {LyricHorizontal::Left, LyricHorizontal::Centre, LyricHorizontal::Right}) {
        for (LyricVertical v : {LyricVertical::Top, LyricVertical::Middle, LyricVertical::Bottom}) {
            LyricStyle style;
            style.size = 40;
            style.horizontal = h;
            style.vertical = v;
            storeLyricStyle(form1, 0, style);
            line.style(form1.ListView_daoru_LRC, 0, frame);
            EXPECT_EQ(line.position(), lyricPosition(h, v, frame, line.size()));
        }
    }
    ASSERT_GT(line.size().width(), frame.width());
    EXPECT_LT(line.position().x(), 0) << "a line wider than the frame, at the right, starts left of it";
    EXPECT_EQ(line.position().x(), frame.width() - line.size().width() - 10);

    // A token that is none of the six keeps that coordinate as it was.
    const QPoint before = line.position();
    form1.ListView_daoru_LRC.setCell(0, lyric_col::Horizontal, u"wu"_s);
    form1.ListView_daoru_LRC.setCell(0, lyric_col::Vertical, u"wu"_s);
    line.style(form1.ListView_daoru_LRC, 0, QSize(1920, 1080));
    EXPECT_EQ(line.position(), before);
}
