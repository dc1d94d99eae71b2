#include "render/karaoke_track.h"

#include "app/base/failure.h"
#include "app/project/dialog_states.h"
#include "app/project/form1_state.h"
#include "app/project/frm_main_state.h"
#include "app/project/media_columns.h"
#include "lyrics/chinese_script.h"
#include "lyrics/ksc_file.h"
#include "lyrics/ksc_unit_widths.h"
#include "render/frame_time.h"
#include "render/lyric_line.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// Where the lines stand in the karaoke window: the upper line 75 pixels from the left at a
// quarter of the height from the bottom, the lower one 50 pixels below it, 20 from the right.
constexpr int kUpperLeft = 75;
constexpr int kLowerGap = 50;
constexpr int kRightMargin = 20;
// A label is its text plus this much.
constexpr int kLabelPadding = 10;
// The album's reference frame width, in which stored sizes are scaled from the window's panel.
constexpr int kAlbumWidth = 1920;

constexpr double kHalfFrame = 0.5 / kAlbumFramesPerSecond;

} // namespace

KaraokeTrack::KaraokeTrack(Form1State &form1, const Form49State &form49, FrmMainState &frmMain, QSize area)
    : m_form1(form1)
    , m_form49(form49)
    , m_frmMain(frmMain)
    , m_area(area)
{
}

KaraokeTrack::~KaraokeTrack() = default;

void KaraokeTrack::start(const std::vector<PlannedSong> &songs)
{
    m_frmMain.Edit_ksc_zhen_leijia.setText(u"0"_s);
    m_frmMain.Edit_ksc_xuhao_leijia.setText(u"1"_s);
    m_frmMain.Edit_ksc_shijian.setText(u"00:00"_s);
    m_songs = songs;
    m_song = -1;
    m_scene = {};
    m_lines.clear();
    m_view = {};
    m_upper.clear();
    m_lower.clear();
    const QString type = m_form49.Edit1_shiyong_lrc_or_ksc.text();
    m_running = m_form1.suiListView_ksc.rowCount() > 0 && m_form1.ListView_daoru_yinyue.rowCount() > 0
        && !m_songs.empty() && (type == u"shiyong_ksc"_s || type == u"shiyong_lrcksc"_s);
}

void KaraokeTrack::showFrame(qint64 frame)
{
    if (!m_running)
        return;
    const double seconds = double(frame) / kAlbumFramesPerSecond;
    const int song = plannedSongAt(m_songs, seconds + kHalfFrame);
    if (song != m_song)
        changeSong(song);
    if (song >= int(m_songs.size()) || m_scene.isEmpty()) {
        m_view = {};
        return;
    }
    const qint64 songMs = std::max<qint64>(0, std::llround((seconds - m_songs[song].start) * 1000));
    const qint64 songFrame = songMs * kAlbumFramesPerSecond / 1000;
    m_frmMain.Edit_ksc_zhen_leijia.setText(QString::number(songFrame));
    m_frmMain.Edit_ksc_shijian.setText(frameTimeText(int(songFrame)));

    m_view = m_scene.at(songMs);
    const QString upper = m_view.a.shown() ? m_lines[m_view.a.line].text : QString();
    const QString lower = m_view.b.shown() ? m_lines[m_view.b.line].text : QString();
    if (upper != m_upper.text() || lower != m_lower.text())
        placeLabels();
}

void KaraokeTrack::placeLabels()
{
    const QFontMetrics metrics(m_font);
    const int upperTop = int(std::int64_t(kReferencePanel.height() - kReferencePanel.height() / 4) * m_area.height()
                             / kReferencePanel.height());
    const int lowerTop = int(std::int64_t(kReferencePanel.height() - kReferencePanel.height() / 4 + kLowerGap)
                             * m_area.height() / kReferencePanel.height());
    const int left = kUpperLeft * m_area.width() / kReferencePanel.width();
    const int padding = kLabelPadding * m_area.width() / kAlbumWidth;
    const int margin = kRightMargin * m_area.width() / kAlbumWidth;

    const QString upper = m_view.a.shown() ? m_lines[m_view.a.line].text : QString();
    m_upper.set(upper, m_font, m_colour, m_wipeColour, QPoint(left, upperTop));
    const QString lower = m_view.b.shown() ? m_lines[m_view.b.line].text : QString();
    const int lowerWidth = metrics.horizontalAdvance(lower) + padding;
    m_lower.set(lower, m_font, m_colour, m_wipeColour, QPoint(m_area.width() - lowerWidth - margin, lowerTop));
}

void KaraokeTrack::changeSong(int song)
{
    m_song = song;
    m_scene = {};
    m_lines.clear();
    m_view = {};
    m_upper.clear();
    m_lower.clear();
    m_frmMain.Edit_ksc_xuhao_leijia.setText(QString::number(song + 1));
    m_frmMain.Edit_ksc_zhen_leijia.setText(u"0"_s);
    if (song >= int(m_songs.size()))
        return;
    const int kscRow = m_songs[song].musicRow;
    if (kscRow < m_form1.suiListView_ksc.rowCount())
        loadScript(kscRow);
}

void KaraokeTrack::loadScript(int kscRow)
{
    const StringTable &table = m_form1.suiListView_ksc;
    KscScript script;
    try {
        script = readKscFile(table.cell(kscRow, ksc_col::Path));
    } catch (const Failure &failure) {
        // The song plays without its karaoke; the render goes on.
        m_problems << failure.message();
        return;
    }

    const int points = int(std::int64_t(table.cell(kscRow, ksc_col::Size).toInt()) * kAlbumWidth
                           / kReferencePanel.width());
    m_font = QFont(table.cell(kscRow, ksc_col::Font));
    m_font.setPixelSize(std::max(pixelsOfPoints(points) * m_area.width() / kAlbumWidth, 1));
    m_font.setBold(table.cell(kscRow, ksc_col::Bold) == u"T"_s);
    m_font.setItalic(table.cell(kscRow, ksc_col::Italic) == u"T"_s);
    m_font.setUnderline(table.cell(kscRow, ksc_col::Underline) == u"T"_s);
    m_colour = colourFromNumber(table.cell(kscRow, ksc_col::ColourNumber).toInt());
    m_wipeColour = colourFromNumber(table.cell(kscRow, ksc_col::WipeColourNumber).toInt());

    const QString chineseForm = table.cell(kscRow, ksc_col::Script);
    QList<QList<int>> widths;
    for (KscLine line : script.lines) {
        const QStringList units = displayUnits(line, chineseForm);
        for (qsizetype k = 0; k < line.units.size(); ++k)
            line.units[k].text = units[k];
        const QList<int> unitWidths = kscUnitWidths(line, m_font);
        int width = 0;
        for (int unitWidth : unitWidths)
            width += unitWidth;
        widths << unitWidths;
        m_lines << DisplayLine{units.join(QString()), width};
    }
    m_scene = KaraokeScene(script, widths);
}

// The units of a line in the chosen Chinese form. The line is converted whole, so phrases
// convert as phrases (头发 is 頭髮), and cut back into its units when the conversion kept its
// length, as it does for Chinese text; otherwise unit by unit.
QStringList KaraokeTrack::displayUnits(const KscLine &line, const QString &chineseForm)
{
    QStringList units;
    for (const KscUnit &unit : line.units)
        units << unit.text;
    const bool traditional = chineseForm == u"fanti"_s;
    if ((!traditional && chineseForm != u"jianti"_s) || m_chineseFailed)
        return units;
    if (!m_chinese) {
        try {
            m_chinese = std::make_unique<ChineseScript>();
        } catch (const Failure &failure) {
            m_chineseFailed = true;
            m_problems << failure.message();
            return units;
        }
    }
    const auto convert = [&](const QString &text) {
        return traditional ? m_chinese->toTraditional(text) : m_chinese->toSimplified(text);
    };
    const QString whole = convert(line.processed);
    if (whole.size() == line.processed.size()) {
        qsizetype at = 0;
        for (QString &unit : units) {
            const qsizetype length = unit.size();
            unit = whole.mid(at, length);
            at += length;
        }
        return units;
    }
    for (QString &unit : units)
        unit = convert(unit);
    return units;
}

void KaraokeTrack::paint(QPainter &painter) const
{
    if (!m_running)
        return;
    const auto paintSide = [&](const KaraokeLabel &label, const KaraokeSideView &side) {
        if (!side.shown())
            return;
        const bool complete = side.wipedWidth >= m_lines[side.line].width;
        label.paint(painter, side.wipedWidth, side.wiping, complete);
    };
    paintSide(m_upper, m_view.a);
    paintSide(m_lower, m_view.b);
}

QStringList KaraokeTrack::takeProblems()
{
    QStringList problems;
    problems.swap(m_problems);
    return problems;
}

} // namespace velumo
