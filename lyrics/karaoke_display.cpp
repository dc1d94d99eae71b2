/*
 * Prepares a karaoke script for drawing and lays out the two lines of each frame.
 * prepareKaraokeDisplay converts each line to the style's script, measures the texts and unit
 * widths with one font, and builds the scene from those widths. karaokePanelFrame then places the
 * shown lines on an area, taking positions given on the 800 × 450 panel and scaling them. The
 * display's per-line lists share their indices with the script's lines.
 */
#include "lyrics/karaoke_display.h"

#include "core/base/font_points.h"
#include "core/drawing/colour_number.h"
#include "lyrics/chinese_script.h"
#include "lyrics/ksc_unit_widths.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdint>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// The line's units in the style's characters. A line converted as a whole keeps its phrase
// context; when that keeps its length (nearly always), the units are cut from it, otherwise
// each unit is converted alone.
KscLine convertedLine(const KscLine &line, const KaraokeStyle &style, const ChineseScript *chinese)
{
    // Without a converter, the line is shown as written.
    if (chinese == nullptr)
        return line;
    const auto convert = [&](const QString &text) {
        return style.traditional ? chinese->toTraditional(text) : chinese->toSimplified(text);
    };
    KscLine converted = line;
    const QString whole = convert(line.processed);
    // Because the lengths are equal, each unit can be cut from the converted whole by its old
    // length. For example, units "头" and "发" of "头发", converted to "頭髮", become "頭" and "髮".
    if (whole.size() == line.processed.size()) {
        qsizetype at = 0;
        for (KscUnit &unit : converted.units) {
            unit.text = whole.mid(at, unit.text.size());
            at += unit.text.size();
        }
        converted.processed = whole;
    } else {
        // When the lengths differ, each unit is converted on its own and the processed text is
        // rebuilt from the units, so it still equals their concatenation.
        converted.processed.clear();
        for (KscUnit &unit : converted.units) {
            unit.text = convert(unit.text);
            converted.processed += unit.text;
        }
    }
    return converted;
}

// Distances on the 800 × 450 panel carried to an area of another size.
struct PanelScale
{
    QSize area;

    // The 64-bit product avoids int overflow before dividing; for example, x 400 on a 1600-wide
    // area gives 400 × 1600 / 800 = 800.
    int across(int x) const { return int(std::int64_t(x) * area.width() / karaoke_layout::kPanel.width()); }
    int down(int y) const { return int(std::int64_t(y) * area.height() / karaoke_layout::kPanel.height()); }
};

KaraokePanelLine label(const KaraokeDisplay &display, const KaraokeSideView &side, QPoint topLeft, bool rightAligned,
                       const PanelScale &scale)
{
    using namespace karaoke_layout;
    KaraokePanelLine shown;
    shown.line = side.line;
    shown.text = display.lineTexts.value(side.line);
    const QSize size(display.textWidths.value(side.line) + scale.across(kLabelPadding),
                     display.lineHeight + scale.down(kLabelPadding));
    // For the right-aligned line, the given x is replaced so that the label's right edge sits the
    // scaled right margin in from the area's right.
    if (rightAligned)
        topLeft.setX(scale.area.width() - size.width() - scale.across(kRightMargin));
    shown.rect = QRect(topLeft, size);
    shown.wiping = side.wiping;
    // The wiped part is kept within the label and is zero when the side is not wiping.
    shown.wipedWidth = side.wiping ? std::clamp(side.wipedWidth, 0, size.width()) : 0;
    shown.complete = side.wiping && side.wipedWidth >= display.sungWidths.value(side.line);
    return shown;
}

} // namespace

QFont karaokeFont(const KaraokeStyle &style, QSize area)
{
    // The size as the 1920-pixel frame shows it, then in proportion to the area's width.
    const int pointsAt1920 = int(std::int64_t(style.size) * kTextReferenceWidth / karaoke_layout::kPanel.width());
    QFont font(style.font);
    font.setPixelSize(std::max(int(std::int64_t(pixelsOfPoints(pointsAt1920)) * area.width() / kTextReferenceWidth), 1));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

KaraokeDisplay prepareKaraokeDisplay(const KscScript &script, const KaraokeStyle &style, const QFont &font,
                                     const ChineseScript *chinese)
{
    KaraokeDisplay display;
    display.font = font;
    display.colour = colourFromNumber(style.colourNumber);
    display.wipeColour = colourFromNumber(style.wipeColourNumber);
    const QFontMetrics metrics(display.font);
    display.lineHeight = metrics.height();
    for (const KscLine &line : script.lines) {
        const KscLine shown = convertedLine(line, style, chinese);
        display.lineTexts.append(shown.processed);
        display.textWidths.append(metrics.horizontalAdvance(shown.processed));
        // The sung width is the sum of the unit widths and can differ from the whole text's
        // advance, which is measured in one piece.
        const QList<int> widths = kscUnitWidths(shown, display.font);
        display.sungWidths.append(std::accumulate(widths.begin(), widths.end(), 0));
        display.unitWidths.append(widths);
    }
    // The scene is built only after every line's unit widths are known.
    display.scene = KaraokeScene(script, display.unitWidths);
    return display;
}

KaraokePanelFrame karaokePanelFrame(const KaraokeDisplay &display, const KaraokeView &view, QSize area)
{
    using namespace karaoke_layout;
    const PanelScale scale{area};
    // The upper line starts three quarters of the way down the panel: 450 − 450/4 = 450 − 112 =
    // 338.
    const int upperTop = kPanel.height() - kPanel.height() / 4;
    KaraokePanelFrame frame;
    // A side that is not shown leaves its part of the frame at its default.
    if (view.a.shown())
        frame.a = label(display, view.a, QPoint(scale.across(kUpperLeft), scale.down(upperTop)), false, scale);
    if (view.b.shown())
        frame.b = label(display, view.b, QPoint(0, scale.down(upperTop + kLowerGap)), true, scale);
    return frame;
}

} // namespace velumo
