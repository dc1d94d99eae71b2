/*
 * Chooses the program and shipped folders from the files around the executable. The checks run in
 * order, so a library beside the executable wins even when a share folder also exists.
 */
#include "core/workspace/program_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

ProgramFolder locateProgram(const QString &executableFolder, const QString &userDataHome)
{
    const QDir executable(executableFolder);
    if (QFileInfo(executable.filePath(u"smxcwjj"_s)).isDir())
        return ProgramFolder(executable.absolutePath());
    // cleanPath folds the "..", so an executable in /usr/bin gives /usr/share/velumo.
    const QString shipped = QDir::cleanPath(executable.absoluteFilePath(u"../share/velumo"_s));
    if (QFileInfo(shipped).isDir())
        return ProgramFolder(QDir::cleanPath(userDataHome + u"/velumo"_s), shipped);
    return ProgramFolder(executable.absolutePath());
}

ProgramFolder locateRunningProgram()
{
    return locateProgram(QCoreApplication::applicationDirPath(),
                         QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace velumo
