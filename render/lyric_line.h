#pragma once

#include "core/drawing/text_picture.h"
#include "media/lyric_style.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

namespace velumo {

class StringTable;

// The lyric style window's sample area is this wide; stored lyric sizes are sizes there.
inline constexpr int kLyricStyleReferenceWidth = kLyricSampleWidth;

// The lyric line as drawn over the frame: its text in the lyric's style, placed in the frame
// by the lyric's alignment. An empty line draws nothing.
class LyricLine
{
public:
    // Restyles the line from lyric table row `row` and places it in an area of `area`
    // (the style of the lyric bound to the song now playing).
    void style(const StringTable &lyrics, int row, QSize area);
    // Restyles the line for a preview panel of `panel` size: the stored size is scaled to the
    // panel's width as the lyric settings window scales it to its 513-pixel sample (size 10 is
    // 13 points on a 679-pixel panel), and the line is placed in the panel.
    void styleOnPanel(const StringTable &lyrics, int row, QSize panel);
    void setText(const QString &text);
    void clear() { setText(QString()); }
    void setVisible(bool visible) { m_visible = visible; }

    const QString &text() const { return m_text; }
    const QFont &font() const { return m_font; }
    QPoint position() const { return m_position; }
    // Label size for the current text and font.
    QSize size() const;

    // Draws the line, from a picture of it made once per text and style.
    void paint(QPainter &painter) const;

private:
    void applyStyle(const StringTable &lyrics, int row, QSize area, int pixelSize);

    QString m_text;
    QFont m_font;
    QColor m_colour = Qt::white;
    QPoint m_position;
    bool m_visible = true;
    mutable TextPicture m_picture; // null until painted after a change
};

} // namespace velumo
