#pragma once

#include "lyrics/karaoke_scene.h"
#include "lyrics/karaoke_style.h"
#include "lyrics/ksc_script.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;

namespace velumo {

class ChineseScript;

// Where the karaoke lines stand on the karaoke window's 800 x 450 panel, the reference for
// every other place they are drawn: the upper line 75 pixels from the left at a quarter of the
// height from the bottom, the lower one 50 pixels below it and 20 from the right. A label is
// its text plus 10 pixels each way; the lower line's right edge is the label's.
namespace karaoke_layout {
inline constexpr QSize kPanel{800, 450};
inline constexpr int kUpperLeft = 75;
inline constexpr int kLowerGap = 50;
inline constexpr int kRightMargin = 20;
inline constexpr int kLabelPadding = 10;
} // namespace karaoke_layout

// The karaoke font of a style at `points` (the stored size on the 800 × 450 panel, scaled
// for other targets by the caller): the stored face with its bold, italic and underline, its
// pixel size that of the points at 96 dots per inch.
QFont karaokeFont(const KaraokeStyle &style, int points);


// A script made ready to draw on a panel in a style: every line's text in the characters the
// style asks for, the widths of its units in the style's font, and the scene that tells, for
// any moment of the song, which lines show and how far their wipe has gone.
struct KaraokeDisplay
{
    QFont font;
    QColor colour;
    QColor wipeColour;
    QStringList lineTexts;         // per script line, converted
    QList<QList<int>> unitWidths;  // per script line, of the converted units
    KaraokeScene scene;
};

// The lines are measured and drawn in `font` (the style's, at the size of the target);
// `chinese` converts them to traditional ("fanti") or simplified ("jianti") characters;
// without it they are shown as written.
KaraokeDisplay prepareKaraokeDisplay(const KscScript &script, const KaraokeStyle &style, const QFont &font,
                                     const ChineseScript *chinese);

// One shown line on the panel: the label's text and place, and how much of it, from its left
// edge, is drawn in the wipe colour.
struct KaraokePanelLine
{
    int line = -1;
    QString text; // the line in the style's characters
    QRect rect;   // ten pixels wider and taller than the text
    int wipedWidth = 0;
    bool wiping = false;
};

struct KaraokePanelFrame
{
    std::optional<KaraokePanelLine> a; // upper line, from the left
    std::optional<KaraokePanelLine> b; // lower line, right-aligned

    bool isEmpty() const { return !a && !b; }
};

// The 800 × 450 preview panel: the upper line's label at (75, panel height − height ÷ 4),
// the lower one 50 pixels below it, 20 pixels from the right edge.
KaraokePanelFrame karaokePanelFrame(const KaraokeDisplay &display, const KaraokeView &view, QSize panel);

// Draws the frame's lines: each in the lyric colour, the wiped part over it in the wipe colour.
void paintKaraokePanel(QPainter &painter, const KaraokeDisplay &display, const KaraokePanelFrame &frame);

} // namespace velumo
