#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velumo {

// A scratch file or folder this process made and still works in. It holds an exclusive lock
// (flock) on it for as long as it lives; the kernel drops the lock when the process ends,
// however it ends (a hard kill too). A later run that finds one of its scratch names unlocked
// knows the run that made it is gone and may remove it (removeIfAbandoned), while one held by
// a run still going is left alone.
class ClaimedPath
{
public:
    enum class Kind { File, Folder };

    // Makes `path` anew and locks it. Nothing when it exists already, cannot be made, or was
    // removed as abandoned by another run before the lock was taken: try another name then.
    // `error` receives the system's error number when the path could not be made, and 0 when
    // it was made but swept before the lock.
    static std::optional<ClaimedPath> make(const QString &path, Kind kind, int *error = nullptr);

    ClaimedPath(ClaimedPath &&other) noexcept;
    ClaimedPath &operator=(ClaimedPath &&other) noexcept;
    ClaimedPath(const ClaimedPath &) = delete;
    ClaimedPath &operator=(const ClaimedPath &) = delete;
    // Lets go of the lock; the file or folder stays.
    ~ClaimedPath();

    const QString &path() const { return m_path; }

private:
    ClaimedPath(QString path, int descriptor);

    QString m_path;
    int m_descriptor = -1;
};

// Removes `path` (a file, or a folder with everything in it) when no live process holds it
// through a ClaimedPath. A symbolic link is never followed or removed. True when removed.
bool removeIfAbandoned(const QString &path, ClaimedPath::Kind kind);

// Scratch names carry a random tag of six lower-case hex digits, which this pattern matches.
inline constexpr QStringView kScratchTagPattern = u"[0-9a-f]{6}";

// Claims a new name in `folder`, `nameFor` a fresh tag, trying a few tags. Nothing when none
// could be made; `error` receives the system's error number.
std::optional<ClaimedPath> claimNewName(const QString &folder, const std::function<QString(const QString &tag)> &nameFor,
                                        ClaimedPath::Kind kind, int *error = nullptr);

// Removes the abandoned scratch of `kind` in `folder`: the entries whose whole name matches
// `name` (and, for folders with `contents` given, that hold nothing else).
void removeAbandonedIn(const QString &folder, const QRegularExpression &name, ClaimedPath::Kind kind,
                       const std::optional<QStringList> &contents = std::nullopt);

} // namespace velumo
