/*
 * Styles, places and draws one lyric line. style and styleOnPanel differ only in how the stored
 * size becomes a pixel size, and both hand that size to applyStyle, which sets the colour, font
 * and position from one lyric table row. The drawn picture is cached in m_picture and dropped
 * whenever the text or the style changes, so paint rebuilds it only after such a change. Placement
 * measures the current text, so the text should be set before the line is styled.
 */
#include "render/lyric_line.h"

#include "core/base/font_points.h"
#include "core/drawing/colour_number.h"
#include "core/project/media_columns.h"
#include "core/tables/string_table.h"
#include "media/lyric_style.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void LyricLine::style(const StringTable &lyrics, int row, QSize area)
{
    // The stored size becomes points for the reference width, then pixels scaled by the area's
    // width over that width, with a 64-bit product so large sizes cannot overflow: 40 pixels on a
    // 960-wide album gives 40 * 960 / 1920 = 20.
    const int points = lyricPointsOnPanel(lyrics.cellNumber(row, lyric_col::Size), kTextReferenceWidth);
    // The sizes are those of a 1920-pixel-wide frame; a smaller album shows the line in
    // proportion, as the style window's sample shows it.
    applyStyle(lyrics, row, area, int(std::int64_t(pixelsOfPoints(points)) * area.width() / kTextReferenceWidth));
}

void LyricLine::styleOnPanel(const StringTable &lyrics, int row, QSize panel)
{
    // On a panel the points are worked out for the panel's own width, so no further scaling by
    // area follows.
    applyStyle(lyrics, row, panel, pixelsOfPoints(lyricPointsOnPanel(lyrics.cellNumber(row, lyric_col::Size), panel.width())));
}

void LyricLine::applyStyle(const StringTable &lyrics, int row, QSize area, int pixelSize)
{
    // Dropping the cached picture makes the next paint draw the line in the new style.
    m_picture = {};
    m_colour = colourFromNumber(lyrics.cellNumber(row, lyric_col::ColourNumber));
    m_font = QFont(lyrics.cell(row, lyric_col::Font));
    // A tiny area can scale the size down to zero, which a font does not accept as a pixel size,
    // so at least 1 pixel is kept.
    m_font.setPixelSize(std::max(pixelSize, 1));
    // Only an exact token match sets bold, italic or underline; any other cell clears it.
    m_font.setBold(lyrics.cell(row, lyric_col::Bold) == u"cuti"_s);
    m_font.setItalic(lyrics.cell(row, lyric_col::Italic) == u"xieti"_s);
    m_font.setUnderline(lyrics.cell(row, lyric_col::Underline) == u"xiahuaxian"_s);

    // Placed as the lyric settings window places its sample; an unknown token keeps that
    // coordinate as it was.
    const QSize label = size();
    // size() measures m_text in the new font, so the position follows the text set before styling;
    // an empty text places the line as if it had zero width.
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
    // Only a changed text drops the picture; setting the same text again keeps the cached one.
    if (text != m_text)
        m_picture = {};
    m_text = text;
}

void LyricLine::paint(QPainter &painter) const
{
    // A hidden or empty line draws nothing and builds no picture.
    if (!m_visible || m_text.isEmpty())
        return;
    // m_picture is mutable, so this const paint can fill the cache the first time it is needed.
    if (m_picture.isNull())
        m_picture = makeTextPicture(m_text, m_font, m_colour, m_position);
    painter.drawImage(m_picture.at, m_picture.image);
}

} // namespace velumo
