// Unit widths: where the wipe stands after each unit of a karaoke line.
#include "lyrics/ksc_parser.h"
#include "lyrics/ksc_unit_widths.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

TEST(KscUnitWidths, WipeAfterTheLastUnitCoversTheWholeLine)
{
    const KscScript script = parseKscLines({u"karaoke.add('00:19.171', '00:22.525', '我们[Hi]你[好的]', '1,2,3,4,5');"_s},
                                           u"歌.ksc"_s);
    QFont font(u"Noto Sans CJK SC"_s);
    font.setPixelSize(40);
    const QList<int> widths = kscUnitWidths(script.lines[0], font);
    ASSERT_EQ(widths.size(), 5);
    // A group is measured without its brackets: the units drawn side by side make the line.
    const int line = QFontMetrics(font).horizontalAdvance(script.lines[0].processed);
    EXPECT_NEAR(kscCumulativeWidths(widths).back(), line, 2);
    EXPECT_GT(widths[3], 30); // a Chinese character at 40 pixels
    EXPECT_NEAR(widths[4], 2 * widths[3], 2);
}

TEST(KscUnitWidths, CumulativeWidthsAreRunningSums)
{
    EXPECT_EQ(kscCumulativeWidths({10, 0, 7, 25}), (QList<int>{10, 10, 17, 42}));
    EXPECT_TRUE(kscCumulativeWidths({}).isEmpty());
}
