#include "core/base/desktop_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// Local folders and pages go by path: launchers that check a file's existence take a
// "file://...#part" address for a missing file. The page then opens at its top.
QString argumentFor(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.toString(QUrl::FullyEncoded);
}

constexpr int kStartWaitMs = 5000;
constexpr int kAnswerWaitMs = 3000;

} // namespace

DesktopOpening openOnDesktop(const QUrl &url)
{
    // Parented to the application so that a launcher still running when we stop waiting is
    // neither killed nor leaked.
    auto *launcher = new QProcess(QCoreApplication::instance());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    launcher->start(u"xdg-open"_s, {argumentFor(url)});
    if (!launcher->waitForStarted(kStartWaitMs)) {
        delete launcher;
        return DesktopOpening::NoLauncher;
    }
    if (!launcher->waitForFinished(kAnswerWaitMs)) {
        QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
        return DesktopOpening::Opened;
    }
    const bool opened = launcher->exitStatus() == QProcess::NormalExit && launcher->exitCode() == 0;
    delete launcher;
    return opened ? DesktopOpening::Opened : DesktopOpening::NothingOpensIt;
}

QString cannotOpenMessage(const QUrl &url, DesktopOpening why)
{
    const QString what = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    if (why == DesktopOpening::NoLauncher)
        return u"无法打开：\n%1\n系统中没有 xdg-open，请安装 xdg-utils，或自己打开它。"_s.arg(what);
    const QString kind = url.isLocalFile() ? u"文件夹或文件"_s : u"网页"_s;
    return u"无法打开：\n%1\n系统没有设置打开这种%2的程序，请在系统设置中选择默认程序，或自己打开它。"_s.arg(what, kind);
}

} // namespace velumo
