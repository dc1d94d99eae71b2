/*
 * Produces an album one frame at a time and keeps the main form's hidden values as the shared
 * render state. Edit_Num counts album frames, Edit_leijiazhen_num counts frames inside the current
 * template, and Edit_moban_zhizuo_num holds the playlist position. Edit_zuihoumoban_kaiguan stays
 * "butongguo" until the closing template is chosen, then becomes "tongguo". start() must run
 * before step(): it resets that state, builds the plan, starts the overlay tracks and loads the
 * first template. Each step() advances the counters, composes the frame and, when a template runs
 * out or the closing frame is reached, saves a scene picture and loads the next template.
 */
#include "render/album_renderer.h"

#include "assign/instance_paths.h"
#include "core/base/album_clock.h"
#include "core/base/failure.h"
#include "core/base/working_file.h"
#include "core/project/project_model.h"
#include "core/project/usage_columns.h"
#include "render/opening_picture.h"
#include "render/pool_thread_call.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// Reads the value as a number and writes it back one higher as text; "-1" becomes "0".
void increment(HiddenValue &value)
{
    value.setText(QString::number(value.number() + 1));
}

} // namespace

// m_host's initialiser reads m_setup and m_hostLog, which are declared earlier in the class and so
// are already built; moving those members below m_host would hand it unbuilt objects.
AlbumRenderer::AlbumRenderer(AlbumRenderSetup setup, ProjectModel &model)
    : m_setup(std::move(setup))
    , m_model(model)
    , m_host(m_setup.playerFactory, m_setup.program.path(), rendererHostValues(model.frmMain), m_hostLog, m_setup.handshakeWait)
    , m_lyrics(model.form1, model.form49, model.frmMain, m_setup.outputSize)
    , m_karaoke(model.form1, model.form49, model.frmMain, m_setup.outputSize)
    , m_captions(model.form1, m_setup.outputSize)
    , m_frames(m_setup.outputSize)
{
}

AlbumRenderer::~AlbumRenderer() = default;

const RenderPlan &AlbumRenderer::start()
{
    FrmMainState &frmMain = m_model.frmMain;
    // The opening picture is album frame 0, so the first step() composes frame 1; the playlist
    // position -1 makes nextMoviePath start at row 0.
    frmMain.Edit_Num.setText(u"0"_s);
    frmMain.Edit_shijian.setText(QString());
    frmMain.Edit_leijiazhen_num.setText(u"-1"_s);
    frmMain.Edit_moban_zhizuo_num.setText(u"-1"_s);
    frmMain.Edit_zuihoumoban_kaiguan.setText(u"butongguo"_s);
    frmMain.Edit_wancheng.setText(QString());
    // The logged counters restart with the emptied host log, so takeLogLines returns each entry of
    // this render once.
    m_hostLog = {};
    m_loggedFailures = 0;
    m_loggedWarnings = 0;
    m_closingDue = false;
    m_logLines.clear();
    m_templateStarts.clear();

    m_plan = buildRenderPlan(m_setup.program, m_model.form1, frmMain, m_setup.duration);
    // The opening picture is the scene picture the first template opens on, and also the fallback
    // picture if that template cannot play.
    writeScenePicture(openingPicture());
    m_lastMovie = openingFrame();
    m_logLines << m_plan.problems;
    m_lyrics.start(m_plan.songs);
    m_logLines << m_lyrics.takeProblems();
    m_karaoke.start(m_plan.songs);
    m_captions.start(m_plan.frameBudget);
    m_logLines << m_captions.takeProblems();
    // Loaded last, after the tracks have started; with Edit_Num at 0 the first template's start is
    // recorded as frame 1.
    loadNextTemplate();
    return m_plan;
}

QImage AlbumRenderer::openingFrame() const
{
    // The picture is stretched to the output size, so an output with another aspect ratio distorts
    // it.
    return openingPicture().scaled(m_setup.outputSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage AlbumRenderer::step()
{
    FrmMainState &frmMain = m_model.frmMain;
    // A player that fails before this frame is replaced first, so the frame shows the next
    // template or the kept last picture.
    if (!checkPlayer(u"1- "_s))
        loadNextTemplate();
    increment(frmMain.Edit_leijiazhen_num);
    increment(frmMain.Edit_Num);
    // The template is positioned by its own frame count, while the tracks follow the album frame.
    m_host.setFrame(frmMain.Edit_leijiazhen_num.number());
    m_lyrics.showFrame(frmMain.Edit_Num.number());
    m_logLines << m_lyrics.takeProblems();
    m_karaoke.showFrame(frmMain.Edit_Num.number());
    m_captions.showFrame(frmMain.Edit_Num.number());
    m_logLines << m_karaoke.takeProblems();

    QImage frame;
    callOnPoolThread([&] { frame = composeFrame(); });

    frmMain.Edit_shijian.setText(frameTimeText(frmMain.Edit_Num.number()));

    // A negative closingFrame means the plan has no closing point; the check stops once the
    // closing template is running ("tongguo").
    if (m_plan.closingFrame >= 0 && frmMain.Edit_Num.number() >= m_plan.closingFrame
        && frmMain.Edit_zuihoumoban_kaiguan.text() == u"butongguo"_s) {
        // The music is about to end: the closing template takes over from here.
        m_closingDue = true;
        changeScene();
    } else if (m_host.hasMovie() && frmMain.Edit_zuihoumoban_kaiguan.text() == u"butongguo"_s) {
        int total = 0;
        try {
            // A failing player counts as 0 frames, so the test below (frame > -2) always changes
            // scene.
            total = m_host.totalFrames();
        } catch (const Failure &) {
            total = 0;
        }
        // With 100 frames the scene changes once template frame 99 has been composed.
        if (frmMain.Edit_leijiazhen_num.number() > total - 2)
            changeScene();
    }
    // Its result is not used here; only the reading and any failure log line are recorded after a
    // possible load.
    checkPlayer(u"2- "_s);
    return frame;
}

bool AlbumRenderer::checkPlayer(const QString &prefix)
{
    HiddenValue &reading = m_model.frmMain.Edit_Falsh_wuxiao_jiance02;
    // With no movie loaded there is nothing to check, so the player counts as working.
    if (!m_host.hasMovie())
        return true;
    try {
        reading.setText(prefix + QString::number(m_host.totalFrames()));
        return true;
    } catch (const Failure &) {
        reading.setText(prefix + u" : 错误"_s);
        // The failure also goes to the host log, where takeLogLines picks it up.
        m_hostLog.failures << reading.text();
        return false;
    }
}

void AlbumRenderer::changeScene()
{
    // The current template is painted at stage size before the next one loads, because the next
    // one opens on it.
    writeScenePicture(m_host.paint(kScenePictureSize));
    loadNextTemplate();
}

std::optional<QString> AlbumRenderer::nextMoviePath()
{
    FrmMainState &frmMain = m_model.frmMain;
    const StringTable &playlist = frmMain.ListView_moban_shiyong_shuliang_2;
    // Nothing follows the closing template.
    if (frmMain.Edit_zuihoumoban_kaiguan.text() == u"tongguo"_s)
        return std::nullopt;
    // A due closing jumps past the last row, which selects the closing movie below.
    int position = m_closingDue ? playlist.rowCount() : frmMain.Edit_moban_zhizuo_num.number() + 1;
    // With 3 rows and position 3, position wraps back to 0.
    if (!m_closingDue && position >= playlist.rowCount() && !m_plan.photoLength && m_plan.loopPictures
        && playlist.rowCount() > 0)
        position = 0; // a music-length album plays its templates again until the music ends
    // Stored before the row check, so a template that fails to load is passed over on the next
    // call.
    frmMain.Edit_moban_zhizuo_num.setText(QString::number(position));
    if (position < playlist.rowCount())
        return playlist.cell(position, usage_column::kInstanceMovie);
    // Past the end: the switch flips to "tongguo" and the position goes back to -1, so every later
    // call returns nullopt.
    frmMain.Edit_zuihoumoban_kaiguan.setText(u"tongguo"_s);
    frmMain.Edit_moban_zhizuo_num.setText(u"-1"_s);
    return instance_paths::closingMovie(m_setup.program, m_model.form1.Edit_kuozhanming_1.text());
}

void AlbumRenderer::loadNextTemplate()
{
    // Every template of the playlist and the closing template at most once per call, so a
    // library of unplayable movies cannot keep the render here.
    const int attempts = m_model.frmMain.ListView_moban_shiyong_shuliang_2.rowCount() + 2;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::optional<QString> movie = nextMoviePath();
        if (!movie)
            return;
        // Only before the first load of this call, while the host still holds the template that
        // has just played.
        if (attempt == 0)
            keepLastPicture();
        if (m_host.load(*movie)) {
            // Loaded after the frame before was composed: its first frame is the next one.
            if (m_model.frmMain.Edit_zuihoumoban_kaiguan.text() != u"tongguo"_s)
                m_templateStarts << m_model.frmMain.Edit_Num.number() + 1;
            return;
        }
    }
}

void AlbumRenderer::keepLastPicture()
{
    // Without a movie, or with a failing player, m_lastMovie keeps its earlier picture.
    if (!m_host.hasMovie())
        return;
    try {
        m_host.totalFrames();
    } catch (const Failure &) {
        return; // a failed player has nothing good to show
    }
    callOnPoolThread([&] { m_host.paintInto(m_lastMovie); });
}

QImage AlbumRenderer::composeFrame()
{
    return m_frames.make([&](QImage &frame) {
        if (m_host.hasMovie()) {
            m_host.paintInto(frame);
        } else {
            // A template that could not be played leaves the last good picture on screen.
            QPainter copier(&frame);
            // Source mode replaces the pixels, alpha included, instead of blending over the
            // recycled frame's old content.
            copier.setCompositionMode(QPainter::CompositionMode_Source);
            copier.setRenderHint(QPainter::SmoothPixmapTransform);
            copier.drawImage(frame.rect(), m_lastMovie);
        }
        // The copier's scope has already ended, so only this painter is open on the image.
        QPainter painter(&frame);
        // Captions lie under the lyric and karaoke lines, which come to the front as they change.
        m_captions.paint(painter);
        m_lyrics.line().paint(painter);
        m_karaoke.paint(painter);
    });
}

void AlbumRenderer::writeScenePicture(const QImage &picture)
{
    // The folder and name come from the program folder, and the extension comes from
    // Edit_kuozhanming_2; the data is always JPEG, whatever that extension says.
    const QString path = instance_paths::pictureFolder(m_setup.program) + u"picture_0"_s
        + m_model.form1.Edit_kuozhanming_2.text();
    QDir().mkpath(instance_paths::pictureFolder(m_setup.program));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failed encode throws before any file is
    // written.
    if (!QImageWriter(&buffer, "jpeg").write(picture))
        throw Failure(u"无法写入场景图片：%1"_s.arg(QDir::toNativeSeparators(path)));
    writeWorkingFile(path, jpeg);
    // The next template opens on exactly this picture; the file's JPEG would show a step.
    m_host.setScenePicture(path, picture);
}

QStringList AlbumRenderer::takeLogLines()
{
    QStringList lines;
    // Swapping empties m_logLines. Then only the host failures and warnings added since the last
    // call follow, failures first.
    lines.swap(m_logLines);
    for (; m_loggedFailures < m_hostLog.failures.size(); ++m_loggedFailures)
        lines << m_hostLog.failures.at(m_loggedFailures);
    for (; m_loggedWarnings < m_hostLog.warnings.size(); ++m_loggedWarnings)
        lines << m_hostLog.warnings.at(m_loggedWarnings);
    return lines;
}

} // namespace velumo
