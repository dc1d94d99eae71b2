#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace velumo {

// Measures songs on a thread of its own while the caller gets on with other work: measuring
// decodes the whole song, some 60 ms for a four-minute MP3, and the command line knows its
// songs before it reads the template library. Songs are measured in the order given.
class SongLengthsAhead
{
public:
    explicit SongLengthsAhead(const QStringList &paths);
    ~SongLengthsAhead(); // stops after the song being measured
    SongLengthsAhead(const SongLengthsAhead &) = delete;
    SongLengthsAhead &operator=(const SongLengthsAhead &) = delete;

    // The length measureSongMs gives for a song named at construction, waiting for it if need
    // be; it throws what measuring threw. Nothing for a song not named.
    std::optional<qint64> lengthMs(const QString &path);

private:
    struct Measured
    {
        qint64 ms = 0;
        std::exception_ptr error;
        bool done = false;
    };

    void measureAll(const QStringList &paths);

    std::mutex m_mutex;
    std::condition_variable m_measured;
    std::map<QString, Measured> m_songs;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace velumo
