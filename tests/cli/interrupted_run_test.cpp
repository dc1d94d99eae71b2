// Runs of the real velumo-cli that are stopped, frozen or killed on the way, and what they
// leave in the album's folder and in the temporary folder.
#include "tests/cli/cli_run.h"
#include "tests/support/qt_printers.h"
#include "tests/support/jpeg_fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace velumo::test;

namespace {

struct ChildProcess
{
    qint64 pid = 0;
    QChar state; // as /proc shows it: R running, S sleeping, T stopped, Z ended but not waited for
};

// The child of `parent` whose program is `name`, read from /proc.
std::optional<ChildProcess> childNamed(qint64 parent, const QString &name)
{
    for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(u"/proc/"_s + entry + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid ..."; comm may hold spaces and brackets, the last ')' ends it.
        const QString line = QString::fromLocal8Bit(stat.readAll());
        const qsizetype open = line.indexOf(u'(');
        const qsizetype close = line.lastIndexOf(u')');
        if (open < 0 || close < open)
            continue;
        const QStringList rest = line.mid(close + 2).split(u' ');
        if (rest.size() >= 2 && rest[1].toLongLong() == parent && line.mid(open + 1, close - open - 1) == name)
            return ChildProcess{entry.toLongLong(), rest[0].at(0)};
    }
    return std::nullopt;
}

bool processGone(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

// Hidden and ordinary entries of `folder`, sorted.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class InterruptedRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cli.tree().writeFile(u"in/横.jpg"_s, encodeJpeg(quadrantPicture(QSize(400, 300))));
        cli.tree().writeFile(u"in/竖.jpg"_s, encodeJpeg(quadrantPicture(QSize(300, 400))));
        cli.tree().makeFolder(u"out"_s);
    }

    QStringList photos() const { return {cli.abs(u"in/横.jpg"_s), cli.abs(u"in/竖.jpg"_s)}; }

    // Puts a disc tool first on the PATH of the runs started here: it stops itself at once
    // (a frozen tool, sure to be caught while it runs), and once continued is the real tool.
    void freezeAtStart(const QString &tool)
    {
        const QString real = QStandardPaths::findExecutable(tool);
        ASSERT_FALSE(real.isEmpty()) << tool.toStdString() << " is not installed";
        cli.tree().writeFile(u"tools/"_s + tool, "#!/bin/sh\nkill -STOP $$\nexec '" + real.toLocal8Bit() + "' \"$@\"\n");
        QFile::setPermissions(cli.abs(u"tools/"_s + tool), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        m_path = cli.abs(u"tools"_s) + u':' + qEnvironmentVariable("PATH");
    }

    void start(QProcess &process, const QStringList &arguments) const
    {
        QProcessEnvironment environment = cli.environment();
        if (!m_path.isEmpty())
            environment.insert(u"PATH"_s, m_path);
        process.setProcessEnvironment(environment);
        process.start(cli.programPath(), arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    // Waits for `run`'s `tool` to be frozen by freezeAtStart(); its process id.
    static qint64 waitForFrozen(QProcess &run, const QString &tool)
    {
        while (run.state() == QProcess::Running) {
            if (const std::optional<ChildProcess> child = childNamed(run.processId(), tool); child && child->state == u'T')
                return child->pid;
            run.waitForFinished(20);
        }
        ADD_FAILURE() << "the run ended before " << tool.toStdString() << " ran:\n"
                      << run.readAllStandardError().toStdString();
        return 0;
    }

    // Waits until `run` writes album frames, which its progress line tells.
    static void waitForFrames(QProcess &run)
    {
        run.setReadChannel(QProcess::StandardError);
        QByteArray err;
        while (!err.contains("帧/秒") && run.waitForReadyRead(60000))
            err += run.readAllStandardError();
        ASSERT_TRUE(err.contains("帧/秒")) << err.toStdString();
    }

    bool hiddenEntryIn(const QString &folder, const QString &ending) const
    {
        const QStringList entries = entriesOf(folder);
        return std::any_of(entries.begin(), entries.end(),
                           [&](const QString &entry) { return entry.startsWith(u'.') && entry.endsWith(ending); });
    }

    CliFolder cli;
    QString m_path;
};

class StopDuringDiscImageTest : public InterruptedRunTest, public ::testing::WithParamInterface<const char *>
{
};

INSTANTIATE_TEST_SUITE_P(DiscTools, StopDuringDiscImageTest, ::testing::Values("dvdauthor", "genisoimage"),
                         [](const ::testing::TestParamInfo<const char *> &param) { return std::string(param.param); });

// Termination (what a stop sends) while a disc tool runs ends the tool at once and the run
// with the album but no disc image, and no disc files anywhere.
TEST_P(StopDuringDiscImageTest, TerminationEndsTheToolAndLeavesNoDiscFiles)
{
    const QString tool = QString::fromLatin1(GetParam());
    freezeAtStart(tool);
    QProcess run;
    start(run, QStringList{u"--size"_s, u"320x176"_s, u"--dvd-image"_s, u"--output"_s, cli.abs(u"out/相册"_s)} + photos());
    const qint64 frozen = waitForFrozen(run, tool);
    ASSERT_NE(frozen, 0);

    ::kill(pid_t(run.processId()), SIGTERM);
    // The tool stays frozen: only a run that ends it ends in time.
    if (!run.waitForFinished(20000)) {
        ::kill(pid_t(frozen), SIGCONT);
        run.waitForFinished(120000);
        FAIL() << "the run went on after termination; it ended with " << run.exitCode() << ":\n"
               << run.readAllStandardOutput().toStdString() << run.readAllStandardError().toStdString();
    }
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    const QString err = QString::fromUtf8(run.readAllStandardError());
    EXPECT_EQ(run.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(u"已停止生成 DVD 光盘映像，相册文件已经制作完成。"_s)) << err.toStdString();
    EXPECT_FALSE(out.contains(u"相册已制作完成"_s)) << out.toStdString();
    EXPECT_TRUE(processGone(frozen)) << tool.toStdString() << " still runs";
    if (!processGone(frozen))
        ::kill(pid_t(frozen), SIGKILL);
    EXPECT_EQ(entriesOf(cli.abs(u"out"_s)), QStringList{u"相册.mpg"_s});
    EXPECT_EQ(entriesOf(cli.tempFolder()), QStringList());
}

// Names that look like a run's scratch but are not its own: the next run leaves them.
struct LookAlike
{
    const char *path; // in the test's tree
    const char *why;
    bool folder;
};

const LookAlike kLookAlikes[] = {
    {"out/.相册二.mpg.a1b2c3.part.avi", "another extension than its album's", false},
    {"out/.相册二.mpg.A1B2C3.part.mpg", "a tag in capitals", false},
    {"out/.相册二.mpg.a1b2c.part.mpg", "a tag of five digits", false},
    {"out/相册二.mpg.a1b2c3.part.mpg", "not hidden", false},
    {"out/.相册二.mpg.a1b2c3.part.mpg.bak", "more after the name", false},
    {"out/.相册一.mpg.a1b2c3.dvd", "a disc folder holding a file the tools never write", true},
    {"out/.相册一.mpg.b1b2c3.dvd", "a file, not a folder", false},
    {"tmp/velumo-cli-abc12", "a tag of five", true},
    {"tmp/velumo-cli-abc123.txt", "more after the name", true},
    {"tmp/velumo-cli-abc124", "a file, not a folder", false},
    {"tmp/velumo-abc123", "another program's", true},
};

// After hard kills a later run to the same folder removes what the killed runs left, both
// their hidden part files and disc folders beside the album and their folders in the
// temporary folder, and nothing else: neither files that only look like theirs nor the files
// of a run still going, which then completes its album.
TEST_F(InterruptedRunTest, ALaterRunRemovesWhatKilledRunsLeftAndNothingOfARunStillGoing)
{
    for (const LookAlike &lookAlike : kLookAlikes) {
        const QString path = QString::fromUtf8(lookAlike.path);
        if (lookAlike.folder)
            cli.tree().writeFile(path + u"/我的.txt"_s, "mine");
        else
            cli.tree().writeFile(path, "mine");
    }
    // A link named as a disc folder, to a folder holding only what a disc folder holds.
    cli.tree().writeFile(u"elsewhere/title.mpg"_s, "mine");
    ASSERT_TRUE(QFile::link(cli.abs(u"elsewhere"_s), cli.abs(u"out/.相册一.mpg.c1b2c3.dvd"_s)));
    const QStringList userOut = entriesOf(cli.abs(u"out"_s));
    const QStringList userTemp = entriesOf(cli.tempFolder());
    const auto runFolders = [&] {
        QStringList folders = entriesOf(cli.tempFolder());
        for (const QString &entry : userTemp)
            folders.removeAll(entry);
        return folders;
    };

    // Killed while its disc tool runs: the album is made, the disc folder stays.
    freezeAtStart(u"dvdauthor"_s);
    QProcess killedDisc;
    start(killedDisc, QStringList{u"--size"_s, u"320x176"_s, u"--dvd-image"_s, u"--output"_s, cli.abs(u"out/相册一"_s)} + photos());
    const qint64 frozen = waitForFrozen(killedDisc, u"dvdauthor"_s);
    ASSERT_NE(frozen, 0);
    killedDisc.kill();
    killedDisc.waitForFinished();
    ::kill(pid_t(frozen), SIGKILL);
    // Killed while it writes frames: the hidden part file stays.
    QProcess killedAlbum;
    start(killedAlbum, QStringList{u"--size"_s, u"1920x1080"_s, u"--output"_s, cli.abs(u"out/相册二"_s)} + photos());
    waitForFrames(killedAlbum);
    killedAlbum.kill();
    killedAlbum.waitForFinished();
    ASSERT_TRUE(hiddenEntryIn(cli.abs(u"out"_s), u".dvd"_s) && hiddenEntryIn(cli.abs(u"out"_s), u".part.mpg"_s))
        << entriesOf(cli.abs(u"out"_s)).join(u' ').toStdString();

    // Frozen while it writes frames: its part file and folders are in use.
    QProcess going;
    start(going, QStringList{u"--size"_s, u"1920x1080"_s, u"--output"_s, cli.abs(u"out/相册三"_s)} + photos());
    waitForFrames(going);
    ::kill(pid_t(going.processId()), SIGSTOP);
    const QStringList goingOut = entriesOf(cli.abs(u"out"_s));
    const QStringList runsSoFar = runFolders();

    const CliResult later = cli.run(
        QStringList{u"--size"_s, u"320x176"_s, u"--dvd-image"_s, u"--output"_s, cli.abs(u"out/相册四"_s)} + photos());
    EXPECT_EQ(later.exitCode, 0) << later.err.toStdString();
    ::kill(pid_t(going.processId()), SIGCONT);

    // Left beside the albums: the user's files and the frozen run's part file.
    QStringList expectedOut = userOut + QStringList{u"相册一.mpg"_s, u"相册四.iso"_s, u"相册四.mpg"_s};
    for (const QString &entry : goingOut) {
        if (entry.startsWith(u".相册三.mpg."_s))
            expectedOut << entry;
    }
    expectedOut.sort();
    EXPECT_EQ(entriesOf(cli.abs(u"out"_s)), expectedOut);
    EXPECT_EQ(entriesOf(cli.abs(u"elsewhere"_s)), QStringList{u"title.mpg"_s});
    // In the temporary folder: the user's files and the frozen run's folder.
    const QStringList left = runFolders();
    EXPECT_EQ(left.size(), 1) << left.join(u' ').toStdString();
    EXPECT_TRUE(left.isEmpty() || runsSoFar.contains(left.first()));
    for (const LookAlike &lookAlike : kLookAlikes)
        EXPECT_TRUE(cli.tree().exists(QString::fromUtf8(lookAlike.path))) << lookAlike.path << ": " << lookAlike.why;

    // The frozen run, continued, completes its album and removes its own files.
    ASSERT_TRUE(going.waitForFinished(120000));
    EXPECT_EQ(going.exitCode(), 0) << going.readAllStandardError().toStdString();
    expectedOut = userOut + QStringList{u"相册一.mpg"_s, u"相册三.mpg"_s, u"相册四.iso"_s, u"相册四.mpg"_s};
    expectedOut.sort();
    EXPECT_EQ(entriesOf(cli.abs(u"out"_s)), expectedOut);
    EXPECT_EQ(entriesOf(cli.tempFolder()), userTemp);
}

} // namespace
