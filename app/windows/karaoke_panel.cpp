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
    KaraokePanelFrame frame = karaokePanelFrame(*m_display, m_display->scene.at(songMs), size());
    const auto same = [](const std::optional<KaraokePanelLine> &x, const std::optional<KaraokePanelLine> &y) {
        return x.has_value() == y.has_value()
               && (!x || (x->line == y->line && x->wipedWidth == y->wipedWidth && x->rect == y->rect));
    };
    if (same(frame.a, m_frame.a) && same(frame.b, m_frame.b))
        return;
    m_frame = std::move(frame);
    update();
}

void KaraokePanel::clearLines()
{
    m_frame = KaraokePanelFrame();
    update();
}

void KaraokePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_display)
        paintKaraokePanel(painter, *m_display, m_frame);
}

} // namespace velumo
