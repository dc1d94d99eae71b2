#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace velumo {

// The rule that only one copy of the program runs for a user: a lock named after the
// application title in the user's runtime folder, held until the process ends. A lock left
// by a copy that died is taken over. A later start that finds the lock taken rings the
// running copy (a local socket beside the lock), which then brings its window forward.
class SingleInstanceLock
{
public:
    // `folder` empty means the user's runtime folder.
    explicit SingleInstanceLock(const QString &name, const QString &folder = {});
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // True when this process now holds the lock; false when another running copy holds it.
    bool tryAcquire();

    QString lockFilePath() const;

    // While the lock is held: `onLaterStart` runs (in this thread's event loop) each time a
    // later start rings. Returns false when the bell cannot be set up.
    bool answerLaterStarts(std::function<void()> onLaterStart);
    // From a start that did not get the lock: rings the running copy. False when no copy
    // answered within a second.
    bool ringRunningCopy() const;

private:
    QString bellPath() const;

    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_bell;
    QString m_path;
};

} // namespace velumo
