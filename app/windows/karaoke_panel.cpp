#include "app/windows/karaoke_panel.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

KaraokePanel::KaraokePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"Panel_ksc"_s);
    setFixedSize(kSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KaraokePanel::setDisplay(std::shared_ptr<const KaraokeDisplay> display)
{
    m_display = std::move(display);
    clearLines();
}

void KaraokePanel::showMoment(qint64 songMs)
{
    if (!m_display)
        return;
    const KaraokePanelFrame frame = karaokePanelFrame(*m_display, m_display->scene.at(songMs), size());
    if (frame == m_lines.frame())
        return;
    m_lines.show(*m_display, frame);
    update();
}

void KaraokePanel::clearLines()
{
    m_lines.clear();
    update();
}

void KaraokePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    m_lines.paint(painter);
}

} // namespace velumo
