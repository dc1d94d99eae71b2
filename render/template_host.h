#pragma once

#include "players/template_player.h"

#include <QEventLoop>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace velumo {

struct FrmMainState;
class HiddenValue;

// The values a host reports through: the text the movie's "picture_0" handshake sets, and for
// the renderer the player switch and the frame counter it resets on every load.
struct TemplateHostValues
{
    QString componentName; // "ShockwaveFlash1" for the renderer, "ShockwaveFlash_34" for the preview
    HiddenValue &handshake;
    HiddenValue *playerSwitch = nullptr;
    HiddenValue *frameCounter = nullptr;
};

// The renderer's: the main form's Edit_wancheng, Edit_dongtaichuangjian_Flash_kaiguan and Edit_leijiazhen_num.
TemplateHostValues rendererHostValues(FrmMainState &frmMain);

// What the host writes down while it works: player creations, failed templates and what the
// templates warned of (a photo that could not be loaded), the last bounded per render.
struct HostLog
{
    static constexpr qsizetype kMaxWarnings = 200;

    QStringList playerCreations; // ListBox_jiazai_FLASH_xianshi
    QStringList failures;        // ListBox_cuowu_yichang_xianshi
    QStringList warnings;
};

// Plays one template movie at a time for the renderer: a fresh player for every template,
// the movie loaded and stopped, and the movie's "picture_0" handshake awaited (with a bound)
// before its frames are stepped through one by one.
class TemplateHost
{
public:
    static constexpr std::chrono::milliseconds kDefaultHandshakeWait{5000};

    TemplateHost(TemplatePlayerFactory factory, QString rootFolder, TemplateHostValues values, HostLog &log,
                 std::chrono::milliseconds handshakeWait = kDefaultHandshakeWait);
    ~TemplateHost();

    // Loads `moviePath` into a new player. Returns false when the template cannot be played
    // (no file, a damaged movie, no handshake in time); the reason is logged. Throws
    // TemplateMarkerMissing for a movie that plays but is not one of our templates.
    bool load(const QString &moviePath);
    // Ends a handshake wait of load() at once, as if the time were up (a preview being stopped).
    void abandonWait();
    // The picture the scene picture file at `path` holds, handed to every template loaded from
    // now on as it is, so none reads it back through the file's lossy JPEG.
    void setScenePicture(const QString &path, const QImage &picture);

    bool hasMovie() const { return m_loaded; }
    // Throws velumo::Failure when the player has failed.
    int totalFrames() const;
    void setFrame(int frame);
    // The frame last set, painted at `size` (the output size, or the scene picture's 1920 x 1080).
    QImage paint(QSize size);
    // The same into `target`, whose size and pixels it keeps using (black if the player fails).
    void paintInto(QImage &target);

private:
    void recreatePlayer();
    bool awaitHandshake();
    void collectWarnings();

    TemplatePlayerFactory m_factory;
    QString m_rootFolder;
    TemplateHostValues m_values;
    HostLog &m_log;
    std::chrono::milliseconds m_handshakeWait;
    std::unique_ptr<TemplatePlayer> m_player;
    QString m_movieName;
    QString m_scenePicturePath;
    QImage m_scenePicture;
    bool m_loaded = false;
    QEventLoop *m_waiting = nullptr;
};

} // namespace velumo
