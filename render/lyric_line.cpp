#include "render/lyric_line.h"

#include "app/project/media_columns.h"
#include "app/tables/string_table.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

constexpr int kEdgeMargin = 10;

} // namespace

QColor colourFromNumber(int number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

void LyricLine::style(const StringTable &lyrics, int row, QSize area)
{
    m_picture = QImage();
    m_colour = colourFromNumber(lyrics.cellNumber(row, lyric_col::ColourNumber));
    const int points = int(std::int64_t(lyrics.cellNumber(row, lyric_col::Size)) * 1920 / kLyricStyleReferenceWidth);
    m_font = QFont(lyrics.cell(row, lyric_col::Font));
    // Points at 96 dots per inch, rounded as the system rounds them, so the label measures the
    // same on every screen and in every image.
    m_font.setPixelSize(std::max((points * 96 + 36) / 72, 1));
    m_font.setBold(lyrics.cell(row, lyric_col::Bold) == u"cuti"_s);
    m_font.setItalic(lyrics.cell(row, lyric_col::Italic) == u"xieti"_s);
    m_font.setUnderline(lyrics.cell(row, lyric_col::Underline) == u"xiahuaxian"_s);

    const QSize label = size();
    const QString horizontal = lyrics.cell(row, lyric_col::Horizontal);
    if (horizontal == u"zuobian"_s)
        m_position.setX(kEdgeMargin);
    else if (horizontal == u"juzhong"_s)
        m_position.setX((area.width() - label.width()) / 2);
    else if (horizontal == u"youbian"_s)
        m_position.setX(area.width() - label.width() - kEdgeMargin);
    const QString vertical = lyrics.cell(row, lyric_col::Vertical);
    if (vertical == u"shangmian"_s)
        m_position.setY(kEdgeMargin);
    else if (vertical == u"zhongjian"_s)
        m_position.setY((area.height() - label.height()) / 2);
    else if (vertical == u"xiamian"_s)
        m_position.setY(area.height() - label.height() - kEdgeMargin);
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
