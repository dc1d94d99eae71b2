/*
 * Shows the RenderPace text as one terminal line that each draw overwrites from its start with a
 * carriage return. m_onLine records whether that line is open, so breakLine and finish end it with
 * a single newline only when needed.
 */
#include "app/cli/terminal_progress.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {
namespace {

constexpr qint64 kRedrawMs = 250;

} // namespace

TerminalProgress::TerminalProgress(std::FILE *stream)
    : m_stream(stream)
{
}

void TerminalProgress::start(qint64 totalFrames)
{
    m_pace.start(totalFrames);
    m_started = true;
    // Its answer is ignored, as start draws regardless.
    m_pace.dueForRedraw(kRedrawMs);
    draw();
}

void TerminalProgress::frameDone()
{
    m_pace.frameDone();
    if (m_pace.dueForRedraw(kRedrawMs))
        draw();
}

void TerminalProgress::finish()
{
    // A finish without a start prints nothing.
    if (!m_started)
        return;
    draw();
    breakLine();
    m_started = false;
}

void TerminalProgress::breakLine()
{
    // Repeated calls add no blank lines.
    if (!m_onLine)
        return;
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
    m_onLine = false;
}

void TerminalProgress::draw()
{
    // Padded so that a shorter line fully covers the previous one.
    const QByteArray text = m_pace.text().leftJustified(48).toUtf8();
    std::fprintf(m_stream, "\r%s", text.constData());
    std::fflush(m_stream);
    m_onLine = true;
}

} // namespace velumo::cli
