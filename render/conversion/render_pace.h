#pragma once

#include <QElapsedTimer>
#include <QString>

namespace velumo {

// How far a render has come: frames done of the album's, frames a second so far, and the
// time left at that pace. One reading for the render window and the terminal.
class RenderPace
{
public:
    void start(qint64 totalFrames);
    void frameDone() { ++m_done; }

    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }
    qint64 elapsedMs() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }

    // "制作相册：120/3000 帧  45.2 帧/秒  剩余 00:01:04"
    QString text() const { return text(m_done, m_total, double(elapsedMs()) / 1000.0); }
    static QString text(qint64 done, qint64 total, double elapsedSeconds);

    // True at most every `intervalMs`, so a fast render does not spend its time drawing.
    bool dueForRedraw(qint64 intervalMs);

private:
    QElapsedTimer m_clock;
    qint64 m_total = 0;
    qint64 m_done = 0;
    qint64 m_lastRedrawMs = -1;
};

} // namespace velumo
