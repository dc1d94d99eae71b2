/*
 * Plays one photo's template preview off a clock through a TemplateHost. play writes the opening
 * scene picture, loads the instance movie and shows frame 0. advance is called repeatedly; it
 * works out from the elapsed time which frame is due and paints it, and once the instance has
 * played out it hands over to the closing movie. Edit_Exit serves as a stop flag that is checked
 * after each load, because a load may wait on the host; stop sets it and abandons the wait.
 */
#include "preview/photo_preview.h"

#include "core/base/album_clock.h"
#include "core/base/failure.h"
#include "render/opening_picture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// The scene picture a template opens on is always painted at the templates' own stage size.
constexpr QSize kScenePictureSize{1920, 1080};

// The two values of Edit_Exit; play and startClosing go on only while it still holds kPlaying.
const QString kPlaying = u"Play"_s;
const QString kStopped = u"tuichuxunhuan"_s;

} // namespace

// The frame value starts at -1, as m_frame does before the first frame, and Edit_Exit starts as
// stopped.
PhotoPreviewState::PhotoPreviewState()
    : Edit_xuangzhong(u"Edit_xuangzhong"_s, QString())
    , Edit_dangqian_zhengshuo_leijia(u"Edit_dangqian_zhengshuo_leijia"_s, u"-1"_s)
    , Edit_wancheng(u"Edit_wancheng"_s, QString())
    , Edit_Exit(u"Edit_Exit"_s, kStopped)
{
}

PhotoPreview::PhotoPreview(PhotoPreviewSetup setup, PhotoPreviewState &state)
    : m_setup(std::move(setup))
    , m_state(state)
    , m_host(m_setup.playerFactory, m_setup.rootFolder, TemplateHostValues{u"ShockwaveFlash_34"_s, state.Edit_wancheng},
             m_log, m_setup.handshakeWait)
    , m_picture(m_setup.stageSize, QImage::Format_RGB32)
{
    // Without an injected clock, a timer started at construction supplies the milliseconds; the
    // shared_ptr keeps it alive inside the copyable std::function.
    if (!m_setup.clock) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        m_setup.clock = [started] { return started->elapsed(); };
    }
    m_picture.fill(Qt::black);
}

PhotoPreview::~PhotoPreview() = default;

qint64 PhotoPreview::now() const
{
    return m_setup.clock();
}

bool PhotoPreview::play(const PhotoPreviewFiles &files)
{
    // Stopping first ends any running preview and pending host wait before the files and log are
    // replaced.
    stop();
    m_files = files;
    m_log = {};
    m_picture.fill(Qt::black);
    setScenePicture(openingPicture());
    m_state.Edit_Exit.setText(kPlaying);
    // The Edit_Exit check catches a stop() made while load was still waiting.
    if (!m_host.load(m_files.instanceMovie) || m_state.Edit_Exit.text() != kPlaying)
        return false;
    m_totalFrames = m_host.totalFrames();
    m_phase = PhotoPreviewPhase::Instance;
    m_origin = now();
    m_frame = -1;
    show(0);
    return true;
}

bool PhotoPreview::advance()
{
    if (m_phase != PhotoPreviewPhase::Instance && m_phase != PhotoPreviewPhase::Closing)
        return false;
    // Elapsed time divided by the frame length gives the due frame: if kAlbumFrameMs is 40, then
    // 130 ms after m_origin gives frame 3.
    const qint64 due = (now() - m_origin) / kAlbumFrameMs;
    if (due <= m_frame)
        return false;
    // Frames in between are skipped: shown frame 2 with due frame 5 paints only frame 5.
    if (due < m_totalFrames) {
        show(int(due));
        return true;
    }
    // The movie has played out: its last frame stays on screen whatever was skipped.
    if (m_frame != m_totalFrames - 1)
        show(m_totalFrames - 1);
    if (m_phase == PhotoPreviewPhase::Instance)
        startClosing();
    else
        m_phase = PhotoPreviewPhase::Finished;
    return true;
}

void PhotoPreview::startClosing()
{
    // As in the album, the closing template opens on the instance's last frame.
    setScenePicture(m_host.paint(kScenePictureSize));
    // Finished is set before the load, so a missing or failed closing movie ends the preview on
    // the instance's last frame.
    m_phase = PhotoPreviewPhase::Finished;
    if (m_files.closingMovie.isEmpty() || !m_host.load(m_files.closingMovie))
        return;
    if (m_state.Edit_Exit.text() != kPlaying) // stopped while the closing template got ready
        return;
    m_totalFrames = m_host.totalFrames();
    m_phase = PhotoPreviewPhase::Closing;
    m_origin = now();
    m_frame = -1;
    show(0);
}

void PhotoPreview::show(int frame)
{
    // m_frame, the visible frame value and the host's frame are kept in step, and then the whole
    // picture is repainted.
    m_frame = frame;
    m_state.Edit_dangqian_zhengshuo_leijia.setText(QString::number(frame));
    m_host.setFrame(frame);
    m_host.paintInto(m_picture);
}

void PhotoPreview::stop()
{
    // Edit_Exit is set before abandonWait, so a load returning from the abandoned wait sees the
    // stop.
    m_state.Edit_Exit.setText(kStopped);
    m_host.abandonWait();
    m_phase = PhotoPreviewPhase::Stopped;
}

void PhotoPreview::setScenePicture(const QImage &picture)
{
    // Written for movies that read it and handed over as painted, as the renderer does.
    const QString path = m_files.scenePicture;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier picture in place.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    QImageWriter writer(&file, "jpeg");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(picture) || !file.commit())
        throw Failure(u"无法写入预览的场景图片：%1"_s.arg(QDir::toNativeSeparators(path)));
    m_host.setScenePicture(path, picture);
}

} // namespace velumo
