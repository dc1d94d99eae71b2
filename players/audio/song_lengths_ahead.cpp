#include "players/audio/song_lengths_ahead.h"

#include "players/audio/song_decoder.h"

namespace velumo {

SongLengthsAhead::SongLengthsAhead(const QStringList &paths)
{
    for (const QString &path : paths)
        m_songs.try_emplace(path);
    if (!paths.isEmpty())
        m_thread = std::thread([this, paths] { measureAll(paths); });
}

SongLengthsAhead::~SongLengthsAhead()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void SongLengthsAhead::measureAll(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (m_stop)
            break;
        {
            const std::lock_guard lock(m_mutex);
            if (m_songs[path].done)
                continue; // named twice
        }
        Measured result;
        try {
            result.ms = measureSongMs(path);
        } catch (...) {
            result.error = std::current_exception();
        }
        result.done = true;
        {
            const std::lock_guard lock(m_mutex);
            m_songs[path] = result;
        }
        m_measured.notify_all();
    }
}

std::optional<qint64> SongLengthsAhead::lengthMs(const QString &path)
{
    std::unique_lock lock(m_mutex);
    const auto song = m_songs.find(path);
    if (song == m_songs.end())
        return std::nullopt;
    m_measured.wait(lock, [&] { return song->second.done; });
    if (song->second.error)
        std::rethrow_exception(song->second.error);
    return song->second.ms;
}

} // namespace velumo
