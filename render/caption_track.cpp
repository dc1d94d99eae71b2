/*
 * Turns the caption rows of the text effect table into overlays for a render. start() reads each
 * row once into a Caption, with its scaled font and label size, and reports rows it cannot use.
 * showFrame() asks the caption motion where each caption lies on the given frame and whether it
 * moves, writing state changes back to the table. paint() draws only the moving captions, each
 * from a picture made on its first paint. resetStates() runs in start() and in the destructor, so
 * every row reads "tingzhi" outside a render.
 */
#include "render/caption_track.h"

#include "core/base/album_clock.h"
#include "core/base/failure.h"
#include "core/base/font_points.h"
#include "core/drawing/colour_number.h"
#include "core/project/caption_columns.h"
#include "core/project/form1_state.h"
#include "effects/caption_motion.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// A caption's font on a frame `frameWidth` wide: its size on the preview area as on a
// 1920-pixel frame, and in proportion on others.
QFont captionFont(const TextEffect &effect, int frameWidth)
{
    QFont font(effect.font);
    // The size is first converted from the preview panel's width to the reference width, then the
    // pixel size is scaled to the frame width. A frame half the reference width gets half the
    // pixel size, never below 1. The 64-bit products keep the multiplications from overflowing
    // int.
    const int points = int(std::int64_t(effect.size) * kTextReferenceWidth / kEffectPanelWidth);
    font.setPixelSize(std::max(int(std::int64_t(pixelsOfPoints(points)) * frameWidth / kTextReferenceWidth), 1));
    font.setBold(effect.bold);
    font.setItalic(effect.italic);
    font.setUnderline(effect.underline);
    return font;
}

} // namespace

CaptionTrack::CaptionTrack(Form1State &form1, QSize area)
    : m_form1(form1)
    , m_area(area)
{
}

CaptionTrack::~CaptionTrack()
{
    // Leaves every row stopped, even if the render ended while captions were moving.
    resetStates();
}

void CaptionTrack::resetStates()
{
    StringTable &table = m_form1.ListView_Label;
    for (int row = 0; row < table.rowCount(); ++row)
        table.setCell(row, caption_col::State, u"tingzhi"_s);
}

void CaptionTrack::start(qint64 frameBudget)
{
    // Problems not yet taken stay in m_problems; only the captions and the states are reset.
    resetStates();
    m_captions.clear();
    const StringTable &table = m_form1.ListView_Label;
    for (int row = 0; row < table.rowCount(); ++row) {
        Caption caption;
        caption.row = row;
        try {
            caption.effect = textEffectOfRow(table, row);
        } catch (const Failure &failure) {
            m_problems << failure.message();
            continue;
        }
        if (!isKnownMotion(caption.effect.motion)) {
            m_problems << u"文字特效“%1”的特效“%2”无法识别，不会出现。"_s.arg(caption.effect.text, caption.effect.motion);
            continue;
        }
        caption.font = captionFont(caption.effect, m_area.width());
        const QFontMetrics metrics(caption.font);
        caption.label = QSize(metrics.horizontalAdvance(caption.effect.text), metrics.height());
        // A caption that starts too late is still kept, only reported; the end time shown is that
        // of the last frame, frameBudget - 1, or 0 for an empty album.
        if (captionSpan(caption.effect, m_area, caption.label).first >= frameBudget)
            m_problems << u"文字特效“%1”在 %2 开始，相册在 %3 就结束了，不会出现。"_s.arg(
                caption.effect.text, caption.effect.start, frameTimeText(std::max<qint64>(frameBudget - 1, 0)));
        m_captions.push_back(std::move(caption));
    }
}

void CaptionTrack::showFrame(qint64 frame)
{
    StringTable &table = m_form1.ListView_Label;
    for (Caption &caption : m_captions) {
        const CaptionPlace place = captionPlaceAt(caption.effect, m_area, caption.label, frame);
        // The table is written only when the state changes, and only for rows that still exist.
        if (place.moving != caption.moving && caption.row < table.rowCount())
            table.setCell(caption.row, caption_col::State, place.moving ? u"qidong"_s : u"tingzhi"_s);
        caption.moving = place.moving;
        caption.at = place.topLeft;
    }
}

void CaptionTrack::paint(QPainter &painter) const
{
    for (const Caption &caption : m_captions) {
        if (!caption.moving)
            continue;
        // Made once, lazily, because the font and colour are fixed at start(); the field is
        // mutable so the const paint() can cache it.
        if (caption.picture.isNull())
            caption.picture = makeTextPicture(caption.effect.text, caption.font,
                                              colourFromNumber(caption.effect.colourNumber), QPoint(0, 0));
        // The picture's own offset is added, because the picture can reach beyond its label's top
        // left.
        painter.drawImage(caption.at + caption.picture.at, caption.picture.image);
    }
}

QStringList CaptionTrack::takeProblems()
{
    QStringList problems;
    problems.swap(m_problems);
    return problems;
}

} // namespace velumo
