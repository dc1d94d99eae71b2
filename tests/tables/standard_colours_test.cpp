#include "core/tables/standard_colours.h"

#include <gtest/gtest.h>

#include <QColor>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sixteen basic colours carry the values the web's basic colour keywords give them, and
// the tables' stored defaults (white "16777215", blue "16711680") come out of the list.
TEST(StandardColours, BasicNamesHaveTheirUsualValues)
{
    const QStringList basic = {u"Black"_s, u"Maroon"_s, u"Green"_s, u"Olive"_s, u"Navy"_s, u"Purple"_s,
                               u"Teal"_s,  u"Gray"_s,   u"Silver"_s, u"Red"_s,  u"Lime"_s, u"Yellow"_s,
                               u"Blue"_s,  u"Fuchsia"_s, u"Aqua"_s, u"White"_s};
    for (const QString &name : basic) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<int> number = velumo::standardColourNumber(u"cl"_s + name);
        ASSERT_TRUE(number.has_value());
        const QColor expected = QColor::fromString(name.toLower());
        ASSERT_TRUE(expected.isValid());
        EXPECT_EQ(*number, expected.red() + 256 * expected.green() + 65536 * expected.blue());
    }
    EXPECT_EQ(velumo::standardColourNumber(u"clWhite"_s), 16777215);
    EXPECT_EQ(velumo::standardColourNumber(u"clBlue"_s), 16711680);
    EXPECT_FALSE(velumo::standardColourNumber(u"clNoSuchColour"_s).has_value());
    EXPECT_FALSE(velumo::standardColourNumber(u"clwhite"_s).has_value());
}

} // namespace
