#include "core/base/claimed_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velumo {

namespace {

// The descriptor never passes to the tools the program starts: a tool outliving the run must
// not keep its scratch claimed.
int openForLock(const QByteArray &path, ClaimedPath::Kind kind)
{
    const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (kind == ClaimedPath::Kind::Folder ? O_DIRECTORY : 0);
    return ::open(path.constData(), flags);
}

// The locked descriptor still names what is at `path`: nobody removed it (and maybe made
// another in its place) between opening and locking.
bool stillAt(int descriptor, const QByteArray &path)
{
    struct stat held{};
    struct stat named{};
    return ::fstat(descriptor, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

} // namespace

ClaimedPath::ClaimedPath(QString path, int descriptor)
    : m_path(std::move(path))
    , m_descriptor(descriptor)
{
}

ClaimedPath::ClaimedPath(ClaimedPath &&other) noexcept
    : m_path(std::move(other.m_path))
    , m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

ClaimedPath &ClaimedPath::operator=(ClaimedPath &&other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_path = std::move(other.m_path);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

ClaimedPath::~ClaimedPath()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::optional<ClaimedPath> ClaimedPath::make(const QString &path, Kind kind, int *error)
{
    const QByteArray name = QFile::encodeName(path);
    const bool made = kind == Kind::File ? true : ::mkdir(name.constData(), 0777) == 0;
    const int descriptor = !made                ? -1
        : kind == Kind::File                    ? ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)
                                                : openForLock(name, kind);
    if (error)
        *error = 0;
    if (descriptor < 0) {
        // A folder made but gone before it was opened was swept: no problem of the folder's.
        if (error && !(made && kind == Kind::Folder))
            *error = errno;
        return std::nullopt;
    }
    // A run sweeping abandoned scratch may have taken the new path for one before the lock:
    // it then removes it under its own lock, which this waits for, and the name is gone.
    if (::flock(descriptor, LOCK_EX) != 0 || !stillAt(descriptor, name)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return ClaimedPath(path, descriptor);
}

bool removeIfAbandoned(const QString &path, ClaimedPath::Kind kind)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = openForLock(name, kind);
    if (descriptor < 0)
        return false;
    bool removed = false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillAt(descriptor, name)) {
        // Removed while locked, so that a run making this very name waits and then sees it gone.
        removed = kind == ClaimedPath::Kind::File ? ::unlink(name.constData()) == 0 : QDir(path).removeRecursively();
    }
    ::close(descriptor);
    return removed;
}

std::optional<ClaimedPath> claimNewName(const QString &folder, const std::function<QString(const QString &tag)> &nameFor,
                                        ClaimedPath::Kind kind, int *error)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString tag = QString::number(QRandomGenerator::global()->bounded(0x100000, 0x1000000), 16);
        const QString path = folder + u'/' + nameFor(tag);
        int reason = 0;
        if (std::optional<ClaimedPath> claimed = ClaimedPath::make(path, kind, &reason))
            return claimed;
        if (error)
            *error = reason;
        // Another tag helps only when the name was taken, or swept before it was locked.
        if (reason != 0 && !QFileInfo::exists(path))
            break;
    }
    return std::nullopt;
}

void removeAbandonedIn(const QString &folder, const QRegularExpression &name, ClaimedPath::Kind kind,
                       const std::optional<QStringList> &contents)
{
    const QDir::Filters filters = (kind == ClaimedPath::Kind::File ? QDir::Files : QDir::Dirs) | QDir::Hidden | QDir::System
        | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(filters)) {
        if (!name.match(entry).hasMatch())
            continue;
        const QString path = dir.absoluteFilePath(entry);
        if (kind == ClaimedPath::Kind::Folder && contents) {
            const QStringList held = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            if (std::any_of(held.begin(), held.end(), [&](const QString &inside) { return !contents->contains(inside); }))
                continue;
        }
        removeIfAbandoned(path, kind);
    }
}

} // namespace velumo
