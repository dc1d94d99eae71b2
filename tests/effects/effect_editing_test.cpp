// The text effect editor's work without its window: what adding stores or refuses, the visible
// list, deleting, the drag orders, the copy into the project and the preview's clock and end.
#include "effects/effect_adding.h"
#include "effects/effect_list.h"
#include "effects/effect_preview.h"

#include "core/project/column_captions.h"
#include "core/tables/string_table.h"
#include "effects/effect_catalogue.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

StringTable captionTable(const QString &name = u"ListView_Label"_s)
{
    return StringTable(name, captions::textEffect());
}

// A table of captions "A", "B", ... added with the default inputs.
void addCaptions(StringTable &table, const QStringList &texts)
{
    for (const QString &text : texts) {
        EffectInputs inputs = defaultEffectInputs();
        inputs.text = text;
        ASSERT_FALSE(addEffect(table, inputs).has_value());
    }
}

QStringList captionsOf(const StringTable &table)
{
    QStringList texts;
    for (int r = 0; r < table.rowCount(); ++r)
        texts.append(table.caption(r));
    return texts;
}

TEST(EffectAdding, DefaultInputsAddTheDefaultRecord)
{
    StringTable table = captionTable();
    EXPECT_FALSE(addEffect(table, defaultEffectInputs()).has_value());
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.row(0), (QStringList{u"此处输入文字"_s, u"00:00"_s, u"暂无"_s, u"tingzhi"_s,
                                         u"zuoshangxiangyouxia"_s, u"0"_s, u"0"_s, u"从左上向右下"_s, u"clWhite"_s,
                                         u"黑体"_s, u"10"_s, u"0"_s, u"0"_s, u"0"_s, u"16777215"_s}));
}

// An album of 100 frames shows its last frame at 00:03; a caption must start by then.
TEST(EffectAdding, ACaptionThatWouldStartAfterTheAlbumEndsIsRefused)
{
    StringTable table = captionTable();
    EffectInputs inputs = defaultEffectInputs();
    inputs.seconds = u"03  秒"_s;
    EXPECT_FALSE(addEffect(table, inputs, 100).has_value());
    inputs.seconds = u"04  秒"_s;
    EXPECT_EQ(addEffect(table, inputs, 100), u"(文字出现时间)不能超过相册的长度（00:03）！"_s);
    EXPECT_EQ(table.rowCount(), 1) << "nothing added";
    EXPECT_FALSE(addEffect(table, inputs).has_value()) << "no album to measure against yet";
}

TEST(EffectAdding, ChosenTimeEffectColourFontSizeAndStylesAreStored)
{
    StringTable table = captionTable();
    EffectInputs inputs = defaultEffectInputs();
    inputs.text = u"生日快乐"_s;
    inputs.minutes = u"01  分"_s;
    inputs.seconds = u"30  秒"_s;
    inputs.effectPosition = 1;
    inputs.colourName = u"clRed"_s;
    inputs.colourNumber = 255;
    inputs.font = u"宋体"_s;
    inputs.size = u"24"_s;
    inputs.bold = true;
    inputs.underline = true;
    EXPECT_FALSE(addEffect(table, inputs).has_value());
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.row(0), (QStringList{u"生日快乐"_s, u"01:30"_s, u"暂无"_s, u"tingzhi"_s, u"congzuoxiangyou"_s,
                                         u"0"_s, u"256"_s, u"从左下到右下"_s, u"clRed"_s, u"宋体"_s, u"24"_s,
                                         u"cuti"_s, u"0"_s, u"xiahuaxian"_s, u"255"_s}));
}

TEST(EffectAdding, ChoiceListsHoldTheirItems)
{
    const QStringList minutes = effectMinuteItems();
    const QStringList seconds = effectSecondItems();
    const QStringList sizes = effectSizeItems();
    ASSERT_EQ(minutes.size(), 60);
    ASSERT_EQ(seconds.size(), 60);
    EXPECT_EQ(minutes.first(), u"00  分"_s);
    EXPECT_EQ(minutes.last(), u"59  分"_s);
    EXPECT_EQ(seconds[7], u"07  秒"_s);
    ASSERT_EQ(sizes.size(), 31);
    EXPECT_EQ(sizes.first(), u"10"_s);
    EXPECT_EQ(sizes.last(), u"40"_s);
}

TEST(EffectAdding, MissingChoicesAreRefusedInOrderAndNothingIsAdded)
{
    const struct
    {
        const char *what;
        void (*spoil)(EffectInputs &);
        QString message;
    } cases[] = {
        {"empty text", [](EffectInputs &in) { in.text.clear(); }, u"没有输入文字内容！"_s},
        {"text before everything else",
         [](EffectInputs &in) {
             in.text.clear();
             in.minutes.clear();
             in.font.clear();
         },
         u"没有输入文字内容！"_s},
        {"no minute", [](EffectInputs &in) { in.minutes.clear(); }, u"(文字出现时间)不能为空！"_s},
        {"no second", [](EffectInputs &in) { in.seconds.clear(); }, u"(文字出现时间)不能为空！"_s},
        {"second 60", [](EffectInputs &in) { in.seconds = u"60  秒"_s; }, u"(文字出现时间)不能为空！"_s},
        {"time before effect",
         [](EffectInputs &in) {
             in.seconds.clear();
             in.effectPosition = -1;
         },
         u"(文字出现时间)不能为空！"_s},
        {"no effect", [](EffectInputs &in) { in.effectPosition = -1; }, u"(文字特效)不能为空！"_s},
        {"effect past the list", [](EffectInputs &in) { in.effectPosition = 30; }, u"(文字特效)不能为空！"_s},
        {"no font", [](EffectInputs &in) { in.font.clear(); }, u"(文字字体)不能为空！"_s},
        {"font before size",
         [](EffectInputs &in) {
             in.font.clear();
             in.size.clear();
         },
         u"(文字字体)不能为空！"_s},
        {"no size", [](EffectInputs &in) { in.size.clear(); }, u"(文字大小)不能为空！"_s},
        {"size below the list", [](EffectInputs &in) { in.size = u"9"_s; }, u"(文字大小)不能为空！"_s},
        {"size above the list", [](EffectInputs &in) { in.size = u"41"_s; }, u"(文字大小)不能为空！"_s},
    };
    for (const auto &c : cases) {
        StringTable table = captionTable();
        addCaptions(table, {u"已有"_s});
        EffectInputs inputs = defaultEffectInputs();
        c.spoil(inputs);
        EXPECT_EQ(addEffect(table, inputs), std::optional<QString>(c.message)) << c.what;
        EXPECT_EQ(captionsOf(table), QStringList{u"已有"_s}) << c.what;
    }
}

TEST(EffectList, VisibleRowsShowTheStylesByName)
{
    StringTable table = captionTable();
    EffectInputs plain = defaultEffectInputs();
    plain.text = u"甲"_s;
    EffectInputs styled = defaultEffectInputs();
    styled.text = u"乙"_s;
    styled.minutes = u"02  分"_s;
    styled.effectPosition = 29;
    styled.italic = true;
    styled.underline = true;
    styled.colourName = u"clYellow"_s;
    styled.colourNumber = 65535;
    ASSERT_FALSE(addEffect(table, plain).has_value());
    ASSERT_FALSE(addEffect(table, styled).has_value());

    EXPECT_EQ(effectListHeaders().mid(0, 9),
              (QStringList{u"文字内容"_s, u"开始时间"_s, u"文字特效名称"_s, u"字体颜色"_s, u"字体名称"_s,
                           u"字体大小"_s, u"粗体字型"_s, u"斜体字型"_s, u"下划线字型"_s}));
    const QList<QStringList> rows = effectListRows(table);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{u"甲"_s, u"00:00"_s, u"从左上向右下"_s, u"clWhite"_s, u"黑体"_s, u"10"_s,
                                    u"无"_s, u"无"_s, u"无"_s, u"16777215"_s}));
    EXPECT_EQ(rows[1], (QStringList{u"乙"_s, u"02:00"_s, u"从居中右向居中左"_s, u"clYellow"_s, u"黑体"_s, u"10"_s,
                                    u"无"_s, u"斜体"_s, u"下划线"_s, u"65535"_s}));
}

TEST(EffectList, DeletingNeedsASelectionAndRemovesExactlyTheSelectedRows)
{
    StringTable table = captionTable();
    addCaptions(table, {u"A"_s, u"B"_s, u"C"_s, u"D"_s});

    EXPECT_EQ(deleteEffects(table, {}), std::optional<QString>(u"没有选中已添加的特效！"_s));
    EXPECT_EQ(captionsOf(table), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));

    // Given in any order, with a repeat and a row that is not there.
    EXPECT_FALSE(deleteEffects(table, {2, 0, 2, 9}).has_value());
    EXPECT_EQ(captionsOf(table), (QStringList{u"B"_s, u"D"_s}));
}

TEST(EffectList, DraggedRowsLandByTheInsertionRule)
{
    const int below = 5; // the space under the last of five rows
    const struct
    {
        const char *what;
        QList<int> selected;
        int source;
        int target;
        QList<int> order;
    } cases[] = {
        {"row 0 onto row 3", {0}, 0, 3, {1, 2, 0, 3, 4}},
        {"row 0 below the last", {0}, 0, below, {1, 2, 3, 4, 0}},
        {"row 0 far below the last", {0}, 0, 40, {1, 2, 3, 4, 0}},
        {"row 4 onto row 1", {4}, 4, 1, {0, 4, 1, 2, 3}},
        {"row 2 onto itself", {2}, 2, 2, {0, 1, 2, 3, 4}},
        {"row 1 onto the next row", {1}, 1, 2, {0, 1, 2, 3, 4}},
        {"rows 1 and 3 down onto row 4", {1, 3}, 1, 4, {0, 2, 1, 3, 4}},
        {"rows 3 and 4 up onto row 0", {4, 3}, 4, 0, {3, 4, 0, 1, 2}},
        {"rows 0 and 2 below the last", {0, 2}, 2, below, {1, 3, 4, 0, 2}},
        {"every row selected", {0, 1, 2, 3, 4}, 0, 3, {0, 1, 2, 3, 4}},
        {"nothing selected", {}, 0, 3, {0, 1, 2, 3, 4}},
        {"above the rows", {0}, 0, -1, {0, 1, 2, 3, 4}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(draggedOrder(5, c.selected, c.source, c.target), c.order) << c.what;
}

TEST(EffectList, DraggingReordersWholeRecords)
{
    StringTable table = captionTable();
    addCaptions(table, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s});
    table.setCell(0, 7, u"A的特效"_s);

    EXPECT_TRUE(dragEffects(table, {0}, 0, 3));
    EXPECT_EQ(captionsOf(table), (QStringList{u"B"_s, u"C"_s, u"A"_s, u"D"_s, u"E"_s}));
    EXPECT_EQ(table.cell(2, 7), u"A的特效"_s) << "the record moves with its caption";

    EXPECT_FALSE(dragEffects(table, {2}, 2, 2));
    EXPECT_EQ(captionsOf(table), (QStringList{u"B"_s, u"C"_s, u"A"_s, u"D"_s, u"E"_s}));
}

TEST(EffectList, CopyReplacesTheProjectTable)
{
    StringTable working = captionTable();
    StringTable project = captionTable();
    addCaptions(working, {u"新一"_s, u"新二"_s});
    addCaptions(project, {u"旧"_s});
    copyEffectTable(working, project);
    ASSERT_EQ(project.rowCount(), 2);
    EXPECT_EQ(project.row(0), working.row(0));
    EXPECT_EQ(project.row(1), working.row(1));

    working.clear();
    copyEffectTable(working, project);
    EXPECT_EQ(project.rowCount(), 0);
}

TEST(EffectPreviewClock, TicksAndClockText)
{
    const struct
    {
        qint64 elapsedMs;
        qint64 tick;
    } ticks[] = {{0, 1}, {39, 1}, {40, 2}, {1000, 26}, {60000, 1501}};
    for (const auto &t : ticks)
        EXPECT_EQ(previewTickAfter(t.elapsedMs), t.tick) << t.elapsedMs;

    const struct
    {
        qint64 tick;
        QString text;
    } clocks[] = {{0, u"00:00"_s},  {1, u"00:00"_s},   {24, u"00:00"_s},       {25, u"00:01"_s},
                  {1500, u"01:00"_s}, {1524, u"01:00"_s}, {25 * 3599, u"59:59"_s}, {25 * 3600, u"00:00"_s}};
    for (const auto &c : clocks)
        EXPECT_EQ(previewClockText(c.tick), c.text) << c.tick;
}

TEST(EffectPreviewClock, CaptionFontIsItsPointsAtNinetySixDotsPerInch)
{
    TextEffect effect;
    effect.size = 10;
    effect.bold = true;
    effect.underline = true;
    QFont font = captionPreviewFont(effect);
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    effect.size = 40;
    EXPECT_EQ(captionPreviewFont(effect).pixelSize(), 53);
}

TEST(EffectPreviewRun, EndsWhenEveryStartedCaptionHasGoneEvenBeforeLaterOnesStart)
{
    // Left to right at 3 × 513 / 1920 ≈ 0.8 pixels a tick: a short caption crosses the
    // 513-pixel area within 700 ticks (28 s); the second starts only at 30 s (tick 750).
    TextEffect first;
    first.text = u"字"_s;
    first.motion = effectMotionAt(1).token;
    first.y = effectMotionAt(1).y;
    TextEffect later = first;
    later.start = u"00:30"_s;
    const EffectPreview preview({first, later});

    EXPECT_FALSE(preview.endedAt(1));
    EXPECT_TRUE(preview.placeAt(0, 1).moving);
    EXPECT_FALSE(preview.placeAt(1, 1).moving);
    EXPECT_FALSE(preview.endedAt(600)) << "still inside: " << preview.placeAt(0, 600).topLeft.x();
    EXPECT_TRUE(preview.endedAt(700));
    EXPECT_TRUE(preview.endedAt(740));
    EXPECT_FALSE(preview.endedAt(760)) << "a clock that jumps into the second caption finds it moving";

    // Nothing has started yet: the run goes on.
    const EffectPreview waiting({later});
    EXPECT_FALSE(waiting.endedAt(100));

    // Right to left ends too, once the caption has left by the left edge.
    TextEffect leftward = first;
    leftward.motion = effectMotionAt(3).token;
    const EffectPreview toTheLeft({leftward});
    EXPECT_FALSE(toTheLeft.endedAt(600));
    EXPECT_TRUE(toTheLeft.endedAt(700));
}

} // namespace
