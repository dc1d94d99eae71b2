#pragma once

#include "render/conversion/render_pace.h"

#include <QString>

#include <cstdio>

namespace velumo::cli {

// The render's progress as one line on the terminal, rewritten in place: frames done of the
// budget, frames per second so far and the time left at that pace. Redrawn at most a few
// times a second so that a fast render does not spend its time printing.
class TerminalProgress
{
public:
    explicit TerminalProgress(std::FILE *stream);

    void start(qint64 totalFrames);
    void frameDone();
    // Draws the last state and ends the line; nothing when the line was never started.
    void finish();
    // Ends the progress line so that a message stands on a line of its own; the next redraw
    // starts a new progress line below it.
    void breakLine();

private:
    void draw();

    std::FILE *m_stream;
    RenderPace m_pace;
    bool m_started = false;
    bool m_onLine = false; // the cursor stands at the end of a drawn progress line
};

} // namespace velumo::cli
