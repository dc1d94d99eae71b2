// Simplified and traditional Chinese for karaoke lines, through OpenCC's installed data.
#include "lyrics/chinese_script.h"

#include "core/base/failure.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

TEST(ChineseScript, ConvertsBothWaysByCharacterAndPhrase)
{
    const ChineseScript script;
    const struct
    {
        QString simplified;
        QString traditional;
    } cases[] = {
        {u"们"_s, u"們"_s},
        {u"爱"_s, u"愛"_s},
        {u"说话"_s, u"說話"_s},
        {u"头发"_s, u"頭髮"_s}, // 发 is 髮 in hair and 發 elsewhere
        {u"发现"_s, u"發現"_s},
        {u"我们[Hi] 123"_s, u"我們[Hi] 123"_s},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.simplified.toStdString());
        EXPECT_EQ(script.toTraditional(c.simplified), c.traditional);
        EXPECT_EQ(script.toSimplified(c.traditional), c.simplified);
    }
}

TEST(ChineseScript, MissingConversionDataIsNamed)
{
    const velumo::test::TempTree emptyFolder;
    try {
        ChineseScript script(emptyFolder.path());
        FAIL() << "opened without its data";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.message().contains(u"s2t.json"_s)) << failure.message().toStdString();
        EXPECT_TRUE(failure.message().contains(u"OpenCC"_s)) << failure.message().toStdString();
    }
}
