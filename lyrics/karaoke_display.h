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

namespace velumo {

class ChineseScript;

// Where the karaoke lines stand on the karaoke window's 800 x 450 panel, the reference for
// every other place they are drawn: the upper line 75 pixels from the left at a quarter of the
// height from the bottom, the lower one 50 pixels below it and 20 from the right. A label is
// its text plus 10 pixels each way; the lower line's right edge is the label's. Any other
// area (an album frame) shows the same picture scaled: every distance across in proportion to
// its width, every distance down to its height.
namespace karaoke_layout {
inline constexpr QSize kPanel{800, 450};
inline constexpr int kUpperLeft = 75;
inline constexpr int kLowerGap = 50;
inline constexpr int kRightMargin = 20;
inline constexpr int kLabelPadding = 10;
} // namespace karaoke_layout

// The karaoke font of a style on an area: the stored face with its bold, italic and underline.
// The stored size is in points on the 800 × 450 panel; an area 1920 pixels wide shows it
// 1920 / 800 times as large, other areas in proportion to their width.
QFont karaokeFont(const KaraokeStyle &style, QSize area);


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
    // Measured once with the script, not at every frame it shows: per script line the text's
    // advance and the sum of its unit widths (the wipe's width when the line is sung), and
    // the font's line height.
    QList<int> textWidths;
    QList<int> sungWidths;
    int lineHeight = 0;
    KaraokeScene scene;
};

// The lines are measured and drawn in `font` (the style's, at the size of the target);
// `chinese` converts them to traditional ("fanti") or simplified ("jianti") characters;
// without it they are shown as written.
KaraokeDisplay prepareKaraokeDisplay(const KscScript &script, const KaraokeStyle &style, const QFont &font,
                                     const ChineseScript *chinese);

// One shown line on an area: the label's text and place, and how much of it, from its left
// edge, is drawn in the wipe colour.
struct KaraokePanelLine
{
    int line = -1;
    QString text; // the line in the style's characters
    QRect rect;   // the text with the label's padding
    int wipedWidth = 0;
    bool wiping = false;
    bool complete = false; // every unit sung: the whole line in the wipe colour

    bool operator==(const KaraokePanelLine &) const = default;
};

struct KaraokePanelFrame
{
    std::optional<KaraokePanelLine> a; // upper line, from the left
    std::optional<KaraokePanelLine> b; // lower line, right-aligned

    bool isEmpty() const { return !a && !b; }
    bool operator==(const KaraokePanelFrame &) const = default;
};

// The lines of one moment laid out on an area (karaoke_layout): the preview's panel, or an
// album frame. The display's font must be the one karaokeFont gives for the same area.
KaraokePanelFrame karaokePanelFrame(const KaraokeDisplay &display, const KaraokeView &view, QSize area);

} // namespace velumo
