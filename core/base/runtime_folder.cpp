/*
 * Finds a runtime folder for the user and, when the session gives none, puts one into the process
 * environment. runtimeFolder prefers XDG_RUNTIME_DIR and otherwise builds a per-user folder under
 * the temporary folder. provideRuntimeFolder calls it and exports the result only after checking
 * its permissions.
 */
#include "core/base/runtime_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

QString userName()
{
#ifdef Q_OS_UNIX
    // The effective user's account name comes first. USER, and after it the word "user", are used
    // only when that lookup gives nothing.
    if (const passwd *entry = getpwuid(geteuid()); entry != nullptr && entry->pw_name != nullptr)
        return QString::fromLocal8Bit(entry->pw_name);
#endif
    return qEnvironmentVariable("USER", u"user"_s);
}

constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                             | QFileDevice::WriteUser | QFileDevice::ExeUser;

} // namespace

QString runtimeFolder()
{
    if (const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR"); !session.isEmpty())
        return session;
    const QString folder = QDir::tempPath() + u"/runtime-"_s + userName();
    // Permissions are set only on a folder made here. An existing one is returned as it is, and
    // provideRuntimeFolder then decides whether to use it.
    if (!QFileInfo(folder).isDir() && QDir().mkpath(folder))
        QFile::setPermissions(folder, kUserOnly);
    return folder;
}

void provideRuntimeFolder()
{
    // A session's own folder is never replaced.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = runtimeFolder();
    const QFileInfo info(folder);
    // Only a folder that is the user's alone; otherwise Qt chooses, and says so.
    if (info.isDir() && info.isWritable() && info.permissions() == kUserOnly)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

} // namespace velumo
