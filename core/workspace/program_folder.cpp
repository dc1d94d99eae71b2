/*
 * Turns relative paths written with either separator into absolute ones under the program folder,
 * or under the shipped folder for the parts given to readInPlace(). Both folders are stored with
 * "/" and a trailing "/", so resolving is plain concatenation. readInPlace() must come before
 * resolve() for those parts to be redirected.
 */
#include "core/workspace/program_folder.h"

#include "core/workspace/program_location.h"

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

QString normalised(const QString &relative)
{
    QString rel = relative;
    // Leading separators are dropped so the result can follow a folder ending in "/":
    // "\smxcwjj\tp_wj\" gives "smxcwjj/tp_wj/".
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/'))
        rel.remove(0, 1);
    return rel;
}

QString under(const QString &folder, const QString &relative)
{
    return folder + normalised(relative);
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

void ProgramFolder::readInPlace(QStringList parts)
{
    for (QString &part : parts) {
        part = normalised(part);
        // Trailing separators go too, so resolve() can demand a "/" or the end right after a part.
        while (part.endsWith(u'/'))
            part.chop(1);
    }
    m_inPlace = std::move(parts);
}

QString ProgramFolder::resolve(const QString &relative) const
{
    const QString rel = normalised(relative);
    for (const QString &part : m_inPlace) {
        // Whole names only: "wjj_01" does not take in "wjj_012".
        if (rel.startsWith(part) && (rel.size() == part.size() || rel.at(part.size()) == u'/'))
            return m_shippedPath + rel;
    }
    return m_path + rel;
}

QString ProgramFolder::resolveShipped(const QString &relative) const
{
    return under(m_shippedPath, relative);
}

} // namespace velumo
