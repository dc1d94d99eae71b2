// The album clock and the clock texts every window, list and file shares.
#include "core/base/album_clock.h"
#include "core/base/clock_text.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

TEST(FrameTime, CountsWholeSecondsAtTwentyFiveFramesAndDropsHours)
{
    const std::pair<int, QString> cases[] = {
        {0, u"00:00"_s},     {24, u"00:00"_s},    {25, u"00:01"_s},    {1499, u"00:59"_s}, {1500, u"01:00"_s},
        {90000, u"00:00"_s}, {91500, u"01:00"_s}, {-30, u"00:00"_s},   {89999, u"59:59"_s},
    };
    for (const auto &[frames, text] : cases)
        EXPECT_EQ(frameTimeText(frames), text) << frames;
}

TEST(SongClock, WhatIsTimedComesOnTheFrameNearestToItsTime)
{
    // Frame n is on screen from n × 40 ms: a moment belongs to the frame whose start is nearest.
    const struct
    {
        qint64 ms;
        qint64 frame;
    } cases[] = {{0, 0}, {19, 0}, {20, 0}, {21, 1}, {4990, 125}, {5000, 125}, {5010, 125}, {5020, 125}, {5030, 126},
                 {-500, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(firstFrameShowing(c.ms), c.frame) << c.ms << " ms";
        // The frame found shows the moment, the one before does not yet.
        if (c.ms > 20) {
            EXPECT_GE(songMsAt(c.frame, 0.0), c.ms);
            EXPECT_LT(songMsAt(c.frame - 1, 0.0), c.ms);
        }
    }
    // A song that starts between frames: its own clock runs from its start.
    EXPECT_EQ(songMsAt(125, 1.5), 3520);
    EXPECT_EQ(songFrameAt(songMsAt(125, 1.5)), 88);
    EXPECT_LT(songMsAt(10, 1.5), 0) << "before the song";
    EXPECT_EQ(songFrameAt(-300), 0);
}

TEST(ClockText, TwoDigitsEachWithHoursWhereTheClockShowsThem)
{
    const struct
    {
        qint64 seconds;
        QString minutesSeconds;
        QString hoursMinutesSeconds;
    } cases[] = {
        {0, u"00:00"_s, u"00:00:00"_s},       {7, u"00:07"_s, u"00:00:07"_s},
        {65, u"01:05"_s, u"00:01:05"_s},      {187, u"03:07"_s, u"00:03:07"_s},
        {3599, u"59:59"_s, u"00:59:59"_s},    {3600, u"00:00"_s, u"01:00:00"_s},
        {3725, u"02:05"_s, u"01:02:05"_s},
        {-5, u"00:00"_s, u"00:00:00"_s},      {360000, u"00:00"_s, u"100:00:00"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(minutesSecondsText(c.seconds), c.minutesSeconds) << c.seconds;
        EXPECT_EQ(hoursMinutesSecondsText(c.seconds), c.hoursMinutesSeconds) << c.seconds;
    }
    EXPECT_EQ(clockText(75, 3), u"75:03"_s) << "minutes as given";
}

TEST(ClockText, ReadsMinutesAndSecondsFromAsciiDigitsOnly)
{
    const struct
    {
        QString text;
        std::optional<int> leading;
        std::optional<int> exact;
    } cases[] = {
        {u"01:02"_s, 62, 62},
        {u"00:19.171"_s, 19, std::nullopt}, // a karaoke time: only its whole seconds
        {u"10:75"_s, 675, std::nullopt},    // seconds of 60 or more are no clock
        {u"01.02"_s, 62, std::nullopt},     // the separator is read only where the text is exact
        {u"1:02"_s, std::nullopt, std::nullopt},
        {u"０1:02"_s, std::nullopt, std::nullopt}, // a full-width digit
        {u"ab:cd"_s, std::nullopt, std::nullopt},
        {QString(), std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(leadingClockSeconds(c.text), c.leading) << c.text.toStdString();
        EXPECT_EQ(exactClockSeconds(c.text), c.exact) << c.text.toStdString();
    }
    EXPECT_TRUE(isAsciiDigits(u"0123456789"));
    EXPECT_FALSE(isAsciiDigits(u""));
    EXPECT_FALSE(isAsciiDigits(u"12 3"));
    EXPECT_FALSE(isAsciiDigits(u"١٢"));
}
