/*
 * Tests the window layout math. windowGeometry places the start, full screen and restored layouts
 * within a given screen rectangle. A title double-click switches layouts, and each layout has a
 * token. frameGeometry derives every column, panel and title label from the window size and two
 * further integers. These are 36 and 6 in every call, matching the close label's height and the
 * bottom strip the checks keep clear of.
 */
#include "app/panels/window_layout.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// Screens larger than 1920 × 1080 stay at 1280 × 720. Each window is centred, with odd remainders
// rounded down: on 1024 × 768 the height 561 leaves 207, so the top is 103.
TEST(WindowLayout, StartLayoutIsSizedFromTheScreenAndCentred)
{
    const struct
    {
        QSize screen;
        QRect window;
    } cases[] = {
        {{1366, 768}, {86, 45, 1194, 678}},
        {{1024, 768}, {11, 103, 1002, 561}},
        {{1920, 1080}, {320, 180, 1280, 720}},
        {{2560, 1440}, {640, 360, 1280, 720}},
        {{1920, 1200}, {320, 240, 1280, 720}},
        {{1600, 900}, {101, 52, 1398, 795}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(windowGeometry(WindowLayout::Start, QRect(QPoint(0, 0), c.screen)), c.window)
            << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(WindowLayout, EveryLayoutStaysOnItsOwnScreen)
{
    const QRect second(1366, 0, 1366, 768);
    // The second screen starts at x = 1366, and every layout is offset by that origin. The
    // restored layout is inset 50 pixels on each side: 1366 − 100 = 1266 wide and 768 − 100 = 668
    // high.
    EXPECT_EQ(windowGeometry(WindowLayout::Start, second), QRect(1366 + 86, 45, 1194, 678));
    EXPECT_EQ(windowGeometry(WindowLayout::FullScreen, second), second);
    EXPECT_EQ(windowGeometry(WindowLayout::Restored, second), QRect(1366 + 50, 50, 1266, 668));
    // A wide, low screen: the start height from the width would not fit.
    EXPECT_EQ(windowGeometry(WindowLayout::Start, QRect(0, 0, 1366, 600)), QRect(86, 0, 1194, 600));
}

TEST(WindowLayout, TitleDoubleClickTogglesBetweenStartAndFullScreen)
{
    // Restored goes to Start rather than FullScreen on a title double-click.
    EXPECT_EQ(layoutAfterTitleDoubleClick(WindowLayout::Start), WindowLayout::FullScreen);
    EXPECT_EQ(layoutAfterTitleDoubleClick(WindowLayout::FullScreen), WindowLayout::Start);
    EXPECT_EQ(layoutAfterTitleDoubleClick(WindowLayout::Restored), WindowLayout::Start);
    EXPECT_EQ(layoutToken(WindowLayout::Start), u"kaishibuju"_s);
    EXPECT_EQ(layoutToken(WindowLayout::FullScreen), u"quanpingbuju"_s);
    EXPECT_EQ(layoutToken(WindowLayout::Restored), u"heshibuju"_s);
}

TEST(FrameGeometry, ColumnsAndMediaFrameFollowTheWindowSize)
{
    // Thirteen command buttons are 23 high on a 24-pixel pitch from y = 60, so the last starts at
    // 348. The preview panel then starts 9 below it, at 380, and is 186 high. The media frame is
    // what remains between the 175-pixel left column and the 185-pixel right column, less 4: 830
    // wide.
    const FrameGeometry g = frameGeometry(QSize(1194, 678), 36, 6);
    EXPECT_EQ(g.commands.front(), QRect(3, 60, 170, 23));
    EXPECT_EQ(g.commands.back(), QRect(3, 60 + 12 * 24, 170, 23)) << "thirteen commands, MP4 last";
    EXPECT_EQ(g.previewPanel.top(), 60 + 12 * 24 + 23 + 9);
    EXPECT_EQ(g.previewPanel.height(), 186);
    EXPECT_EQ(g.mediaFrame, QRect(175, 60, 1194 - 175 - 185 - 4, 578));
    // The right column sits 2 pixels right of the media frame, and its panels stack downward with
    // 2-pixel gaps.
    EXPECT_EQ(g.photoCounts.left(), g.mediaFrame.right() + 1 + 2);
    EXPECT_EQ(g.photoCounts.width(), 185);
    EXPECT_EQ(g.photoCounts.height(), 103);
    EXPECT_EQ(g.musicCounts.top(), g.photoCounts.bottom() + 1 + 2);
    EXPECT_EQ(g.lyricCounts.height(), 177);
    EXPECT_EQ(g.otherSettings.top(), g.lyricCounts.bottom() + 1 + 2);
    EXPECT_EQ(g.otherSettings.height(), 150);
    EXPECT_LE(g.otherSettings.bottom(), 678 - 6) << "the column stays above the bottom strip";
    // The close label is 32 × 36 and ends 13 pixels in from the right edge. The full screen,
    // restore and start layout labels abut one another to its left.
    EXPECT_EQ(g.closeLabel, QRect(1194 - 45, 0, 32, 36));
    EXPECT_EQ(g.fullScreenLabel.right() + 1, g.closeLabel.left());
    EXPECT_EQ(g.restoreLabel.right() + 1, g.fullScreenLabel.left());
    EXPECT_EQ(g.startLayoutLabel.right() + 1, g.restoreLabel.left());
    EXPECT_EQ(g.areaLabels[0].left(), 175);
    EXPECT_GT(g.areaLabels[0].top(), g.mediaFrame.bottom());
    EXPECT_LE(g.areaLabels[0].bottom(), 678 - 6);
}

TEST(FrameGeometry, ThePreviewBoxStaysAboveTheBottomStripOfTheSmallestStartWindow)
{
    // The start window of a 1024 x 768 screen.
    const FrameGeometry g = frameGeometry(QSize(1002, 561), 36, 6);
    // At 1002 × 561, the preview box still ends at least one pixel above the 6-pixel bottom strip
    // and stays taller than 150.
    EXPECT_LE(g.previewPanel.bottom(), 561 - 6 - 1);
    EXPECT_GT(g.previewPanel.height(), 150);
    EXPECT_GT(g.previewPanel.top(), g.commands.back().bottom());
}

TEST(FrameGeometry, TheHelpTickerTakesTheRestOfTheRightColumnOrMovesLeftOnShortWindows)
{
    // On a 768-high window, the help ticker fills the right column under the other settings, down
    // to 2 pixels above the bottom strip.
    const FrameGeometry tall = frameGeometry(QSize(1366, 768), 36, 6);
    EXPECT_EQ(tall.help.left(), tall.otherSettings.left());
    EXPECT_EQ(tall.help.top(), tall.otherSettings.bottom() + 1 + 2);
    EXPECT_EQ(tall.help.bottom(), 768 - 6 - 2 - 1);

    // On the shorter start window it moves to the left column, under the preview box.
    const FrameGeometry start = frameGeometry(QSize(1194, 678), 36, 6);
    EXPECT_EQ(start.help.left(), 3) << "under the preview box";
    EXPECT_GT(start.help.top(), start.previewPanel.bottom());
    EXPECT_LE(start.help.bottom(), 678 - 6);

    const FrameGeometry tiny = frameGeometry(QSize(698, 395), 36, 6);
    // When the window is too small for either place, the help rectangle is empty.
    EXPECT_TRUE(tiny.help.isEmpty());
}

} // namespace
} // namespace velumo
