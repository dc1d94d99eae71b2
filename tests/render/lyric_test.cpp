#include "render/lyric_line.h"
#include "render/lyric_track.h"

#include "core/project/dialog_states.h"
#include "core/project/form1_state.h"
#include "core/project/frm_main_state.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

class LyricTest : public ::testing::Test
{
protected:
    void addSong(int frames, const QString &key)
    {
        const QString n = QString::number(form1.ListView_daoru_yinyue.rowCount() + 1);
        form1.ListView_daoru_yinyue.appendRow({n, u"song"_s, u".mp3"_s, u"/m/"_s + n + u".mp3"_s, u"00:00:03"_s,
                                               QString::number(frames), key, u"lyric"_s, u"wu"_s});
    }

    void addLyric(const QByteArray &text, const QString &key, const QString &size = u"10"_s)
    {
        const QString n = QString::number(form1.ListView_daoru_LRC.rowCount() + 1);
        tree.writeFile(n + u".lrc"_s, text);
        form1.ListView_daoru_LRC.appendRow({n, u"lyric"_s, u".lrc"_s, tree.abs(n + u".lrc"_s), key, u"song"_s,
                                            u"clRed"_s, u"255"_s, size, u"黑体"_s, u"cuti"_s, u"wu"_s, u"wu"_s,
                                            u"juzhong"_s, u"xiamian"_s});
    }

    // The line shown on album frames `first` … `last`.
    QStringList run(LyricTrack &track, int first, int last)
    {
        QStringList lines;
        for (int frame = first; frame <= last; ++frame) {
            track.showFrame(frame);
            lines << track.line().text();
        }
        return lines;
    }

    // The first frame at or after `from` that shows `text`, or -1.
    int firstFrameShowing(LyricTrack &track, const QString &text, int from, int to)
    {
        for (int frame = from; frame <= to; ++frame) {
            track.showFrame(frame);
            if (track.line().text() == text)
                return frame;
        }
        return -1;
    }

    TempTree tree;
    Form1State form1;
    Form49State form49;
    FrmMainState frmMain;
};

TEST_F(LyricTest, EachLineComesOnTheFrameNearestItsTimeInItsSong)
{
    // Songs of 3.03 s and 4.5 s: the second starts between two frames, at 3.03 s of the album.
    addSong(75, u"k1"_s);
    addSong(100, u"k2"_s);
    addLyric("[00:01.20]第一句\n[00:02.00]第二句\n", u"k1"_s);
    addLyric("[00:01.00]下一首\n", u"k2"_s);
    LyricTrack track(form1, form49, frmMain, QSize(1280, 720));
    track.start({{0, 0.0, 3.03}, {1, 3.03, 4.5}});
    EXPECT_EQ(frmMain.Edit_lrc_kaiguan.text(), u"kaishi"_s);

    EXPECT_EQ(firstFrameShowing(track, u"第一句"_s, 1, 200), 30);  // 1.20 s
    EXPECT_EQ(firstFrameShowing(track, u"第二句"_s, 31, 200), 50); // 2.00 s
    EXPECT_EQ(firstFrameShowing(track, QString(), 51, 200), 76);  // the song ends at 3.03 s
    EXPECT_EQ(frmMain.Edit_shijian_lrc_num.text(), u"1"_s);
    // 4.03 s of the album: frame 101 (4.04 s) is nearer than frame 100 (4.00 s).
    EXPECT_EQ(firstFrameShowing(track, u"下一首"_s, 77, 200), 101);
    EXPECT_EQ(frmMain.Edit_shijian_lrc.text(), u"25"_s) << "frames since the second song began";

    // 7.53 s: the last song has ended, and nothing is sung over what follows.
    EXPECT_EQ(firstFrameShowing(track, QString(), 102, 300), 188);
    EXPECT_EQ(frmMain.Edit_lrc_kaiguan.text(), u"tingzhi2"_s);
    EXPECT_EQ(run(track, 189, 260), QStringList(72, QString()));
}

TEST_F(LyricTest, ASongWithoutLyricShowsNoLineAndTheNextSongBringsItsOwn)
{
    addSong(50, u"k1"_s);
    addSong(50, u"k2"_s);
    addSong(50, u"k3"_s);
    addLyric("[00:00.52]一\n", u"k1"_s);
    addLyric("[00:00.52]三\n", u"k3"_s);
    LyricTrack track(form1, form49, frmMain, QSize(1280, 720));
    track.start({{0, 0.0, 2.0}, {1, 2.0, 2.0}, {2, 4.0, 2.0}});
    const QStringList lines = run(track, 1, 150);
    EXPECT_EQ(lines.mid(12, 37), QStringList(37, u"一"_s));   // frames 13 … 49
    EXPECT_EQ(lines.mid(49, 63), QStringList(63, QString())); // the second song, and 0.52 s of the third
    EXPECT_EQ(lines.mid(112, 37), QStringList(37, u"三"_s));  // frames 113 … 149
    EXPECT_EQ(lines.at(149), QString()) << "the album's last song has ended at 6 s";

    // Nothing bound to the songs after this one: the lyric stops for the rest of the album.
    form1.ListView_daoru_LRC.deleteRow(1);
    LyricTrack stopping(form1, form49, frmMain, QSize(1280, 720));
    stopping.start({{0, 0.0, 2.0}, {1, 2.0, 2.0}, {2, 4.0, 2.0}});
    run(stopping, 1, 60);
    EXPECT_EQ(frmMain.Edit_lrc_kaiguan.text(), u"tingzhi1"_s);
    EXPECT_EQ(run(stopping, 61, 150), QStringList(90, QString()));
}

TEST_F(LyricTest, UnreadableLyricIsReportedAndTheSongPlaysWithoutIt)
{
    addSong(50, u"k1"_s);
    addLyric("[00:01.00]x\n", u"k1"_s);
    QFile::remove(form1.ListView_daoru_LRC.cell(0, 3));
    LyricTrack track(form1, form49, frmMain, QSize(1280, 720));
    track.start({{0, 0.0, 2.0}});
    EXPECT_EQ(track.takeProblems().size(), 1);
    EXPECT_EQ(run(track, 1, 30), QStringList(30, QString()));
}

TEST_F(LyricTest, LineIsScaledFromTheStyleSampleWidthAndPlacedByItsAlignment)
{
    addLyric("", u"k"_s, u"20"_s);
    LyricLine line;
    line.setText(u"月亮代表我的心"_s);
    line.style(form1.ListView_daoru_LRC, 0, QSize(1280, 720));
    // 20 points on the 513-pixel sample are 74 points on a 1920-pixel frame, 99 pixels at 96 dpi;
    // the 1280-pixel frame shows the same proportion, 66 pixels.
    EXPECT_EQ(line.font().pixelSize(), 66);
    EXPECT_TRUE(line.font().bold());
    const QSize size = line.size();
    EXPECT_EQ(line.position(), QPoint((1280 - size.width()) / 2, 720 - size.height() - 10));

    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    line.paint(painter);
    painter.end();
    int red = 0;
    for (int x = line.position().x(); x < line.position().x() + size.width(); ++x)
        red += QColor(frame.pixel(x, line.position().y() + size.height() / 2)).red() > 200 ? 1 : 0;
    EXPECT_GT(red, 10) << "the line is drawn in its colour (number 255 is red)";
}

TEST_F(LyricTest, LineLaidDownFromItsPictureSitsOnItsGlyphsAndFollowsChanges)
{
    addLyric("", u"k"_s, u"20"_s);
    addLyric("", u"k"_s, u"12"_s);
    const auto painted = [](const LyricLine &line) {
        QImage frame(1280, 720, QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        line.paint(painter);
        return frame;
    };
    LyricLine line;
    line.setText(u"月亮代表我的心"_s);
    line.style(form1.ListView_daoru_LRC, 0, QSize(1280, 720));
    painted(line);
    const QImage again = painted(line); // from the picture made by the first paint

    // Wherever the glyphs cover a pixel fully, the frame shows the line's own colour.
    QImage glyphs(1280, 720, QImage::Format_RGB32);
    glyphs.fill(Qt::black);
    QPainter painter(&glyphs);
    QPainterPath path;
    path.addText(line.position().x(), line.position().y() + QFontMetrics(line.font()).ascent(), line.font(),
                 line.text());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::red);
    painter.end();
    int covered = 0;
    int elsewhere = 0;
    for (int y = 0; y < glyphs.height(); ++y) {
        for (int x = 0; x < glyphs.width(); ++x) {
            if (glyphs.pixel(x, y) != qRgb(255, 0, 0))
                continue;
            ++covered;
            elsewhere += again.pixel(x, y) != qRgb(255, 0, 0);
        }
    }
    EXPECT_GT(covered, 1000);
    EXPECT_EQ(elsewhere, 0);

    // Another text or another style is drawn anew, never from the old picture.
    const auto fresh = [&](const QString &text, int row) {
        LyricLine other;
        other.setText(text);
        other.style(form1.ListView_daoru_LRC, row, QSize(1280, 720));
        return painted(other);
    };
    line.setText(u"月亮代表我"_s);
    line.style(form1.ListView_daoru_LRC, 0, QSize(1280, 720));
    EXPECT_EQ(painted(line), fresh(u"月亮代表我"_s, 0));
    line.setText(u"一直在心里"_s); // as wide, so it stays where it is
    EXPECT_EQ(painted(line), fresh(u"一直在心里"_s, 0));
    line.style(form1.ListView_daoru_LRC, 1, QSize(1280, 720));
    EXPECT_EQ(painted(line), fresh(u"一直在心里"_s, 1));
    line.clear();
    EXPECT_EQ(painted(line), fresh(QString(), 1));
}

} // namespace
