#include "render/lyric_line.h"

#include "app/project/media_columns.h"
#include "app/tables/string_table.h"
#include "media/lyric_style.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QColor colourFromNumber(int number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

void LyricLine::style(const StringTable &lyrics, int row, QSize area)
{
    m_picture = QImage();
    m_colour = colourFromNumber(lyrics.cellNumber(row, lyric_col::ColourNumber));
    const int points = lyricPointsOnPanel(lyrics.cellNumber(row, lyric_col::Size), 1920);
    m_font = QFont(lyrics.cell(row, lyric_col::Font));
    // Points at 96 dots per inch, rounded as the system rounds them, so the label measures the
    // same on every screen and in every image.
    m_font.setPixelSize(lyricPixelsForPoints(points));
    m_font.setBold(lyrics.cell(row, lyric_col::Bold) == u"cuti"_s);
    m_font.setItalic(lyrics.cell(row, lyric_col::Italic) == u"xieti"_s);
    m_font.setUnderline(lyrics.cell(row, lyric_col::Underline) == u"xiahuaxian"_s);

    // Placed as the lyric settings window places its sample; an unknown token keeps that
    // coordinate as it was.
    const QSize label = size();
    if (const auto horizontal = lyricHorizontalFromToken(lyrics.cell(row, lyric_col::Horizontal)))
        m_position.setX(lyricLeft(*horizontal, area.width(), label.width()));
    if (const auto vertical = lyricVerticalFromToken(lyrics.cell(row, lyric_col::Vertical)))
        m_position.setY(lyricTop(*vertical, area.height(), label.height()));
}

QSize LyricLine::size() const
{
    const QFontMetrics metrics(m_font);
    return QSize(metrics.horizontalAdvance(m_text), metrics.height());
}

void LyricLine::setText(const QString &text)
{
    if (text != m_text)
        m_picture = QImage();
    m_text = text;
}

void LyricLine::paint(QPainter &painter) const
{
    if (!m_visible || m_text.isEmpty())
        return;
    if (m_picture.isNull()) {
        // Whole pixels around the glyphs and their edge, so they sit in the picture exactly
        // as they would sit in the frame.
        const QRect bounds = QRect(m_position, size()).adjusted(-m_font.pixelSize(), -m_font.pixelSize(),
                                                                m_font.pixelSize(), m_font.pixelSize());
        m_picture = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        m_pictureAt = bounds.topLeft();
        QPainter picture(&m_picture);
        picture.translate(-bounds.topLeft());
        drawGlyphs(picture);
    }
    painter.drawImage(m_pictureAt, m_picture);
}

void LyricLine::drawGlyphs(QPainter &painter) const
{
    // A thin dark edge keeps a light line readable over a light template, and the reverse.
    QPainterPath glyphs;
    glyphs.addText(m_position.x(), m_position.y() + QFontMetrics(m_font).ascent(), m_font, m_text);
    const QColor edge = m_colour.lightness() > 128 ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 170);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(glyphs, QPen(edge, std::max(2.0, m_font.pixelSize() / 16.0), Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
    painter.fillPath(glyphs, m_colour);
    painter.restore();
}

} // namespace velumo
