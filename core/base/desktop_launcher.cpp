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

bool openOnDesktop(const QUrl &url)
{
    // Parented to the application so that a launcher still running when we stop waiting is
    // neither killed nor leaked.
    auto *launcher = new QProcess(QCoreApplication::instance());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    launcher->start(u"xdg-open"_s, {argumentFor(url)});
    if (!launcher->waitForStarted(kStartWaitMs)) {
        delete launcher;
        return false;
    }
    if (!launcher->waitForFinished(kAnswerWaitMs)) {
        QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
        return true;
    }
    const bool opened = launcher->exitStatus() == QProcess::NormalExit && launcher->exitCode() == 0;
    delete launcher;
    return opened;
}

QString cannotOpenMessage(const QUrl &url)
{
    const QString what = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    return u"没有可以打开它的程序：\n%1\n请安装 xdg-utils 和打开它的程序，或自己打开它。"_s.arg(what);
}

} // namespace velumo
