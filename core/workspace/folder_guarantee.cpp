/*
 * Creates a working folder, retrying until a deadline, and builds the failure reported when it
 * cannot. Each round checks for the folder, lets pending events run, tries mkpath, and sleeps 50
 * ms before trying again.
 */
#include "core/workspace/folder_guarantee.h"

#include "core/base/failure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void ensureFolder(const QString &folder, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    for (;;) {
        if (QFileInfo(folder).isDir())
            return;
        // Events are processed only when an application object exists, so this also works before
        // one is created.
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents();
        // mkpath succeeding is not taken on its own word; the folder is checked again as a
        // directory.
        if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
            return;
        // The deadline is checked only after an attempt, so even zero patience makes one try.
        if (deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    throw unusableWorkingFolder(folder);
}

Failure unusableWorkingFolder(const QString &folder)
{
    return Failure(u"无法创建工作文件夹：\n"_s + QDir::toNativeSeparators(QDir::cleanPath(folder))
                   + u"\n请确认这个文件夹可以写入，然后重新启动软件。"_s);
}

} // namespace velumo
