/*
 * Ends a `--check-start` run from a 50 ms poll that runs from construction on. The first modal
 * window seen ends the run with code 1 and its text on m_err. The run also ends, with code 0 and
 * the template count on m_out, once startReturned was called, the main window is visible and its
 * start-up check timer has stopped.
 */
#include "app/windows/start_check.h"

#include "app/windows/application.h"
#include "app/windows/main_window.h"
#include "ui/message_box.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

StartCheck::StartCheck(Application &app, std::FILE *out, std::FILE *err)
    : m_app(app)
    , m_out(out)
    , m_err(err)
{
    connect(&m_poll, &QTimer::timeout, this, &StartCheck::poll);
    m_poll.start(50);
}

void StartCheck::poll()
{
    // m_result is set once by finish, so later timeouts do nothing.
    if (m_result)
        return;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const auto *message = qobject_cast<ui::MessageBox *>(modal);
        // A MessageBox gives its message, any other modal window its title.
        finish(m_err, message ? message->message() : modal->windowTitle(), 1);
        return;
    }
    const MainWindow *main = m_app.windows().Form1;
    if (m_started && main && main->isVisible() && !main->startupCheckTimer()->isActive()) {
        finish(m_out, u"Velumo 已启动，读取模板 %1 个"_s.arg(m_app.model().form1.ListView_mobancanshu.rowCount()), 0);
    }
}

void StartCheck::finish(std::FILE *stream, const QString &text, int code)
{
    m_result = code;
    m_poll.stop();
    std::fputs((text + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
    // Leaves every event loop, a modal window's included.
    QCoreApplication::exit(code);
}

} // namespace velumo
