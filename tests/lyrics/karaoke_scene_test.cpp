// What the karaoke shows at moments of its song: which line is on each side and how much of it
// the wipe covers, for a script whose times and widths are chosen so the answers can be worked
// out by hand.
#include "lyrics/karaoke_scene.h"

#include "lyrics/ksc_parser.h"
#include "tests/lyrics/ksc_lines.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

using velumo::test::addLine;

// Every unit 10 pixels wide, "Hi" 40.
QList<QList<int>> widthsOf(const KscScript &script)
{
    QList<QList<int>> widths;
    for (const KscLine &line : script.lines) {
        QList<int> units;
        for (const KscUnit &unit : line.units)
            units << (unit.text.size() > 1 ? 40 : 10);
        widths << units;
    }
    return widths;
}

KaraokeScene sceneOf(const QStringList &lines)
{
    const KscScript script = parseKscLines(lines, u"歌.ksc"_s);
    return KaraokeScene(script, widthsOf(script));
}

struct Moment
{
    qint64 ms;
    KaraokeSideView a;
    KaraokeSideView b;
};

void expectMoments(const KaraokeScene &scene, const std::vector<Moment> &moments)
{
    for (const Moment &moment : moments) {
        SCOPED_TRACE(moment.ms);
        const KaraokeView view = scene.at(moment.ms);
        EXPECT_EQ(view.a.line, moment.a.line);
        EXPECT_EQ(view.a.wipedWidth, moment.a.wipedWidth);
        EXPECT_EQ(view.a.wiping, moment.a.wiping);
        EXPECT_EQ(view.b.line, moment.b.line);
        EXPECT_EQ(view.b.wipedWidth, moment.b.wipedWidth);
        EXPECT_EQ(view.b.wiping, moment.b.wiping);
    }
}

constexpr KaraokeSideView kNone{};

TEST(KaraokeScene, WipeCoversEachUnitWhileItIsSung)
{
    // 我 19.171–19.521, 们 –19.951, Hi –20.751; widths 10, 10, 40.
    const KaraokeScene scene = sceneOf({addLine(u"00:19.171"_s, u"00:22.525"_s, u"我们[Hi]"_s, u"350,430,800"_s)});
    expectMoments(scene, {
        {17999, kNone, kNone},             // shown a second before its start second
        {18000, {0, 0, false}, kNone},
        {19170, {0, 0, false}, kNone},     // not at the whole second: at the start time itself
        {19171, {0, 0, true}, kNone},
        {19346, {0, 5, true}, kNone},      // half of 我
        {19521, {0, 10, true}, kNone},
        {19951, {0, 20, true}, kNone},
        {20351, {0, 40, true}, kNone},     // half of Hi
        {20751, {0, 60, true}, kNone},
        {22999, {0, 60, true}, kNone},     // stays until the hide time …
        {23000, kNone, kNone},             // … one second after its end second
    });
    EXPECT_EQ(scene.unitStartMs(0, 2), 19951);
}

TEST(KaraokeScene, SidesAlternateAndAStartCompletesTheLineBefore)
{
    const KaraokeScene scene = sceneOf({
        addLine(u"00:05.000"_s, u"00:07.000"_s, u"一二"_s, u"1000,1000"_s),
        u"karaoke.rows := 2;"_s, // neither a line nor a turn of sides
        addLine(u"00:06.500"_s, u"00:08.000"_s, u"三四"_s, u"500,500"_s),
        addLine(u"00:09.000"_s, u"00:10.000"_s, u"五"_s, u"1000"_s),
    });
    expectMoments(scene, {
        {4000, {0, 0, false}, kNone},
        {5000, {0, 0, true}, {1, 0, false}},     // the B line appears at 5 s (its start second − 1)
        {6000, {0, 10, true}, {1, 0, false}},
        {6500, {0, 20, true}, {1, 0, true}},     // 二 half sung, completed as 三 starts
        {6750, {0, 20, true}, {1, 5, true}},
        {8000, {2, 0, false}, {1, 20, true}},    // 五 takes the upper side
        {9500, {2, 5, true}, {1, 20, true}},
        {11000, kNone, kNone},                  // the last line's hide time empties both
    });
}

TEST(KaraokeScene, LinesTheClockCouldNotShowAreShown)
{
    const KaraokeScene scene = sceneOf({
        // Starts in the first second: there from the start of the song.
        addLine(u"00:00.500"_s, u"00:01.500"_s, u"一"_s, u"500"_s),
        // Both start in second 3: both appear at 2 s.
        addLine(u"00:03.000"_s, u"00:03.400"_s, u"二"_s, u"400"_s),
        addLine(u"00:03.500"_s, u"00:04.000"_s, u"三"_s, u"400"_s),
    });
    expectMoments(scene, {
        {0, {0, 0, false}, kNone},
        {2000, {2, 0, false}, {1, 0, false}},
        {3700, {2, 5, true}, {1, 10, true}},
    });
}

TEST(KaraokeScene, ALineBeingSungKeepsItsSideUntilItsWipeIsDone)
{
    // The third line's appear time (9 s) falls while the first is still sung (until 9.5 s).
    const KaraokeScene scene = sceneOf({
        addLine(u"00:08.000"_s, u"00:09.500"_s, u"一二三"_s, u"500,500,500"_s),
        addLine(u"00:09.500"_s, u"00:10.000"_s, u"四"_s, u"500"_s),
        addLine(u"00:10.000"_s, u"00:11.000"_s, u"五"_s, u"1000"_s),
    });
    expectMoments(scene, {
        {9250, {0, 25, true}, {1, 0, false}},
        {9500, {2, 0, false}, {1, 0, true}},
    });
}

TEST(KaraokeScene, UnitsWithoutDurationAreCoveredAtOnce)
{
    // 20 ms and 0 ms units: no frame of their own, nothing left hanging.
    const KaraokeScene scene = sceneOf({addLine(u"00:02.000"_s, u"00:04.000"_s, u"一二三四"_s, u"20,0,60"_s)});
    expectMoments(scene, {
        {2010, {0, 5, true}, kNone},
        {2020, {0, 20, true}, kNone},  // 二 has no time of its own
        {2050, {0, 25, true}, kNone},
        {2080, {0, 40, true}, kNone},  // 四 has no duration at all
    });
}

TEST(KaraokeScene, TimeTexts)
{
    const struct
    {
        QString text;
        qint64 ms;
    } cases[] = {
        {u"00:19.171"_s, 19171}, {u"00:19.17"_s, 19170}, {u"00:19.1"_s, 19100},
        {u"01:02"_s, 62000},     {u"10:00.0005"_s, 600000}, {u"02:03:450"_s, 123450},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kscTimeMs(c.text), c.ms) << c.text.toStdString();
}

} // namespace
