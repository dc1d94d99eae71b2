#include "render/karaoke_track.h"

#include "app/base/failure.h"
#include "app/base/font_points.h"
#include "app/project/dialog_states.h"
#include "app/project/form1_state.h"
#include "app/project/frm_main_state.h"
#include "app/project/media_columns.h"
#include "lyrics/chinese_script.h"
#include "lyrics/ksc_file.h"
#include "render/frame_time.h"
#include "lyrics/karaoke_style.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <numeric>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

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
    m_display = {};
    m_lineWidths.clear();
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
    const int song = plannedSongAt(m_songs, seconds + kHalfAlbumFrame);
    if (song != m_song)
        changeSong(song);
    if (song >= int(m_songs.size()) || m_display.scene.isEmpty()) {
        m_view = {};
        return;
    }
    const qint64 songMs = std::max<qint64>(0, std::llround((seconds - m_songs[song].start) * 1000));
    const qint64 songFrame = songMs * kAlbumFramesPerSecond / 1000;
    m_frmMain.Edit_ksc_zhen_leijia.setText(QString::number(songFrame));
    m_frmMain.Edit_ksc_shijian.setText(frameTimeText(int(songFrame)));

    m_view = m_display.scene.at(songMs);
    if (lineText(m_view.a) != m_upper.text() || lineText(m_view.b) != m_lower.text())
        placeLabels();
}

// The window's places scaled to the frame; the lower line is right-aligned on its own width.
void KaraokeTrack::placeLabels()
{
    using namespace karaoke_layout;
    const QSize frame = m_area;
    const auto down = [&](int y) { return int(std::int64_t(y) * frame.height() / kPanel.height()); };
    const auto across = [&](int x) { return int(std::int64_t(x) * frame.width() / kPanel.width()); };
    const int upperTop = kPanel.height() - kPanel.height() / 4;
    const KaraokeDisplay &d = m_display;
    m_upper.set(lineText(m_view.a), d.font, d.colour, d.wipeColour, QPoint(across(kUpperLeft), down(upperTop)));
    const QString lower = lineText(m_view.b);
    const int lowerWidth = QFontMetrics(d.font).horizontalAdvance(lower) + kLabelPadding * frame.width() / kTextReferenceWidth;
    const int lowerLeft = frame.width() - lowerWidth - kRightMargin * frame.width() / kTextReferenceWidth;
    m_lower.set(lower, d.font, d.colour, d.wipeColour, QPoint(lowerLeft, down(upperTop + kLowerGap)));
}

void KaraokeTrack::changeSong(int song)
{
    m_song = song;
    m_display = {};
    m_lineWidths.clear();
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
    KaraokeStyle style;
    try {
        style = karaokeStyleOfRow(table, kscRow);
        script = readKscFile(table.cell(kscRow, ksc_col::Path));
    } catch (const Failure &failure) {
        // The song plays without its karaoke; the render goes on.
        m_problems << failure.message();
        return;
    }
    // Sizes are points on the window's panel; the album frame at 1920 pixels wide shows them
    // 1920 / 800 times as large, smaller frames in proportion.
    QFont font = karaokeFont(style, int(std::int64_t(style.size) * kTextReferenceWidth / karaoke_layout::kPanel.width()));
    font.setPixelSize(std::max(int(std::int64_t(font.pixelSize()) * m_area.width() / kTextReferenceWidth), 1));
    m_display = prepareKaraokeDisplay(script, style, font, chineseScript());
    for (const QList<int> &widths : std::as_const(m_display.unitWidths))
        m_lineWidths << std::accumulate(widths.begin(), widths.end(), 0);
}

// The Chinese conversion, opened once per render when a script is shown; without OpenCC's
// data the lines are shown as written, and the log says why.
const ChineseScript *KaraokeTrack::chineseScript()
{
    if (!m_chinese && !m_chineseFailed) {
        try {
            m_chinese = std::make_unique<ChineseScript>();
        } catch (const Failure &failure) {
            m_chineseFailed = true;
            m_problems << failure.message();
        }
    }
    return m_chinese.get();
}

QString KaraokeTrack::lineText(const KaraokeSideView &side) const
{
    return side.shown() ? m_display.lineTexts.value(side.line) : QString();
}

void KaraokeTrack::paint(QPainter &painter) const
{
    if (!m_running)
        return;
    const auto paintSide = [&](const KaraokeLabel &label, const KaraokeSideView &side) {
        if (!side.shown())
            return;
        const bool complete = side.wipedWidth >= m_lineWidths.value(side.line);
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
