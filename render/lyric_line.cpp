#include "render/lyric_line.h"

#include "app/project/media_columns.h"
#include "app/base/colour_number.h"
#include "app/base/font_points.h"
#include "app/tables/string_table.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

constexpr int kEdgeMargin = 10;

} // namespace

void LyricLine::style(const StringTable &lyrics, int row, QSize area)
{
    m_picture = {};
    m_colour = colourFromNumber(lyrics.cellNumber(row, lyric_col::ColourNumber));
    const int points = int(std::int64_t(lyrics.cellNumber(row, lyric_col::Size)) * 1920 / kLyricStyleReferenceWidth);
    m_font = QFont(lyrics.cell(row, lyric_col::Font));
    m_font.setPixelSize(std::max(pixelsOfPoints(points), 1));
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
        m_picture = {};
    m_text = text;
}

void LyricLine::paint(QPainter &painter) const
{
    if (!m_visible || m_text.isEmpty())
        return;
    if (m_picture.isNull())
        m_picture = makeTextPicture(m_text, m_font, m_colour, m_position);
    painter.drawImage(m_picture.at, m_picture.image);
}

} // namespace velumo
