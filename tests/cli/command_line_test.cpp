// What velumo-cli answers before any album is made: help, lyric timelines, karaoke listings,
// unusable command lines.
#include "tests/cli/cli_run.h"
#include "tests/support/jpeg_fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cctype>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo::test;

namespace {

class CommandLineTest : public ::testing::Test
{
protected:
    // Each test has a small JPEG, an empty file with an .mp3 name and an empty out folder.
    void SetUp() override
    {
        cli.tree().writeFile(u"in/a.jpg"_s, encodeJpeg(quadrantPicture(QSize(64, 48))));
        cli.tree().writeFile(u"in/歌.mp3"_s);
        cli.tree().makeFolder(u"out"_s);
    }

    CliFolder cli;
};

TEST_F(CommandLineTest, HelpNamesTheOptionsAndTheListingCommands)
{
    const CliResult result = cli.run({u"--help"_s});
    EXPECT_EQ(result.exitCode, 0);
    // Every option listed here and both listing commands must appear in the --help output.
    for (const QString &word : {u"--output"_s, u"--overwrite"_s, u"--kind"_s, u"--size"_s, u"--standard"_s, u"--quality"_s,
                                u"--length"_s, u"--loop-music"_s, u"--loop-pictures"_s, u"--crop-landscape"_s,
                                u"--crop-portrait"_s, u"--seed"_s, u"--dump-tables"_s, u"velumo-cli lrc FILE"_s,
                                u"velumo-cli ksc FILE"_s})
        EXPECT_TRUE(result.out.contains(word)) << word.toStdString();
}

// Run from a shell without a login session (root, ssh, cron), the terminal holds only the
// program's own lines: no Qt warning about the runtime folder it had to choose.
TEST_F(CommandLineTest, WithoutASessionsRuntimeFolderNothingButTheProgramSpeaks)
{
    QProcess process;
    QProcessEnvironment env = cli.environment();
    // Without XDG_RUNTIME_DIR, the program must still print no warning. Exactly one runtime-*
    // folder must appear in the temporary folder, with no group or other permissions.
    env.remove(u"XDG_RUNTIME_DIR"_s);
    process.setProcessEnvironment(env);
    process.start(cli.programPath(), {u"--help"_s});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_FALSE(err.contains(u"XDG_RUNTIME_DIR"_s)) << err.toStdString();
    const QStringList runtime = QDir(cli.tempFolder()).entryList({u"runtime-*"_s}, QDir::Dirs);
    ASSERT_EQ(runtime.size(), 1) << "the folder Qt would choose, made by the program";
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                          | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFileInfo(cli.tempFolder() + u'/' + runtime.first()).permissions() & others) << "the user's alone";
}

TEST_F(CommandLineTest, LrcTimelineIsThePrograms)
{
    // Adjacent tags share their text and run right to left; metadata rows come last; the
    // table always starts with an empty 00:00 row.
    cli.tree().writeFile(u"in/词.lrc"_s, "[ti:月亮]\r\n[00:10.00][01:20.00]副歌\r\n[00:01.00]a[00:05.00]b\r\n");
    const CliResult result = cli.run({u"lrc"_s, cli.abs(u"in/词.lrc"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Each output row is time, a tab and text. After the empty 00:00 row, times run from latest to
    // earliest, and ti comes last.
    EXPECT_EQ(result.out, u"00:00\t\n01:20.00\t副歌\n00:10.00\t副歌\n00:05.00\tb\n00:01.00\ta\nti\t月亮\n"_s);
}

TEST_F(CommandLineTest, UnreadableLyricIsNamed)
{
    cli.tree().writeFile(u"in/二进制.lrc"_s, "\x00\x01\x02 not text"_ba);
    // Both an unreadable file and a file that does not exist must end with code 1 and an empty
    // stdout. mid(3, 2) takes the two characters after in/, the start of the file's name, to look
    // for in stderr.
    for (const QString &file : {u"in/二进制.lrc"_s, u"in/没有.lrc"_s}) {
        const CliResult result = cli.run({u"lrc"_s, cli.abs(file)});
        EXPECT_EQ(result.exitCode, 1) << file.toStdString();
        EXPECT_TRUE(result.err.contains(file.mid(3, 2))) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

TEST_F(CommandLineTest, KscListingIsTheProgramsReading)
{
    // Comments and commands between the karaoke.add lines change nothing; the second line is
    // B; a line in the first second appears at no clock time; a unit without a duration has
    // 0 frames; a tab in the text would end the cell and is shown as a space.
    cli.tree().writeFile(u"in/歌.ksc"_s, "// 示例\r\n"
                                        "karaoke.rows := 2;\r\n"
                                        "karaoke.add('00:19.171', '00:22.525', '我们[Hi]', '350,430,800');\r\n"
                                        "\r\n"
                                        "karaoke.add('00:00.500', '00:02.000', '你\t好', '20,60');\r\n");
    const CliResult result = cli.run({u"ksc"_s, cli.abs(u"in/歌.ksc"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Each row holds start, end, the text as written, three clock cells, the row letter A or B,
    // the text without brackets and each unit with its frames. At 25 fps, 350 ms rounds to 9
    // frames, and 好, which has no duration, gets 0.
    EXPECT_EQ(result.out, u"00:19.171\t00:22.525\t我们[Hi]\t00:18\t00:23\t00:19\tA\t我们Hi\t我:9 们:11 Hi:20\n"
                          "00:00.500\t00:02.000\t你 好\t-00:01\t00:03\t00:00\tB\t你 好\t你:0  :2 好:0\n"_s);
}

TEST_F(CommandLineTest, UnusableKaraokeScriptIsNamedWithItsLine)
{
    // The second line's end time 0x:02.000 is unusable. The message must name the file, the line
    // number and the bad value.
    cli.tree().writeFile(u"in/错时.ksc"_s, "karaoke.rows := 2;\nkaraoke.add('00:01.000', '0x:02.000', 'a', '40');\n");
    cli.tree().writeFile(u"in/二进制.ksc"_s, "\x00\x01\x02 not text"_ba);
    const struct
    {
        QString file;
        QString message; // part of what the user is told
    } cases[] = {
        {u"in/错时.ksc"_s, u"错时.ksc”第2行的结束时间“0x:02.000”"_s},
        {u"in/二进制.ksc"_s, u"二进制.ksc"_s},
        {u"in/没有.ksc"_s, u"没有.ksc"_s},
    };
    for (const auto &c : cases) {
        const CliResult result = cli.run({u"ksc"_s, cli.abs(c.file)});
        EXPECT_EQ(result.exitCode, 1) << c.file.toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

// A command line that must be refused. what names the case, arguments come after a fixed --output,
// and message is text that stderr must contain.
struct BadCommandLine
{
    const char *what;
    QStringList arguments; // "@" stands for the test's folder
    QString message;       // part of what the user is told
};

// Prints only the description, so gtest names the case instead of dumping its QStringList.
void PrintTo(const BadCommandLine &line, std::ostream *os)
{
    *os << line.what;
}

// CommandLineTest's SetUp runs for every case, so in/a.jpg and an empty out folder exist.
class BadCommandLineTest : public CommandLineTest, public ::testing::WithParamInterface<BadCommandLine>
{
};

TEST_P(BadCommandLineTest, EndsWithCodeTwoAndAMessageAndMakesNothing)
{
    // @ is replaced by cli.abs of an empty path, which turns @in/a.jpg into a path inside the test
    // folder.
    QStringList arguments = {u"--output"_s, cli.abs(u"out/相册"_s)};
    for (const QString &argument : GetParam().arguments)
        arguments << QString(argument).replace(u'@', cli.abs(QString()));
    const CliResult result = cli.run(arguments);
    // Code 2 with nothing on stdout and nothing in out shows that the refusal came before any
    // work.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(GetParam().message)) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    EXPECT_TRUE(QDir(cli.abs(u"out"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// Cases with files that SetUp never writes, such as b.png or the ksc files, expect stderr to name
// the file or the command's form. The last case adds a second --output naming the existing in
// folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLineTest,
    ::testing::Values(
        BadCommandLine{"unknown option", {u"--colour"_s, u"@in/a.jpg"_s}, u"未知的选项"_s},
        BadCommandLine{"option without its value", {u"@in/a.jpg"_s, u"--kind"_s}, u"kind"_s},
        BadCommandLine{"unknown kind", {u"--kind"_s, u"MKV"_s, u"@in/a.jpg"_s}, u"MKV"_s},
        BadCommandLine{"size no kind offers", {u"--size"_s, u"333x333"_s, u"@in/a.jpg"_s}, u"333x333"_s},
        BadCommandLine{"size beyond VCD", {u"--kind"_s, u"VCD"_s, u"--size"_s, u"1920x1080"_s, u"@in/a.jpg"_s},
                       u"1920x1080"_s},
        BadCommandLine{"disc image of an MP4 album", {u"--kind"_s, u"MP4"_s, u"--dvd-image"_s, u"@in/a.jpg"_s},
                       u"--dvd-image"_s},
        BadCommandLine{"unknown standard", {u"--standard"_s, u"SECAM"_s, u"@in/a.jpg"_s}, u"SECAM"_s},
        BadCommandLine{"unknown quality", {u"--quality"_s, u"best"_s, u"@in/a.jpg"_s}, u"best"_s},
        BadCommandLine{"picture loop on a photo-length album", {u"--loop-pictures"_s, u"@in/a.jpg"_s},
                       u"--length music"_s},
        BadCommandLine{"negative seed", {u"--seed"_s, u"-1"_s, u"@in/a.jpg"_s}, u"-1"_s},
        BadCommandLine{"no photo", {u"@in/歌.mp3"_s}, u"没有添加相片文件！"_s},
        BadCommandLine{"file of another kind", {u"@in/a.jpg"_s, u"@in/b.png"_s}, u"b.png"_s},
        BadCommandLine{"lyric command without a file", {u"lrc"_s}, u"lrc FILE"_s},
        BadCommandLine{"unknown lyric type", {u"--lyric-type"_s, u"karaoke"_s, u"@in/a.jpg"_s}, u"lrc、ksc 或 both"_s},
        BadCommandLine{"caption without text", {u"--caption"_s, u"|00:01"_s, u"@in/a.jpg"_s}, u"没有输入文字内容！"_s},
        BadCommandLine{"caption time not mm:ss", {u"--caption"_s, u"字|1:5"_s, u"@in/a.jpg"_s}, u"1:5"_s},
        BadCommandLine{"caption effect unknown", {u"--caption"_s, u"字|00:01|30"_s, u"@in/a.jpg"_s}, u"0–29"_s},
        BadCommandLine{"caption colour unknown", {u"--caption"_s, u"字|00:01|1|clPink"_s, u"@in/a.jpg"_s}, u"clPink"_s},
        BadCommandLine{"caption font unknown", {u"--caption"_s, u"字|||clRed|没有这种字体"_s, u"@in/a.jpg"_s},
                       u"没有这种字体"_s},
        BadCommandLine{"caption size out of range", {u"--caption"_s, u"字|||||41"_s, u"@in/a.jpg"_s}, u"41"_s},
        BadCommandLine{"caption style unknown", {u"--caption"_s, u"字||||||bold,wavy"_s, u"@in/a.jpg"_s}, u"wavy"_s},
        BadCommandLine{"karaoke command with two files", {u"ksc"_s, u"@in/a.ksc"_s, u"@in/b.ksc"_s}, u"ksc FILE"_s},
        BadCommandLine{"picture sequence into an existing folder", {u"--kind"_s, u"jpg"_s, u"--output"_s, u"@in"_s,
                                                                   u"@in/a.jpg"_s},
                       u"输入的文件名存在, 请更换保存的文件名！"_s}),
    [](const ::testing::TestParamInfo<BadCommandLine> &param) {
        // gtest names take only letters, digits and underscores, so every other character of what
        // becomes _, for example size beyond VCD becoming size_beyond_VCD. The cast keeps isalnum
        // defined for bytes above 127.
        std::string name = param.param.what;
        for (char &c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

} // namespace
