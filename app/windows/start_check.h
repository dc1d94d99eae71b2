#pragma once

#include <QObject>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace velumo {

class Application;

// `velumo --check-start`: the program starts as usual and ends once it is up, saying what a
// person would have seen. Installation tests and packagers use it to see an installed copy
// start for real, without anybody to close it.
// - The main window is up, the catalogue read and the start-up check done: prints the number
//   of templates read to `out` and ends with 0.
// - A message box or any other modal window appears first (an unusable folder, a missing
//   library, no template player): prints its text or title to `err` and ends with 1.
class StartCheck : public QObject
{
    Q_OBJECT

public:
    // Starts watching at once: messages shown while the program starts count too.
    StartCheck(Application &app, std::FILE *out, std::FILE *err);

    // Application::start() has returned and the message loop is about to run.
    void startReturned() { m_started = true; }

    // The exit code once the check has ended.
    std::optional<int> result() const { return m_result; }

private:
    void poll();
    void finish(std::FILE *stream, const QString &text, int code);

    Application &m_app;
    std::FILE *m_out;
    std::FILE *m_err;
    QTimer m_poll;
    bool m_started = false;
    std::optional<int> m_result;
};

} // namespace velumo
