/*
 * Counts rendered frames against a clock that start() resets, and formats the count, pace and
 * remaining time; dueForRedraw() throttles redraws on the same clock.
 */
#include "render/conversion/render_pace.h"

#include "render/encoder/time_text.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void RenderPace::start(qint64 totalFrames)
{
    m_total = totalFrames;
    m_done = 0;
    m_lastRedrawMs = -1;
    m_clock.start();
}

QString RenderPace::text(qint64 done, qint64 total, double elapsedSeconds)
{
    const double fps = elapsedSeconds > 0 ? double(done) / elapsedSeconds : 0.0;
    const QString left = fps > 0 ? conversionTimeText(std::floor((total - done) / fps + 0.5)) : u"--:--:--"_s;
    return u"制作相册：%1/%2 帧  %3 帧/秒  剩余 %4"_s.arg(done).arg(total).arg(fps, 0, 'f', 1).arg(left);
}

bool RenderPace::dueForRedraw(qint64 intervalMs)
{
    const qint64 now = elapsedMs();
    // A negative last time means no redraw yet, so the first call after start() is always due.
    if (m_lastRedrawMs >= 0 && now - m_lastRedrawMs < intervalMs)
        return false;
    m_lastRedrawMs = now;
    return true;
}

} // namespace velumo
