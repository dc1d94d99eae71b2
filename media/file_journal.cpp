#include "media/file_journal.h"

#include "core/base/failure.h"
#include "core/workspace/folder_guarantee.h"
#include "core/workspace/tree_removal.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

bool present(const QString &path)
{
    // A dangling link is an entry too.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

FileJournal::FileJournal(const QString &scratchFolder)
    : m_scratch(QDir::cleanPath(scratchFolder))
{
    removeTree(m_scratch);
    if (!QDir().mkpath(m_scratch))
        throw Failure(u"无法创建文件夹：%1"_s.arg(shown(m_scratch)));
}

FileJournal::~FileJournal()
{
    // Nobody is left to tell where kept files are; they are kept all the same.
    if (m_open)
        static_cast<void>(rollback());
}

bool FileJournal::rename(const QString &fromPath, const QString &toPath)
{
    const QString from = QDir::cleanPath(fromPath);
    const QString to = QDir::cleanPath(toPath);
    if (!present(from))
        return false;
    if (from == to)
        return true;
    if (present(to) || !QDir().rename(from, to))
        throw Failure(u"无法把“%1”改名为“%2”。"_s.arg(shown(from), shown(to)));
    m_steps.push_back({Kind::Renamed, to, from});
    return true;
}

void FileJournal::remove(const QString &entry)
{
    const QString path = QDir::cleanPath(entry);
    if (!present(path))
        return;
    m_steps.push_back({Kind::Removed, path, setAside(path)});
}

void FileJournal::write(const QString &target, const QByteArray &bytes)
{
    const QString path = QDir::cleanPath(target);
    const QString aside = present(path) ? setAside(path) : QString();
    // Recorded before writing: a half-written file is removed by the rollback too.
    m_steps.push_back({Kind::Written, path, aside});
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure(u"无法写入文件：%1"_s.arg(shown(path)));
}

void FileJournal::makeFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    if (QFileInfo(path).isDir())
        return;
    // Only the topmost folder that was missing needs to go again on a rollback.
    QString topmost = path;
    while (!present(QFileInfo(topmost).path()))
        topmost = QFileInfo(topmost).path();
    m_steps.push_back({Kind::Made, topmost, QString()});
    ensureFolder(path);
}

QString FileJournal::setAside(const QString &path)
{
    const QString aside = m_scratch + u'/' + QString::number(++m_asideCount) + u'_' + QFileInfo(path).fileName();
    if (!QDir().rename(path, aside))
        throw Failure(u"无法删除“%1”。"_s.arg(shown(path)));
    return aside;
}

void FileJournal::commit()
{
    finish();
}

QString FileJournal::rollback()
{
    bool complete = true;
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step)
        complete = undo(*step) && complete;
    if (complete) {
        finish();
        return {};
    }
    m_steps.clear();
    m_open = false;
    return keepScratch();
}

bool FileJournal::undo(const Step &step) const
{
    switch (step.kind) {
    case Kind::Renamed:
        return QDir().rename(step.path, step.other);
    case Kind::Written:
        // A write that failed before its file appeared leaves nothing to remove.
        if (present(step.path) && !QFile::remove(step.path))
            return false;
        return step.other.isEmpty() || QDir().rename(step.other, step.path);
    case Kind::Removed:
        return QDir().rename(step.other, step.path);
    case Kind::Made:
        removeTree(step.path);
        return !present(step.path);
    }
    return false;
}

// The scratch folder steps aside to the first free "<scratch>_baoliu_N", so the next change's
// journal, which empties its scratch folder first, cannot delete what it holds. When even that
// rename fails it stays where it is and is named as it is.
QString FileJournal::keepScratch() const
{
    for (int n = 1;; ++n) {
        const QString kept = m_scratch + u"_baoliu_"_s + QString::number(n);
        if (present(kept))
            continue;
        return QDir().rename(m_scratch, kept) ? kept : m_scratch;
    }
}

void FileJournal::finish()
{
    m_steps.clear();
    m_open = false;
    removeTree(m_scratch);
}

} // namespace velumo
