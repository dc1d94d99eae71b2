/*
 * A fixed-size black panel that paints the LyricLine given to setLine over its black fill,
 * repainting on each change; it keeps only the pointer.
 */
#include "app/windows/lyric_line_panel.h"

#include "render/lyric_line.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

LyricLinePanel::LyricLinePanel(QSize size, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"Panel_LRC"_s);
    setFixedSize(size);
    // Each paint fills the whole panel black, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LyricLinePanel::setLine(const LyricLine *line)
{
    m_line = line;
    update();
}

void LyricLinePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_line != nullptr)
        m_line->paint(painter);
}

} // namespace velumo
