/*
 * Collects FFmpeg's log output into a bounded, shared list of lines for the conversion log.
 * keepFfmpegMessages installs keepLine as FFmpeg's callback. keepLine joins pieces into whole
 * lines per thread, then, under the mutex, either counts a repeat or appends to KeptLines.
 * takeFfmpegMessages empties that list under the same mutex.
 */
#include "core/ffmpeg_log/ffmpeg_messages.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstdarg>
#include <deque>
#include <mutex>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// Every field is guarded by mutex. last is the most recent kept line, and repeats is how many
// identical copies have followed it.
struct KeptLines
{
    std::mutex mutex;
    std::deque<QString> lines;
    QString last;
    qint64 repeats = 0;
    qint64 dropped = 0;

    void flushRepeats()
    {
        if (repeats > 0)
            add(u"Last message repeated %1 times"_s.arg(repeats));
        repeats = 0;
    }

    void add(const QString &line)
    {
        // At the cap the oldest line gives way, so the newest kMaxKeptFfmpegLines survive.
        if (int(lines.size()) >= kMaxKeptFfmpegLines) {
            lines.pop_front();
            ++dropped;
        }
        lines.push_back(line);
    }
};

KeptLines &kept()
{
    static KeptLines instance;
    return instance;
}

// FFmpeg may hand a line over in pieces; each thread gathers its own until the line ends.
thread_local std::string pending;
// FFmpeg's formatter reads and updates this to know whether the next piece starts a line and gets
// the context prefix.
thread_local int printPrefix = 1;

void keepLine(void *object, int level, const char *format, va_list arguments)
{
    // Only levels as severe as the installed one are kept, which is warnings and worse after
    // keepFfmpegMessages.
    if (level > av_log_get_level())
        return;
    char piece[1024];
    av_log_format_line2(object, level, format, arguments, piece, sizeof piece, &printPrefix);
    pending += piece;
    // A line is handled only once its newline arrives; until then its pieces wait in pending.
    if (pending.empty() || pending.back() != '\n')
        return;
    while (!pending.empty() && (pending.back() == '\n' || pending.back() == '\r'))
        pending.pop_back();
    const QString line = QString::fromUtf8(pending);
    pending.clear();
    if (line.isEmpty())
        return;

    KeptLines &k = kept();
    const std::lock_guard lock(k.mutex);
    // For A, A, A, B the list holds A, then "Last message repeated 2 times", then B.
    if (line == k.last) {
        ++k.repeats;
        return;
    }
    k.flushRepeats();
    k.last = line;
    k.add(line);
}

} // namespace

void keepFfmpegMessages()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(keepLine);
    });
}

QStringList takeFfmpegMessages()
{
    KeptLines &k = kept();
    const std::lock_guard lock(k.mutex);
    k.flushRepeats();
    // Forgetting the last line means the first line after a take is kept even when it matches the
    // one before it.
    k.last.clear();
    QStringList taken;
    if (k.dropped > 0)
        taken << u"(%1 earlier FFmpeg messages dropped)"_s.arg(k.dropped);
    for (QString &line : k.lines)
        taken << std::move(line);
    k.lines.clear();
    k.dropped = 0;
    return taken;
}

} // namespace velumo
