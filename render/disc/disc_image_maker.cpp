/*
 * Turns a finished title into a DVD image. It writes the authoring XML into the scratch folder of
 * DiscImageFiles, then runs dvdauthor and genisoimage there, one after the other. runTool() polls
 * each process every 100 ms, feeding its merged output to the progress parsers and running the
 * caller's events, so a stop() set from those events can kill it. Authoring covers 0 to 50 of the
 * reported progress and imaging 50 to 100. A missing or failing tool throws Failure; a stop
 * returns false.
 */
#include "render/disc/disc_image_maker.h"

#include "core/base/ascii_digits.h"
#include "core/base/failure.h"
#include "core/base/system_cause.h"
#include "render/disc/disc_image_files.h"
#include "render/disc/disc_tool_progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// Decimal bytes of a single-layer disc; a larger image only draws a log warning, not a failure.
constexpr qint64 kSingleLayerBytes = 4'700'000'000;
constexpr int kKeptToolLines = 12;

QString findTool(const QString &name, const QString &package)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        throw Failure(u"找不到 %1 程序，无法生成 DVD 光盘映像。请先安装软件包 %2。"_s.arg(name, package));
    return path;
}

// The last lines a tool printed, for the log when it fails.
QStringList lastLines(const QString &output)
{
    // Carriage returns split lines too, since the tools rewrite one status line in place; blank
    // pieces are dropped.
    QStringList lines = output.split(QRegularExpression(u"[\r\n]+"_s), Qt::SkipEmptyParts);
    if (lines.size() > kKeptToolLines)
        lines = lines.mid(lines.size() - kKeptToolLines);
    return lines;
}

} // namespace

DiscImageMaker::DiscImageMaker(DiscImageHooks hooks)
    : m_hooks(std::move(hooks))
{
}

QString DiscImageMaker::volumeLabelFor(const QString &albumName)
{
    // Each run of spaces, underscores and hyphens becomes one underscore, never at the start, and
    // other characters are dropped: "Our  trip - beach!" gives "OUR_TRIP_BEACH".
    QString label;
    for (QChar c : albumName) {
        if (label.size() == 32)
            break;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || isAsciiDigit(c))
            label += c.toUpper();
        else if ((c == u' ' || c == u'_' || c == u'-') && !label.isEmpty() && !label.endsWith(u'_'))
            label += u'_';
    }
    while (label.endsWith(u'_'))
        label.chop(1);
    return label.isEmpty() ? u"ALBUM"_s : label;
}

bool DiscImageMaker::make(const DiscImageFiles &files, const DiscTitle &title, const QString &volumeLabel)
{
    // Cleared on each call, so a stop from an earlier run does not end this one.
    m_stopped = false;
    const QString authoring = findTool(u"dvdauthor"_s, u"dvdauthor"_s);
    const QString imaging = findTool(u"genisoimage"_s, u"genisoimage"_s);

    QFile xml(files.inScratch(DiscImageFiles::authoringName()));
    if (!xml.open(QIODevice::WriteOnly | QIODevice::Truncate) || xml.write(authoringXml(title).toUtf8()) < 0) {
        const int error = errno;
        throw Failure(u"生成 DVD 光盘映像失败：无法写入“%1”（%2）。"_s.arg(QDir::toNativeSeparators(xml.fileName()),
                                                                         systemCauseText(error)),
                      xml.errorString());
    }
    xml.close();

    // The title's size lets authoring progress be read from the megabytes dvdauthor reports having
    // read.
    const qint64 titleBytes = QFileInfo(files.inScratch(title.videoFile)).size();
    if (m_hooks.log)
        m_hooks.log(u"正在生成 DVD 光盘结构（dvdauthor）……"_s);
    report(0);
    if (!runTool(Step::Authoring, authoring,
                 {u"-o"_s, DiscImageFiles::discName(), u"-x"_s, DiscImageFiles::authoringName()}, files, titleBytes,
                 title.ntsc))
        return false;

    if (m_hooks.log)
        m_hooks.log(u"正在写入 DVD 光盘映像（genisoimage）……"_s);
    // Not quiet: its "% done" lines (one for each 5000 sectors written) are the step's progress.
    if (!runTool(Step::Image, imaging,
                 {u"-input-charset"_s, u"utf-8"_s, u"-dvd-video"_s, u"-V"_s, volumeLabel, u"-o"_s,
                  DiscImageFiles::stagedImageName(), DiscImageFiles::discName()},
                 files, titleBytes, title.ntsc))
        return false;
    report(100);

    const qint64 imageBytes = QFileInfo(files.inScratch(DiscImageFiles::stagedImageName())).size();
    if (imageBytes <= 0)
        throw Failure(u"生成 DVD 光盘映像失败：genisoimage 没有写出映像文件。"_s);
    if (imageBytes > kSingleLayerBytes && m_hooks.log)
        m_hooks.log(u"光盘映像有 %1 GB，超出单层 DVD 的 4.7 GB，需要刻录到双层 DVD。"_s.arg(imageBytes / 1e9, 0, 'f', 1));
    return true;
}

bool DiscImageMaker::runTool(Step step, const QString &program, const QStringList &arguments,
                             const DiscImageFiles &files, qint64 titleBytes, bool ntsc)
{
    QProcess process;
    // Merged channels let status lines on either stream be parsed and kept for the failure log.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(files.scratchFolder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VIDEO_FORMAT"_s, ntsc ? u"NTSC"_s : u"PAL"_s);
    process.setProcessEnvironment(environment);
    const QString name = QFileInfo(program).fileName();
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw Failure(u"生成 DVD 光盘映像失败：无法启动 %1。"_s.arg(name), process.errorString());

    QString output;
    const auto readOutput = [&] {
        const QString chunk = QString::fromLocal8Bit(process.readAll());
        if (chunk.isEmpty())
            return;
        output += chunk;
        // Output is capped: past 64K characters only the last 16K are kept, which is enough for
        // the closing lines the failure log shows.
        if (output.size() > 64 * 1024)
            output = output.right(16 * 1024);
        const std::optional<int> percent =
            step == Step::Authoring ? authoringProgress(chunk, titleBytes) : imageProgress(chunk);
        if (percent)
            report(step == Step::Authoring ? *percent / 2 : 50 + *percent / 2);
    };
    // Waiting in 100 ms slices keeps output read, events processed and a stop noticed while the
    // tool runs.
    while (!process.waitForFinished(100)) {
        readOutput();
        if (m_hooks.processEvents)
            m_hooks.processEvents();
        if (m_stopped) {
            process.kill();
            // Waits for the killed process so it has ended before make() returns false.
            process.waitForFinished();
            return false;
        }
        if (process.state() == QProcess::NotRunning)
            break;
    }
    // Reads whatever the tool printed after the last slice.
    readOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (m_hooks.log) {
            for (const QString &line : lastLines(output))
                m_hooks.log(name + u": "_s + line);
        }
        throw Failure(u"生成 DVD 光盘映像失败：%1 出错（退出码 %2）。相册文件已经制作完成。"_s.arg(name, QString::number(process.exitCode())));
    }
    return true;
}

void DiscImageMaker::report(int percent)
{
    if (m_hooks.progress)
        m_hooks.progress(percent);
}

} // namespace velumo
