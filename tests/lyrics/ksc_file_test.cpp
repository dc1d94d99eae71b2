// Reading karaoke script files: the encodings scripts are saved in, and files that are no
// script, each refused with a message naming it.
#include "lyrics/ksc_file.h"

#include "core/base/failure.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

// The form of the sample song's script.
const QString kScript = u"// 甜蜜蜜 — 示例卡拉OK歌词\r\n"
                        "karaoke := CreateKaraokeObject;\r\n"
                        "karaoke.rows := 2;\r\n"
                        "karaoke.clear;\r\n"
                        "\r\n"
                        "karaoke.add('00:05.000', '00:09.375', '翻开旧相册', '625,625,625,625,1875');\r\n"
                        "karaoke.add('00:10.000', '00:14.375', '阳光落在[Sun]上', '625,625,625,625,313,1250');\r\n"_s;

QString refusalOf(const TempTree &tree, const QString &file)
{
    try {
        readKscFile(tree.abs(file));
    } catch (const Failure &failure) {
        return failure.message();
    }
    return QString();
}

} // namespace

TEST(KscFile, ScriptsReadAlikeInEveryEncoding)
{
    QStringEncoder gb18030("GB18030");
    ASSERT_TRUE(gb18030.isValid());
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", kScript.toUtf8()},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + kScript.toUtf8()},
        {"GB18030", gb18030.encode(kScript)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempTree tree;
        tree.writeFile(u"甜蜜蜜.ksc"_s, c.bytes);
        const KscScript script = readKscFile(tree.abs(u"甜蜜蜜.ksc"_s));
        EXPECT_EQ(script.fileName, u"甜蜜蜜.ksc"_s);
        EXPECT_EQ(script.rawLines.size(), 7);
        ASSERT_EQ(script.lines.size(), 2);
        EXPECT_EQ(script.lines[0].processed, u"翻开旧相册"_s);
        EXPECT_EQ(script.lines[0].fileLine, 6);
        EXPECT_EQ(script.lines[0].units[4].frames, 47); // 1875 ms is 46.875 frames
        EXPECT_EQ(script.lines[1].processed, u"阳光落在Sun上"_s);
        EXPECT_EQ(script.lines[1].side, KscSide::B);
        EXPECT_EQ(script.lines[1].units[4].text, u"Sun"_s);
        EXPECT_EQ(script.lines[1].units[4].frames, 8); // 313 ms is 7.825 frames
    }
}

TEST(KscFile, FilesThatAreNoScriptAreRefusedByName)
{
    // Names as the user gave them, "%" signs included.
    TempTree tree;
    tree.writeFile(u"二进制.ksc"_s, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    tree.writeFile(u"过大%2.ksc"_s, QByteArray(kMaxKscBytes + 1, ' '));
    tree.writeFile(u"错时%1%2.ksc"_s, "karaoke.add('0x:01.000', '00:02.000', 'a', '40');\n");
    const struct
    {
        QString file;
        QString refusal; // part of the message besides the file's name
    } cases[] = {
        {u"二进制.ksc"_s, u"不是"_s},
        {u"过大%2.ksc"_s, u"1024KB"_s},
        {u"没有.ksc"_s, u"找不到"_s},
        {u"错时%1%2.ksc"_s, u"第1行的开始时间“0x:01.000”"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString message = refusalOf(tree, c.file);
        EXPECT_TRUE(message.contains(c.file) && message.contains(c.refusal)) << message.toStdString();
    }
}

TEST(KscFile, AScriptAtTheSizeLimitIsRead)
{
    TempTree tree;
    const QByteArray line = "karaoke.add('00:01.000', '00:02.000', 'a', '40');\n";
    const QByteArray comment = "//" + QByteArray(kMaxKscBytes - 2 * line.size() - 3, 'x') + '\n';
    const QByteArray bytes = line + comment + line;
    ASSERT_EQ(bytes.size(), kMaxKscBytes);
    tree.writeFile(u"满.ksc"_s, bytes);
    EXPECT_EQ(readKscFile(tree.abs(u"满.ksc"_s)).lines.size(), 2);
}
