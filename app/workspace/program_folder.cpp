#include "app/workspace/program_folder.h"

#include "app/workspace/program_location.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

QString asFolder(const QString &folder)
{
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

QString under(const QString &folder, const QString &relative)
{
    QString rel = relative;
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/'))
        rel.remove(0, 1);
    return folder + rel;
}

} // namespace

ProgramFolder::ProgramFolder(const QString &folder, const QString &shippedFolder)
    : m_path(asFolder(folder))
    , m_shippedPath(shippedFolder.isEmpty() ? m_path : asFolder(shippedFolder))
{
}

ProgramFolder ProgramFolder::ofExecutable()
{
    return locateRunningProgram();
}

QString ProgramFolder::resolve(const QString &relative) const
{
    return under(m_path, relative);
}

QString ProgramFolder::resolveShipped(const QString &relative) const
{
    return under(m_shippedPath, relative);
}

} // namespace velumo
