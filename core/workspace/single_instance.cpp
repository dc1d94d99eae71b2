/*
 * Pairs a lock file with a local server named after it. tryAcquire() takes the lock, and
 * answerLaterStarts() then opens the bell that later starts ring through ringRunningCopy(). Both
 * names come from one path, so a lock and its bell always sit side by side.
 */
#include "core/workspace/single_instance.h"

#include "core/base/runtime_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

constexpr int kRingWaitMs = 1000;
constexpr char kRing[] = "show\n";

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString &name, const QString &folder)
    : m_path((folder.isEmpty() ? runtimeFolder() : folder) + u'/' + name + u".lock"_s)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_lock = std::make_unique<QLockFile>(m_path);
    // Never declare a live holder's lock stale by age; a dead holder is detected by its pid.
    m_lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_bell)
        m_bell->close();
}

bool SingleInstanceLock::tryAcquire()
{
    // isLocked() makes a repeat call from the holder return true; tryLock(0) does not wait for
    // another holder.
    return m_lock->isLocked() || m_lock->tryLock(0);
}

QString SingleInstanceLock::lockFilePath() const
{
    return m_path;
}

QString SingleInstanceLock::bellPath() const
{
    // Swaps the ".lock" ending for ".bell": "x.lock" rings at "x.bell".
    return m_path.chopped(int(qstrlen(".lock"))) + u".bell"_s;
}

bool SingleInstanceLock::answerLaterStarts(std::function<void()> onLaterStart)
{
    if (!tryAcquire())
        return false;
    m_bell = std::make_unique<QLocalServer>();
    // Only the same user may connect to the bell.
    m_bell->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any bell left at the path is a dead copy's.
    QLocalServer::removeServer(bellPath());
    if (!m_bell->listen(bellPath())) {
        m_bell.reset();
        return false;
    }
    QLocalServer *bell = m_bell.get();
    QObject::connect(bell, &QLocalServer::newConnection, bell, [bell, onLaterStart = std::move(onLaterStart)] {
        // Drains every pending connection, since one newConnection signal can stand for several
        // callers.
        while (QLocalSocket *caller = bell->nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            const auto answer = [caller, onLaterStart] {
                // Any read holding a newline counts as a ring, so a message split across reads
                // rings when its newline arrives.
                if (caller->readAll().contains('\n'))
                    onLaterStart();
            };
            QObject::connect(caller, &QLocalSocket::readyRead, caller, answer);
            // Bytes that arrived before readyRead was connected would otherwise go unseen.
            if (caller->bytesAvailable() > 0)
                answer();
        }
    });
    return true;
}

bool SingleInstanceLock::ringRunningCopy() const
{
    QLocalSocket socket;
    socket.connectToServer(bellPath());
    if (!socket.waitForConnected(kRingWaitMs))
        return false;
    socket.write(kRing);
    const bool rung = socket.waitForBytesWritten(kRingWaitMs);
    socket.disconnectFromServer();
    return rung;
}

} // namespace velumo
