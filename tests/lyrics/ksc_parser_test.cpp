// Karaoke scripts as the karaoke window and the renderer read them: fields, times, sides,
// durations and units of every karaoke.add line, and the scripts that are refused.
#include "lyrics/ksc_parser.h"

#include "core/base/failure.h"
#include "tests/lyrics/ksc_lines.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

using velumo::test::addLine;

// The message a script is refused with; empty when it is accepted.
QString refusalOf(const QStringList &lines)
{
    try {
        parseKscLines(lines, u"歌.ksc"_s);
    } catch (const Failure &failure) {
        return failure.message();
    }
    return QString();
}

QStringList unitTexts(const KscLine &line)
{
    QStringList texts;
    for (const KscUnit &unit : line.units)
        texts << unit.text;
    return texts;
}

} // namespace

TEST(KscParser, SungLineHasItsFieldsTimesUnitsAndFrames)
{
    const KscScript script =
        parseKscLines({u"karaoke.add('00:19.171', '00:22.525', '我们[Hi]', '350,430,800');"_s}, u"歌.ksc"_s);
    ASSERT_EQ(script.lines.size(), 1);
    const KscLine &line = script.lines[0];
    EXPECT_EQ(line.fileLine, 1);
    EXPECT_EQ(line.start, u"00:19.171"_s);
    EXPECT_EQ(line.end, u"00:22.525"_s);
    EXPECT_EQ(line.text, u"我们[Hi]"_s);
    EXPECT_EQ(line.durations, u"350,430,800"_s);
    EXPECT_EQ(kscClockText(line.appearSecond), u"00:18"_s);
    EXPECT_EQ(kscClockText(line.hideSecond), u"00:23"_s);
    EXPECT_EQ(line.wipeStart, u"00:19"_s);
    EXPECT_EQ(line.side, KscSide::A);
    EXPECT_EQ(line.processed, u"我们Hi"_s);

    ASSERT_EQ(line.units.size(), 3);
    const struct
    {
        QString text;
        int ms;
        int frames;
    } expected[] = {{u"我"_s, 350, 9}, {u"们"_s, 430, 11}, {u"Hi"_s, 800, 20}};
    for (qsizetype k = 0; k < line.units.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(line.units[k].text, expected[k].text);
        EXPECT_EQ(line.units[k].ms, expected[k].ms);
        EXPECT_EQ(line.units[k].frames, expected[k].frames);
    }
    ASSERT_EQ(line.durationList.size(), 3);
    EXPECT_EQ(line.durationList[2].written, u"800"_s);
}

TEST(KscParser, OnlyKaraokeAddLinesCountAndTheyAlternateAB)
{
    const QStringList lines = {
        u"// 示例"_s,
        u"karaoke := CreateKaraokeObject;"_s,
        u"karaoke.rows := 2;"_s,
        addLine(u"00:05.000"_s, u"00:09.000"_s, u"一"_s, u"100"_s),
        QString(),
        u"karaoke.clear;"_s,
        u"  karaoke.add('00:06.000', '00:07.000', '缩进', '100');"_s, // not at the line's start
        u"Karaoke.add('00:06.000', '00:07.000', '大写', '100');"_s,
        u"// karaoke.add('00:06.000', '00:07.000', '注释', '100');"_s,
        addLine(u"00:10.000"_s, u"00:14.000"_s, u"二"_s, u"100"_s),
        u"karaoke.rows := 2;"_s,
        addLine(u"00:15.000"_s, u"00:19.000"_s, u"三"_s, u"100"_s),
    };
    const KscScript script = parseKscLines(lines, u"歌.ksc"_s);
    EXPECT_EQ(script.rawLines, lines);
    ASSERT_EQ(script.lines.size(), 3);
    const struct
    {
        QString text;
        int fileLine;
        KscSide side;
    } expected[] = {{u"一"_s, 4, KscSide::A}, {u"二"_s, 10, KscSide::B}, {u"三"_s, 12, KscSide::A}};
    for (qsizetype n = 0; n < script.lines.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(script.lines[n].text, expected[n].text);
        EXPECT_EQ(script.lines[n].fileLine, expected[n].fileLine);
        EXPECT_EQ(script.lines[n].side, expected[n].side);
    }
}

TEST(KscParser, TimesOfALine)
{
    const struct
    {
        QString start;
        QString end;
        QString appear;
        QString hide;
        QString wipe;
    } cases[] = {
        {u"00:19.171"_s, u"00:22.525"_s, u"00:18"_s, u"00:23"_s, u"00:19"_s},
        {u"01:00.000"_s, u"01:59.990"_s, u"00:59"_s, u"02:00"_s, u"01:00"_s},
        {u"00:19"_s, u"00:22"_s, u"00:18"_s, u"00:23"_s, u"00:19"_s}, // no fraction
        // Hours are dropped, as the clock drops them: 99:59 + 1 s is 100 minutes.
        {u"59:59.000"_s, u"99:59.999"_s, u"59:58"_s, u"40:00"_s, u"59:59"_s},
        // The first second: the appear time is a second before the song, shown by no clock.
        {u"00:00.500"_s, u"00:02.000"_s, u"-00:01"_s, u"00:03"_s, u"00:00"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        const KscScript script = parseKscLines({addLine(c.start, c.end, u"字"_s, u"100"_s)}, u"歌.ksc"_s);
        ASSERT_EQ(script.lines.size(), 1);
        EXPECT_EQ(kscClockText(script.lines[0].appearSecond), c.appear);
        EXPECT_EQ(kscClockText(script.lines[0].hideSecond), c.hide);
        EXPECT_EQ(script.lines[0].wipeStart, c.wipe);
    }
}

TEST(KscParser, BadTimeStopsTheParseNamingFileLineAndTime)
{
    const struct
    {
        QString start;
        QString end;
        QString field;
    } cases[] = {
        {u"0a:19.171"_s, u"00:22.525"_s, u"开始时间"_s},
        {u"00:1x.171"_s, u"00:22.525"_s, u"开始时间"_s},
        {u"0:19.171"_s, u"00:22.525"_s, u"开始时间"_s},
        {u"00:1"_s, u"00:22.525"_s, u"开始时间"_s},
        {u"０0:19.171"_s, u"00:22.525"_s, u"开始时间"_s}, // a full-width digit
        {u"00:19.171"_s, u"00:2"_s, u"结束时间"_s},
        {u"00:19.171"_s, u"xx:22.525"_s, u"结束时间"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start.toStdString() + " " + c.end.toStdString());
        const QString message = refusalOf({u"karaoke.rows := 2;"_s, addLine(u"00:01.000"_s, u"00:02.000"_s, u"好"_s, u"100"_s),
                                           addLine(c.start, c.end, u"好"_s, u"100"_s)});
        EXPECT_TRUE(message.contains(u"歌.ksc"_s)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"第3行"_s)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.field)) << message.toStdString();
    }
}

TEST(KscParser, MissingDurationsLeaveUnitsAtZeroAndExtraDurationsAreKept)
{
    const KscScript script = parseKscLines({addLine(u"00:01.000"_s, u"00:03.000"_s, u"你好吗"_s, u"100"_s),
                                            addLine(u"00:04.000"_s, u"00:06.000"_s, u"再见"_s, u"100,200,300"_s),
                                            addLine(u"00:07.000"_s, u"00:09.000"_s, u"无"_s, QString())},
                                           u"歌.ksc"_s);
    ASSERT_EQ(script.lines.size(), 3);

    const KscLine &fewer = script.lines[0];
    ASSERT_EQ(fewer.units.size(), 3);
    EXPECT_EQ(fewer.units[0].ms, 100);
    EXPECT_EQ(fewer.units[0].frames, 2); // 2.5 frames, to even
    for (qsizetype k : {1, 2}) {
        EXPECT_EQ(fewer.units[k].ms, 0);
        EXPECT_EQ(fewer.units[k].frames, 0);
    }
    EXPECT_EQ(fewer.durationList.size(), 1);

    const KscLine &more = script.lines[1];
    EXPECT_EQ(unitTexts(more), (QStringList{u"再"_s, u"见"_s}));
    ASSERT_EQ(more.durationList.size(), 3);
    EXPECT_EQ(more.durationList[2].written, u"300"_s);
    EXPECT_EQ(more.durationList[2].ms, 300);
    EXPECT_EQ(more.durationList[2].frames, 8); // 7.5 frames, to even

    EXPECT_TRUE(script.lines[2].durationList.isEmpty());
    ASSERT_EQ(script.lines[2].units.size(), 1);
    EXPECT_EQ(script.lines[2].units[0].frames, 0);
}

TEST(KscParser, DurationsAreWholeMillisecondsAsWritten)
{
    const KscScript script =
        parseKscLines({addLine(u"00:01.000"_s, u"00:03.000"_s, u"你好"_s, u" 350 ,430"_s)}, u"歌.ksc"_s);
    ASSERT_EQ(script.lines[0].durationList.size(), 2);
    EXPECT_EQ(script.lines[0].durationList[0].written, u" 350 "_s);
    EXPECT_EQ(script.lines[0].units[0].ms, 350);

    for (const QString &durations : {u"350,abc"_s, u"350,,430"_s, u"350,"_s, u"-5"_s, u"3.5"_s, u"12345678"_s}) {
        SCOPED_TRACE(durations.toStdString());
        const QString message = refusalOf({addLine(u"00:01.000"_s, u"00:03.000"_s, u"你好"_s, durations)});
        EXPECT_TRUE(message.contains(u"歌.ksc"_s) && message.contains(u"第1行"_s) && message.contains(u"歌词速度"_s))
            << message.toStdString();
    }
}

TEST(KscParser, QuotedFieldsPairInOrderAndExtraFieldsAreIgnored)
{
    // A fifth field is ignored; a comma inside the text is text.
    const KscScript script = parseKscLines(
        {u"karaoke.add('00:01.000','00:02.000','a,b','1,2,3','多余');"_s}, u"歌.ksc"_s);
    ASSERT_EQ(script.lines.size(), 1);
    EXPECT_EQ(script.lines[0].text, u"a,b"_s);
    EXPECT_EQ(script.lines[0].durations, u"1,2,3"_s);

    // A quote inside the text closes it early and shifts the durations onto ", ".
    const QString shifted = refusalOf({u"karaoke.add('00:01.000', '00:02.000', 'it's', '100,100');"_s});
    EXPECT_TRUE(shifted.contains(u"歌词速度"_s)) << shifted.toStdString();

    for (const QString &line : {u"karaoke.add('00:01.000', '00:02.000', '好');"_s,
                                u"karaoke.add('00:01.000', '00:02.000', '好', '100);"_s, u"karaoke.add;"_s}) {
        SCOPED_TRACE(line.toStdString());
        const QString message = refusalOf({QString(), line});
        EXPECT_TRUE(message.contains(u"第2行"_s) && message.contains(u"不足四项"_s)) << message.toStdString();
    }
}

TEST(KscParser, LongSongsAreAcceptedAndScriptsBeyondTheBoundsRefusedNamingTheLine)
{
    const auto units = [](int count) { return QString(count, u'字'); };
    const auto durations = [](int count) { return QStringList(count, u"40"_s).join(u','); };
    const auto script = [&](int lineCount) {
        QStringList lines{u"karaoke.rows := 2;"_s};
        for (int n = 0; n < lineCount; ++n)
            lines << addLine(u"00:01.000"_s, u"00:02.000"_s, u"字"_s, u"40"_s);
        return lines;
    };
    const struct
    {
        const char *what;
        QStringList lines;
        QString refusal; // part of the message; empty: accepted
    } cases[] = {
        {"a long song's 101 lines", script(101), QString()},
        {"2000 lines", script(2000), QString()},
        {"2001 lines", script(2001), u"第2002行"_s},
        {"1000 units", {addLine(u"00:01.000"_s, u"00:02.000"_s, units(1000), durations(1000))}, QString()},
        {"999 characters and a group", {addLine(u"00:01.000"_s, u"00:02.000"_s, units(999) + u"[Hi]"_s, u"40"_s)}, QString()},
        {"1001 units", {addLine(u"00:01.000"_s, u"00:02.000"_s, units(1001), u"40"_s)}, u"1000"_s},
        {"1001 durations", {addLine(u"00:01.000"_s, u"00:02.000"_s, u"字"_s, durations(1001))}, u"1000"_s},
        {"a line too long", {addLine(u"00:01.000"_s, u"00:02.000"_s, u"[" + QString(5000, u'a') + u']', u"40"_s)},
         u"4096"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = refusalOf(c.lines);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            continue;
        }
        EXPECT_TRUE(message.contains(u"歌.ksc"_s) && message.contains(c.refusal)) << message.toStdString();
    }
    EXPECT_TRUE(refusalOf(script(2001)).contains(u"2000"_s));
}
