// The installed layout, from cmake --install to the installed programs at work.
#include "tests/encoder/media_probe.h"
#include "tests/support/temp_tree.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using velumo::test::TempTree;

namespace {

// The outcome of one process. `exitCode` stays -1 when the process could not start or did not exit
// normally.
struct Ran
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Failures are added with ADD_FAILURE, so the test goes on. A process that will not start within
// 10 s returns right away. One that runs past `timeoutMs` is killed and waited for, and its output
// is still collected.
Ran run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Ran result;
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not end in time";
    }
    // A crash gives -1, so its exit code cannot pass as 0.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Every entry under a folder with its size and modification time: what changes when anything
// is written there.
QMap<QString, QString> snapshot(const QString &root)
{
    QMap<QString, QString> entries;
    // Hidden and system entries are included, and every subfolder is walked, so any new file
    // anywhere in the tree changes the snapshot.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The key is the full path and the value is "size mtime-in-ms". An added, removed, resized
        // or rewritten entry changes the map, and QMap equality compares both keys and values.
        entries.insert(info.filePath(),
                       QString::number(info.size()) + u' ' + QString::number(info.lastModified().toMSecsSinceEpoch()));
    }
    return entries;
}

// The build installed under /usr into a temporary DESTDIR and made read-only: no write
// permission, and for root (who ignores permissions) the immutable flag; nothing in it may
// change while the installed programs run.
class InstalledTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // cmake --install puts files under DESTDIR, so a --prefix of /usr lands in `destdir`/usr.
        env.insert(u"DESTDIR"_s, destdir.path());
        const Ran install = run(QStringLiteral(VELUMO_CMAKE),
                                {u"--install"_s, QStringLiteral(VELUMO_BUILD_DIR), u"--prefix"_s, u"/usr"_s}, env);
        ASSERT_EQ(install.exitCode, 0) << install.out.toStdString() << install.err.toStdString();
        // a-w removes write permission for owner, group and others, across the whole tree.
        ASSERT_EQ(run(u"chmod"_s, {u"-R"_s, u"a-w"_s, prefix()}, env).exitCode, 0);
        // Root ignores permissions; the immutable flag stops root too where the file system has
        // it. Either way TearDown() compares the tree with its snapshot.
        if (::geteuid() == 0)
            m_immutable = run(u"chattr"_s, {u"-R"_s, u"+i"_s, prefix()}, env).exitCode == 0;
        // Taken last, once the tree is locked, so the locking steps are part of the baseline.
        m_before = snapshot(prefix());
    }

    void TearDown() override
    {
        // Compared before the tree is unlocked, so the unlocking below cannot show up as a change.
        EXPECT_EQ(snapshot(prefix()), m_before) << "nothing was written into the installed tree";
        const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The flag is cleared only when setting it succeeded.
        if (m_immutable)
            run(u"chattr"_s, {u"-R"_s, u"-i"_s, prefix()}, env);
        // Gives the owner write permission back, since entries cannot be removed from a folder
        // without it.
        run(u"chmod"_s, {u"-R"_s, u"u+w"_s, prefix()}, env);
    }

    QString prefix() const { return destdir.abs(u"usr"_s); }
    QString installed(const QString &relative) const { return prefix() + u'/' + relative; }

    // A user whose home is a temporary folder, with nothing of Velumo yet.
    QProcessEnvironment userEnvironment() const
    {
        // HOME points at a fresh temporary folder. With XDG_DATA_HOME removed, the data folder
        // falls back to HOME/.local/share, where the later tests look. The offscreen platform lets
        // the GUI program run without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, home.path());
        env.remove(u"XDG_DATA_HOME"_s);
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime());
        env.insert(u"TMPDIR"_s, home.abs(u"tmp"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        return env;
    }

    QString runtime() const
    {
        // The runtime folder is made owner-only (0700), the mode the XDG runtime directory rules
        // ask for. The tmp folder named by TMPDIR is made here too, so both exist before any
        // program starts.
        QDir().mkpath(home.abs(u"runtime"_s));
        QFile::setPermissions(home.abs(u"runtime"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir().mkpath(home.abs(u"tmp"_s));
        return home.abs(u"runtime"_s);
    }

    // Two separate trees: `destdir` is locked, while `home` stays writable for the programs.
    TempTree destdir;
    TempTree home;

private:
    // Whether chattr +i succeeded, so TearDown knows to clear it.
    bool m_immutable = false;
    QMap<QString, QString> m_before;
};

} // namespace

TEST_F(InstalledTree, HoldsTheProgramsTheirDataAndTheDesktopFiles)
{
    for (const QString &program : {u"velumo"_s, u"velumo-cli"_s, u"swf2png"_s})
        EXPECT_TRUE(QFileInfo(installed(u"bin/"_s + program)).isExecutable()) << program.toStdString();
    for (const QString &file :
         {u"share/velumo/template-library.manifest"_s, u"share/velumo/smxcwjj/wj_0_or_1/wj_1.rar"_s,
          u"share/velumo/cj/cj.swf"_s, u"share/velumo/help/plugin.html"_s, u"share/velumo/help/templates.html"_s,
          u"share/velumo/yinyuegeci/甜蜜蜜.mp3"_s, u"share/velumo/yinyuegeci/甜蜜蜜.lrc"_s,
          u"share/velumo/yinyuegeci/甜蜜蜜.ksc"_s, u"share/applications/org.velumo.Velumo.desktop"_s,
          u"share/metainfo/org.velumo.Velumo.metainfo.xml"_s, u"share/man/man1/velumo-cli.1.gz"_s})
        EXPECT_TRUE(QFileInfo(installed(file)).isFile()) << file.toStdString();
    // The first template folder must not be empty and must hold the same file names as the second.
    EXPECT_FALSE(QDir(installed(u"share/velumo/smxcwjj/wj_0_or_2/wjj_01"_s)).isEmpty());
    EXPECT_EQ(QDir(installed(u"share/velumo/smxcwjj/wj_0_or_2/wjj_01"_s)).entryList(QDir::Files),
              QDir(installed(u"share/velumo/smxcwjj/wj_0_or_2/wjj_02"_s)).entryList(QDir::Files));
    // Only the user's copy gets the working tree; the start test below finds it under `home`.
    EXPECT_FALSE(QFileInfo::exists(installed(u"share/velumo/smxcwjj/tp_wj"_s))) << "no working tree is installed";

    for (const int size : {48, 128, 256}) {
        const QImage icon(installed(u"share/icons/hicolor/%1x%1/apps/org.velumo.Velumo.png"_s.arg(size)));
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_EQ(icon.size(), QSize(size, size));
        // Corner alpha 0 and centre alpha 255, at 48, 128 and 256 pixels.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "transparent corner";
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << "the picture in the middle";
    }
    QFile svg(installed(u"share/icons/hicolor/scalable/apps/org.velumo.Velumo.svg"_s));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
}

TEST_F(InstalledTree, DesktopEntryAndMetainfoValidate)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both validators must exit with 0; their output is printed on failure.
    const Ran desktop = run(u"desktop-file-validate"_s, {installed(u"share/applications/org.velumo.Velumo.desktop"_s)}, env);
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out.toStdString() << desktop.err.toStdString();
    const Ran metainfo = run(u"appstreamcli"_s,
                             {u"validate"_s, u"--no-net"_s, installed(u"share/metainfo/org.velumo.Velumo.metainfo.xml"_s)}, env);
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString() << metainfo.err.toStdString();
}

TEST_F(InstalledTree, ManualPageShowsTheOptionsOfTheHelp)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width of 80 columns and a UTF-8 locale make the page render the same everywhere,
    // including its non-ASCII text.
    env.insert(u"MANWIDTH"_s, u"80"_s);
    env.insert(u"LANG"_s, u"C.UTF-8"_s);
    const Ran page = run(u"man"_s, {u"-l"_s, installed(u"share/man/man1/velumo-cli.1.gz"_s)}, env);
    ASSERT_EQ(page.exitCode, 0) << page.err.toStdString();
    const Ran help = run(installed(u"bin/velumo-cli"_s), {u"--help"_s}, userEnvironment());
    // Each option must appear both in --help and in the manual page.
    for (const QString &option : {u"--output"_s, u"--dvd-image"_s, u"--caption"_s, u"--dump-tables"_s, u"--version"_s}) {
        EXPECT_TRUE(help.out.contains(option)) << option.toStdString();
        EXPECT_TRUE(page.out.contains(option)) << option.toStdString() << page.out.toStdString();
    }
    EXPECT_TRUE(page.out.contains(u"相册的名称（保存对话框中的文件名）"_s)) << page.out.toStdString();
    // Anything man writes on stderr counts as a warning.
    EXPECT_TRUE(page.err.trimmed().isEmpty()) << "no troff warnings: " << page.err.toStdString();
}

TEST_F(InstalledTree, BothProgramsPrintTheirVersion)
{
    // No display is needed to ask.
    QProcessEnvironment env = userEnvironment();
    // Both QT_QPA_PLATFORM and DISPLAY are removed, so --version must answer without any display.
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.remove(u"DISPLAY"_s);
    const Ran program = run(installed(u"bin/velumo"_s), {u"--version"_s}, env);
    EXPECT_EQ(program.exitCode, 0);
    // VELUMO_VERSION is joined to the literal at compile time, so the whole line must match
    // exactly.
    EXPECT_EQ(program.out, u"velumo " VELUMO_VERSION "\n"_s);
    const Ran cli = run(installed(u"bin/velumo-cli"_s), {u"--version"_s}, userEnvironment());
    EXPECT_EQ(cli.exitCode, 0);
    EXPECT_EQ(cli.out, u"velumo-cli " VELUMO_VERSION "\n"_s);
}

TEST_F(InstalledTree, InstalledCliMakesAnAlbumFromTheInstalledSamples)
{
    const QString samples = installed(u"share/velumo/yinyuegeci/"_s);
    // Sorted by name, so `photos[0]` and `photos[1]` are always the same two files.
    const QStringList photos = QDir(samples + u"相片"_s).entryList({u"*.jpg"_s}, QDir::Files, QDir::Name);
    ASSERT_GE(photos.size(), 2);
    const QString album = home.abs(u"相册.mpg"_s);
    // The output is named without an extension, and the album is expected at "相册.mpg". The timeout
    // is 600000 ms (10 minutes).
    const Ran made = run(installed(u"bin/velumo-cli"_s),
                         {u"--size"_s, u"320x176"_s, u"--seed"_s, u"5"_s, u"--output"_s, home.abs(u"相册"_s),
                          samples + u"相片/"_s + photos[0], samples + u"相片/"_s + photos[1],
                          samples + u"甜蜜蜜.mp3"_s, samples + u"甜蜜蜜.lrc"_s},
                         userEnvironment(), 600000);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains(u"相册已制作完成"_s)) << made.out.toStdString();

    const velumo::test::ProbedFile probed = velumo::test::probeMedia(album);
    const velumo::test::ProbedStream *video = probed.first(u"video"_s);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->width, 320);
    EXPECT_GT(video->frames, 25);
    EXPECT_NE(probed.first(u"audio"_s), nullptr);
    // A run of the CLI must leave nothing in the user's data folder.
    EXPECT_FALSE(QFileInfo::exists(home.abs(u".local/share/velumo"_s))) << "velumo-cli works in a folder of its own";
}

TEST_F(InstalledTree, InstalledProgramStartsInTheUsersOwnFolder)
{
    // The number of shipped template files, which the first start must report in its output.
    const int shippedTemplates =
        int(QDir(installed(u"share/velumo/smxcwjj/wj_0_or_2/wjj_02"_s)).entryList(QDir::Files).size());
    ASSERT_GT(shippedTemplates, 0);

    const Ran first = run(installed(u"bin/velumo"_s), {u"--check-start"_s}, userEnvironment());
    ASSERT_EQ(first.exitCode, 0) << first.out.toStdString() << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(u"读取模板 %1 个"_s.arg(shippedTemplates))) << first.out.toStdString();

    const QString user = home.abs(u".local/share/velumo/"_s);
    EXPECT_TRUE(QFileInfo(user + u"smxcwjj/tp_wj/tp_slt_1"_s).isDir()) << "the working tree is in the user's folder";
    EXPECT_EQ(QDir(user + u"smxcwjj/wj_0_or_2/wjj_02"_s).entryList(QDir::Files),
              QDir(installed(u"share/velumo/smxcwjj/wj_0_or_2/wjj_02"_s)).entryList(QDir::Files));
    QFile copied(user + u"template-library.manifest"_s);
    QFile shipped(installed(u"share/velumo/template-library.manifest"_s));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), shipped.readAll());

    // The next start finds the copy in place and does not copy it again.
    const QMap<QString, QString> library = snapshot(user + u"smxcwjj/wj_0_or_2/wjj_01"_s);
    const Ran second = run(installed(u"bin/velumo"_s), {u"--check-start"_s}, userEnvironment());
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(snapshot(user + u"smxcwjj/wj_0_or_2/wjj_01"_s), library);
}

TEST_F(InstalledTree, InstalledProgramNamesAUserFolderItCannotCreate)
{
    // A plain file at the path of the user's folder stops that folder from being created. The
    // program must exit with 1 and name the path on stderr.
    QDir().mkpath(home.abs(u".local/share"_s));
    QFile blocker(home.abs(u".local/share/velumo"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const Ran start = run(installed(u"bin/velumo"_s), {u"--check-start"_s}, userEnvironment());
    EXPECT_EQ(start.exitCode, 1);
    EXPECT_TRUE(start.err.contains(u"无法创建工作文件夹"_s)) << start.err.toStdString();
    EXPECT_TRUE(start.err.contains(home.abs(u".local/share/velumo"_s))) << start.err.toStdString();
}
