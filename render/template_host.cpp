/*
 * Plays template movies one at a time. load() first recreates the player and hands it the scene
 * picture. It then checks that the movie file exists and plays, requires the marker variable, and
 * leaves the movie stopped at frame 0. Last, it waits in a nested event loop for the handshake
 * value, which the player's command handler sets. Once loaded, setFrame and paintInto step through
 * and draw frames, and warnings and failures go into the shared HostLog.
 */
#include "render/template_host.h"

#include "core/base/failure.h"
#include "core/project/frm_main_state.h"
#include "templates/template_catalogue.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// The command the movie sends and the value the host then writes. The marker pair below is what a
// template must report through getVariable.
const QString kHandshakeCommand = u"picture_0"_s;
const QString kHandshakeDone = u"picture_0_wancheng"_s;
const QString kMarkerVariable = u"l_x_z_f_c"_s;
const QString kMarkerValue = u"l_x_z_f_c_s_y_w_j"_s;

} // namespace

// The handshake is held by reference, so frmMain must outlive any host given these values.
TemplateHostValues rendererHostValues(FrmMainState &frmMain)
{
    return {u"ShockwaveFlash1"_s, frmMain.Edit_wancheng, &frmMain.Edit_dongtaichuangjian_Flash_kaiguan,
            &frmMain.Edit_leijiazhen_num};
}

// The log is kept by reference and must outlive the host.
TemplateHost::TemplateHost(TemplatePlayerFactory factory, QString rootFolder, TemplateHostValues values, HostLog &log,
                           std::chrono::milliseconds handshakeWait)
    : m_factory(std::move(factory))
    , m_rootFolder(std::move(rootFolder))
    , m_values(std::move(values))
    , m_log(log)
    , m_handshakeWait(handshakeWait)
{
}

TemplateHost::~TemplateHost() = default;

void TemplateHost::recreatePlayer()
{
    // Each creation line is prefixed with its own running number, the log's size plus one.
    const auto logLine = [this](const QString &text) {
        m_log.playerCreations << QString::number(m_log.playerCreations.size() + 1) + text;
    };
    // The old player is destroyed before the factory makes the next, so two players never exist at
    // once.
    const auto create = [this] {
        m_player.reset();
        m_player = m_factory({m_values.componentName, m_rootFolder});
    };
    // Cleared first, so a recreation that throws leaves hasMovie() false.
    m_loaded = false;
    try {
        m_player.reset();
        logLine(u"B-卸载创建的FLASH完成！"_s);
        create();
        logLine(u"B-创建FLASH控件完成！"_s);
    } catch (const Failure &) {
        logLine(u"发现错误执行 B-卸载创建的FLASH完成！"_s);
        create(); // a second failure ends the render with the player's message
        logLine(u"发现错误执行 B-卸载创建的FLASH完成！"_s);
    }
    if (m_values.playerSwitch != nullptr)
        m_values.playerSwitch->setText(u"yi_chuangjian_Falsh"_s);
    // Only the handshake command is acted on; its argument is ignored.
    m_player->setFsCommandHandler([this](const QString &command, const QString &) {
        if (command == kHandshakeCommand)
            m_values.handshake.setText(kHandshakeDone);
    });
}

// Kept for every later load. An empty path means no picture is handed over.
void TemplateHost::setScenePicture(const QString &path, const QImage &picture)
{
    m_scenePicturePath = path;
    m_scenePicture = picture;
}

bool TemplateHost::load(const QString &moviePath)
{
    recreatePlayer();
    if (!m_scenePicturePath.isEmpty())
        m_player->providePicture(m_scenePicturePath, m_scenePicture);
    // Cleared after recreating the player and before setting the movie, so a previous template's
    // handshake cannot count for this one.
    m_values.handshake.setText(QString());
    // A missing file returns false with the new player in place but nothing loaded.
    if (!QFileInfo(moviePath).isFile()) {
        m_log.failures << u"模板文件不存在：%1"_s.arg(QDir::toNativeSeparators(moviePath));
        return false;
    }
    m_movieName = QFileInfo(moviePath).fileName();
    m_player->setMovie(moviePath);
    try {
        // Called only as a probe of whether the movie plays; the count is discarded.
        m_player->totalFrames();
    } catch (const Failure &failure) {
        m_log.failures << u"模板无法播放：%1（%2）"_s.arg(QDir::toNativeSeparators(moviePath), failure.message());
        return false;
    }
    m_player->setVariable(u"xc_alpha"_s, u"0"_s);
    // A movie that plays but lacks our marker is not one of our templates.
    if (m_player->getVariable(kMarkerVariable) != kMarkerValue)
        throw TemplateMarkerMissing("template movie without its marker");
    m_player->setFrameNum(20);
    m_player->setFrameNum(0);
    // The movie is left stopped at frame 0 before the handshake wait.
    m_player->stop();
    const bool ready = awaitHandshake();
    // Warnings are collected whether or not the handshake arrived.
    collectWarnings();
    if (!ready) {
        // The wait is given in seconds: 5000 ms shows as 5.
        m_log.failures << u"模板没有在%1秒内准备好图片，已跳过：%2"_s.arg(QString::number(m_handshakeWait.count() / 1000.0), QDir::toNativeSeparators(moviePath));
        return false;
    }
    // The frame counter is reset to -1 only on a successful load.
    if (m_values.frameCounter != nullptr)
        m_values.frameCounter->setText(u"-1"_s);
    m_loaded = true;
    return true;
}

bool TemplateHost::awaitHandshake()
{
    // The handler may already have set the value during load, in which case no loop runs.
    if (m_values.handshake.text() == kHandshakeDone)
        return true;
    // The loop ends on the one-shot timeout, on the 1 ms poll seeing the value, or on
    // abandonWait() through m_waiting.
    QEventLoop loop;
    m_waiting = &loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (m_values.handshake.text() == kHandshakeDone)
            loop.quit();
    });
    giveUp.start(m_handshakeWait);
    poll.start();
    loop.exec();
    // Cleared so an abandonWait() after the wait does nothing.
    m_waiting = nullptr;
    // Read again after the loop, so a timeout or an abandoned wait returns false unless the value
    // arrived anyway.
    return m_values.handshake.text() == kHandshakeDone;
}

void TemplateHost::abandonWait()
{
    if (m_waiting != nullptr)
        m_waiting->quit();
}

int TemplateHost::totalFrames() const
{
    if (!m_player)
        throw Failure(u"模板播放器还没有创建。"_s);
    return m_player->totalFrames();
}

void TemplateHost::setFrame(int frame)
{
    // Without a player the frame is ignored, unlike totalFrames(), which throws.
    if (!m_player)
        return;
    m_player->setFrameNum(frame);
    collectWarnings();
}

void TemplateHost::collectWarnings()
{
    const QStringList warnings = m_player->takeWarnings();
    for (const QString &warning : warnings) {
        // At most 200 warnings are kept; one overflow line is added when the count reaches 200,
        // and later warnings match neither branch and are dropped.
        if (m_log.warnings.size() < HostLog::kMaxWarnings)
            m_log.warnings << u"模板“%1”：%2"_s.arg(m_movieName, warning);
        else if (m_log.warnings.size() == HostLog::kMaxWarnings)
            m_log.warnings << u"模板的警告太多，其余的不再列出。"_s;
    }
}

QImage TemplateHost::paint(QSize size)
{
    // A new RGB32 image of `size`, filled by paintInto.
    QImage image(size, QImage::Format_RGB32);
    paintInto(image);
    return image;
}

void TemplateHost::paintInto(QImage &target)
{
    // Drawn by the player only after a successful load; in every other case the target is filled
    // black.
    if (m_player && m_loaded) {
        try {
            m_player->paint(target); // fills the whole target
            return;
        } catch (const Failure &) {
            // a failed player shows black; the failure check around the step reports it
        }
    }
    target.fill(Qt::black);
}

} // namespace velumo
