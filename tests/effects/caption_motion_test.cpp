// Captions: the record the editor stores, the effect list's motions, and where a caption is at
// each tick of the clock on areas of different sizes.
#include "effects/caption_motion.h"
#include "effects/effect_catalogue.h"
#include "effects/text_effect.h"

#include "core/base/failure.h"
#include "core/tables/string_table.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

const QSize kPreview(513, 289);
const QSize kAlbum(1920, 1080);

TextEffect effectAt(int position, const QString &start = u"00:00"_s)
{
    TextEffect effect;
    const EffectMotionChoice choice = effectMotionAt(position);
    effect.motion = choice.token;
    effect.x = choice.x;
    effect.y = choice.y;
    effect.name = effectNames().at(position);
    effect.start = start;
    return effect;
}

TEST(TextEffectRecord, DefaultRecordAndTheStraightMotionsFixedLines)
{
    EXPECT_EQ(textEffectCells(TextEffect{}),
              (QStringList{u"此处输入文字"_s, u"00:00"_s, u"暂无"_s, u"tingzhi"_s, u"zuoshangxiangyouxia"_s, u"0"_s,
                           u"0"_s, u"从左上向右下"_s, u"clWhite"_s, u"黑体"_s, u"10"_s, u"0"_s, u"0"_s, u"0"_s,
                           u"16777215"_s}));
    const EffectMotionChoice one = effectMotionAt(1);
    EXPECT_EQ(one.token, u"congzuoxiangyou"_s);
    EXPECT_EQ(one.y, 256);
    const EffectMotionChoice two = effectMotionAt(2);
    EXPECT_EQ(two.token, u"congshangxiangxia"_s);
    EXPECT_EQ(two.x, 144);

    const QList<QStringList> table = motionTableRows();
    ASSERT_EQ(table.size(), 7);
    EXPECT_EQ(table[0], (QStringList{u"左上向右下"_s, u"zuoshangxiangyouxia"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(table[3], (QStringList{u"从右向左"_s, u"congyouxiangzuo"_s, u"0"_s, u"256"_s}));
    EXPECT_EQ(table[6], (QStringList{u"从右下到左上"_s, u"youxiadaozuoshang"_s, u"0"_s, u"0"_s}));
}

TEST(TextEffectRecord, RowsReadBackAndBadStartTimesAreRefused)
{
    TextEffect effect = effectAt(3, u"01:30"_s);
    effect.text = u"生日快乐"_s;
    effect.bold = true;
    effect.underline = true;
    effect.size = 24;
    StringTable table(u"ListView_Label"_s, QStringList(15, u"c"_s));
    table.appendRow(textEffectCells(effect));
    EXPECT_EQ(textEffectOfRow(table, 0), effect);

    for (const QString &bad : {u"1:30"_s, u"01:60"_s, u"01-30"_s, u"aa:bb"_s, u"01:305"_s}) {
        EXPECT_FALSE(effectStartSeconds(bad).has_value()) << bad.toStdString();
        table.setCell(0, 1, bad);
        EXPECT_THROW(textEffectOfRow(table, 0), Failure) << bad.toStdString();
    }
    EXPECT_EQ(effectStartSeconds(u"59:59"_s), 3599);
}

TEST(CaptionMotion, StartsOnItsSecondOneStepIntoItsPath)
{
    const QSize label(300, 80);
    // 00:00 begins on the first tick, already one step in: 3 pixels on a 1920-pixel frame.
    TextEffect diagonal = effectAt(0);
    EXPECT_EQ(captionPlaceAt(diagonal, kAlbum, label, 1).topLeft, QPoint(-300 + 3, -80 + 2));
    EXPECT_EQ(captionPlaceAt(diagonal, kAlbum, label, 2).topLeft, QPoint(-300 + 6, -80 + 4));
    EXPECT_FALSE(captionPlaceAt(diagonal, kAlbum, label, 0).moving);

    // 00:02 begins on tick 50, the first that shows 00:02.
    const TextEffect later = effectAt(1, u"00:02"_s);
    EXPECT_FALSE(captionPlaceAt(later, kAlbum, label, 49).moving);
    const CaptionPlace first = captionPlaceAt(later, kAlbum, label, 50);
    ASSERT_TRUE(first.moving);
    // y_zhi 256 on the 289-pixel preview is 956.7 on the 1080-pixel frame.
    EXPECT_EQ(first.topLeft, QPoint(-300 + 3, 957));
    // A label 150 high would hang 27 pixels below the frame there: it runs along the foot.
    EXPECT_EQ(captionPlaceAt(later, kAlbum, QSize(300, 150), 50).topLeft.y(), 1080 - 150);
    // On the preview area a small caption runs along y 256, a large one along the foot.
    EXPECT_EQ(captionPlaceAt(later, kPreview, QSize(80, 21), 60).topLeft.y(), 256);
    EXPECT_EQ(captionPlaceAt(later, kPreview, QSize(80, 45), 60).topLeft.y(), 289 - 45);
}

TEST(CaptionMotion, EndsOnceItHasLeftTheWayItGoes)
{
    const QSize label(300, 80);
    // Right to left from x 1920 at 3 pixels a tick: at tick 740 its right edge touches the
    // frame's left edge, on tick 741 it has gone.
    const TextEffect leftward = effectAt(3);
    EXPECT_EQ(captionPlaceAt(leftward, kAlbum, label, 740).topLeft.x(), -300);
    EXPECT_TRUE(captionPlaceAt(leftward, kAlbum, label, 740).moving);
    EXPECT_FALSE(captionPlaceAt(leftward, kAlbum, label, 741).moving);
    EXPECT_EQ(captionSpan(leftward, kAlbum, label).end, 741);

    // Left to right: gone once its left edge is beyond the right edge (x 1920 + 1 at tick 741).
    const TextEffect rightward = effectAt(1);
    EXPECT_TRUE(captionPlaceAt(rightward, kAlbum, label, 740).moving);
    EXPECT_FALSE(captionPlaceAt(rightward, kAlbum, label, 741).moving);

    // An unknown motion never shows.
    TextEffect unknown = effectAt(0);
    unknown.motion = u"no_such_motion"_s;
    EXPECT_FALSE(isKnownMotion(unknown.motion));
    EXPECT_FALSE(captionPlaceAt(unknown, kAlbum, label, 5).moving);
}

// Every effect of the list moves the way its name says (for positions 7 to 29; 0 to 6 keep the
// motion table's seven motions), leaves the frame within a minute, and runs the same path on
// the preview and on the album, scaled.
TEST(CaptionMotion, EveryEffectFollowsItsPathAtEverySize)
{
    const struct
    {
        int position;
        int dirX; // -1 left, 0 none, 1 right
        int dirY;
    } expected[] = {
        {0, 1, 1},   {1, 1, 0},   {2, 0, 1},   {3, -1, 0},  {4, 1, -1},  {5, -1, 1},  {6, -1, -1},
        {7, 1, 1},   {8, -1, -1}, {9, 1, -1},  {10, 0, 1},  {11, 0, -1}, {12, 0, 1},  {13, 0, -1},
        {14, 0, 1},  {15, 0, -1}, {16, 0, 1},  {17, 0, -1}, {18, 1, 0},  {19, 1, 0},  {20, -1, 0},
        {21, -1, 0}, {22, 1, 0},  {23, -1, 0}, {24, 1, 1},  {25, 1, -1}, {26, -1, 1}, {27, -1, -1},
        {28, 1, 0},  {29, -1, 0},
    };
    ASSERT_EQ(std::size(expected), std::size_t(kEffectCount));
    const double scale = 1920.0 / 513.0;
    const QSize previewLabel(60, 16);
    const QSize albumLabel(int(std::lround(60 * scale)), int(std::lround(16 * 1080.0 / 289.0)));
    for (const auto &e : expected) {
        SCOPED_TRACE(effectNames().at(e.position).toStdString());
        const TextEffect effect = effectAt(e.position);
        const CaptionSpan span = captionSpan(effect, kAlbum, albumLabel);
        ASSERT_GT(span.end, span.first);
        EXPECT_LT(span.end, 60 * 25) << "leaves within a minute";
        const QPoint a = captionPlaceAt(effect, kAlbum, albumLabel, 1).topLeft;
        const QPoint b = captionPlaceAt(effect, kAlbum, albumLabel, 101).topLeft;
        EXPECT_EQ((b.x() > a.x()) - (b.x() < a.x()), e.dirX);
        EXPECT_EQ((b.y() > a.y()) - (b.y() < a.y()), e.dirY);
        // Vertical paths on the thirds and the middle stand on their line.
        if (e.position >= 12 && e.position <= 17) {
            const double line = e.position <= 13 ? 1.0 / 3 : e.position <= 15 ? 2.0 / 3 : 0.5;
            EXPECT_NEAR(a.x() + albumLabel.width() / 2.0, line * 1920, 1.0);
        }

        for (qint64 tick = 1; tick < span.end; tick += 37) {
            const CaptionPlace album = captionPlaceAt(effect, kAlbum, albumLabel, tick);
            const CaptionPlace preview = captionPlaceAt(effect, kPreview, previewLabel, tick);
            ASSERT_TRUE(album.moving) << tick;
            ASSERT_TRUE(preview.moving) << tick;
            EXPECT_NEAR(album.topLeft.x(), preview.topLeft.x() * scale, scale + 1) << "tick " << tick;
            EXPECT_NEAR(album.topLeft.y(), preview.topLeft.y() * 1080.0 / 289.0, 1080.0 / 289.0 + 1)
                << "tick " << tick;
        }
        EXPECT_NEAR(double(captionSpan(effect, kPreview, previewLabel).end), double(span.end), 2)
            << "gone at the same moment";
    }
}

} // namespace
