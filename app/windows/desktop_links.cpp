#include "app/windows/desktop_links.h"

#include "core/base/desktop_launcher.h"
#include "ui/message_box.h"

#include <QDesktopServices>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

const QStringList kSchemes = {u"file"_s, u"http"_s, u"https"_s};

} // namespace

DesktopLinks::DesktopLinks(ui::MessageBox &messages)
    : m_messages(messages)
{
    for (const QString &scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

DesktopLinks::~DesktopLinks()
{
    for (const QString &scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void DesktopLinks::open(const QUrl &url)
{
    if (const DesktopOpening opening = openOnDesktop(url); opening != DesktopOpening::Opened)
        m_messages.showMessage(cannotOpenMessage(url, opening));
}

} // namespace velumo
