#pragma once

#include <QObject>
#include <QUrl>

namespace velumo {

namespace ui {
class MessageBox;
}

// While it lives, every folder and page the windows open (QDesktopServices::openUrl) goes
// through the desktop's launcher, and one that nothing can open is named in the message box
// instead of being silently ignored.
class DesktopLinks : public QObject
{
    Q_OBJECT

public:
    explicit DesktopLinks(ui::MessageBox &messages);
    ~DesktopLinks() override;

public slots:
    void open(const QUrl &url);

private:
    ui::MessageBox &m_messages;
};

} // namespace velumo
