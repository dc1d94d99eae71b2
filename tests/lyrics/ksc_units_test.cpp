// How a karaoke line's text falls into sung units, and how a unit's milliseconds become frames.
#include "lyrics/ksc_fields.h"
#include "lyrics/ksc_units.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

TEST(KscUnits, CharactersAreUnitsAndBracketGroupsAreOne)
{
    const struct
    {
        QString text;
        QStringList units;
    } cases[] = {
        {u"我们[Hi]"_s, {u"我"_s, u"们"_s, u"Hi"_s}},
        {u"[Hello] 你"_s, {u"Hello"_s, u" "_s, u"你"_s}},
        {u"[你好]吗"_s, {u"你好"_s, u"吗"_s}},
        {u"[]a"_s, {QString(), u"a"_s}},
        {QString(), {}},
        {u"[ab"_s, {}}, // an unclosed group ends no unit
        // A "]" without its "[" puts the units out of step: b's unit runs backwards and is empty.
        {u"[a]]b"_s, {u"a"_s, QString()}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(kscUnitTexts(c.text), c.units);
    }
}

TEST(KscUnits, FramesAreMillisecondsOverFortyRoundedHalfToEven)
{
    const struct
    {
        int ms;
        int frames;
    } cases[] = {
        {350, 9}, {430, 11}, {800, 20}, // 8.75, 10.75, 20
        {20, 0},  {60, 2},   {100, 2},  {140, 4}, // ties: 0.5, 1.5, 2.5, 3.5
        {0, 0},   {19, 0},   {21, 1},   {59, 1},  {61, 2},
        {9999999, 250000}, // 249 999.975
    };
    for (const auto &c : cases)
        EXPECT_EQ(kscFramesOf(c.ms), c.frames) << c.ms << " ms";
}

TEST(KscUnits, QuotesPairInOrder)
{
    const struct
    {
        QString line;
        qsizetype maxFields;
        QStringList fields;
    } cases[] = {
        {u"add('a', 'b')"_s, 4, {u"a"_s, u"b"_s}},
        {u"'a'b'c'd'"_s, 4, {u"a"_s, u"c"_s}}, // the last quote has no partner
        {u"'a','b','c'"_s, 2, {u"a"_s, u"b"_s}},
        {u"''"_s, 4, {QString()}},
        {u"no quotes"_s, 4, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(kscQuotedFields(c.line, c.maxFields), c.fields);
    }
}
