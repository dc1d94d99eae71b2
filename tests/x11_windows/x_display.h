#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

namespace velumo::test {

// An Xvfb of the test's own on the first free display number, stopped with the object.
class XDisplay
{
public:
    explicit XDisplay(QSize screen);
    ~XDisplay();

    bool started() const { return m_started; }
    QString name() const { return m_name; }

    // The display the tests run on; null when none could be started.
    static XDisplay *current();
    static void setCurrent(XDisplay *display);

private:
    QProcess m_server;
    QString m_name;
    bool m_started = false;
};

} // namespace velumo::test
