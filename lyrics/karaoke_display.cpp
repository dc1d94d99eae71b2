#include "lyrics/karaoke_display.h"

#include "app/base/colour_number.h"
#include "app/base/font_points.h"
#include "lyrics/chinese_script.h"
#include "lyrics/ksc_unit_widths.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// The line's units in the style's characters. A line converted as a whole keeps its phrase
// context; when that keeps its length (nearly always), the units are cut from it, otherwise
// each unit is converted alone.
KscLine convertedLine(const KscLine &line, const KaraokeStyle &style, const ChineseScript *chinese)
{
    if (chinese == nullptr)
        return line;
    const auto convert = [&](const QString &text) {
        return style.traditional ? chinese->toTraditional(text) : chinese->toSimplified(text);
    };
    KscLine converted = line;
    const QString whole = convert(line.processed);
    if (whole.size() == line.processed.size()) {
        qsizetype at = 0;
        for (KscUnit &unit : converted.units) {
            unit.text = whole.mid(at, unit.text.size());
            at += unit.text.size();
        }
        converted.processed = whole;
    } else {
        converted.processed.clear();
        for (KscUnit &unit : converted.units) {
            unit.text = convert(unit.text);
            converted.processed += unit.text;
        }
    }
    return converted;
}

KaraokePanelLine label(const KaraokeDisplay &display, const KaraokeSideView &side, QPoint topLeft, bool rightAligned,
                   QSize panel)
{
    const QFontMetrics metrics(display.font);
    KaraokePanelLine shown;
    shown.line = side.line;
    shown.text = display.lineTexts.value(side.line);
    const QSize size(metrics.horizontalAdvance(shown.text) + karaoke_layout::kLabelPadding, metrics.height() + karaoke_layout::kLabelPadding);
    if (rightAligned)
        topLeft.setX(panel.width() - size.width() - karaoke_layout::kRightMargin);
    shown.rect = QRect(topLeft, size);
    shown.wiping = side.wiping;
    shown.wipedWidth = side.wiping ? std::clamp(side.wipedWidth, 0, size.width()) : 0;
    return shown;
}

void paintLabel(QPainter &painter, const KaraokeDisplay &display, const KaraokePanelLine &shown)
{
    const QFontMetrics metrics(display.font);
    const QPoint baseline(shown.rect.left(), shown.rect.top() + metrics.ascent());
    painter.setPen(display.colour);
    painter.drawText(baseline, shown.text);
    if (shown.wipedWidth <= 0)
        return;
    painter.save();
    painter.setClipRect(QRect(shown.rect.topLeft(), QSize(shown.wipedWidth, shown.rect.height())));
    painter.setPen(display.wipeColour);
    painter.drawText(baseline, shown.text);
    painter.restore();
}

} // namespace

QFont karaokeFont(const KaraokeStyle &style, int points)
{
    QFont font(style.font);
    font.setPixelSize(std::max(pixelsOfPoints(points), 1));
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
    for (const KscLine &line : script.lines) {
        const KscLine shown = convertedLine(line, style, chinese);
        display.lineTexts.append(shown.processed);
        display.unitWidths.append(kscUnitWidths(shown, display.font));
    }
    display.scene = KaraokeScene(script, display.unitWidths);
    return display;
}

KaraokePanelFrame karaokePanelFrame(const KaraokeDisplay &display, const KaraokeView &view, QSize panel)
{
    const int topA = panel.height() - panel.height() / 4;
    KaraokePanelFrame frame;
    if (view.a.shown())
        frame.a = label(display, view.a, QPoint(karaoke_layout::kUpperLeft, topA), false, panel);
    if (view.b.shown())
        frame.b = label(display, view.b, QPoint(0, topA + karaoke_layout::kLowerGap), true, panel);
    return frame;
}

void paintKaraokePanel(QPainter &painter, const KaraokeDisplay &display, const KaraokePanelFrame &frame)
{
    painter.setFont(display.font);
    for (const std::optional<KaraokePanelLine> &shown : {frame.a, frame.b}) {
        if (shown)
            paintLabel(painter, display, *shown);
    }
}

} // namespace velumo
