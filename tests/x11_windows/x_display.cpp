#include "tests/x11_windows/x_display.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace velumo::test {
namespace {

XDisplay *g_current = nullptr;

} // namespace

XDisplay::XDisplay(QSize screen)
{
    const QString server = QStandardPaths::findExecutable(u"Xvfb"_s);
    if (server.isEmpty() || screen.isEmpty())
        return;
    for (int number = 91; number < 120 && !m_started; ++number) {
        if (QFileInfo::exists(u"/tmp/.X11-unix/X%1"_s.arg(number)) || QFileInfo::exists(u"/tmp/.X%1-lock"_s.arg(number)))
            continue;
        m_name = u":%1"_s.arg(number);
        m_server.start(server, {m_name, u"-screen"_s, u"0"_s, u"%1x%2x24"_s.arg(screen.width()).arg(screen.height()),
                                u"-nolisten"_s, u"tcp"_s});
        if (!m_server.waitForStarted(5000))
            return;
        // Up once its socket is there; a display taken meanwhile ends the server at once.
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_server.state() == QProcess::Running
               && !QFileInfo::exists(u"/tmp/.X11-unix/X%1"_s.arg(number)))
            QThread::msleep(20);
        m_started = m_server.state() == QProcess::Running && QFileInfo::exists(u"/tmp/.X11-unix/X%1"_s.arg(number));
        if (!m_started) {
            m_server.kill();
            m_server.waitForFinished(2000);
        }
    }
}

XDisplay::~XDisplay()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished(3000);
    }
}

XDisplay *XDisplay::current()
{
    return g_current;
}

void XDisplay::setCurrent(XDisplay *display)
{
    g_current = display;
}

} // namespace velumo::test
