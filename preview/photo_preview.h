#pragma once

#include "core/tables/hidden_value.h"
#include "players/template_player.h"
#include "preview/photo_preview_files.h"
#include "render/template_host.h"

#include <QImage>
#include <QSize>

#include <chrono>
#include <functional>

namespace velumo {

// The preview window's values (Form34).
struct PhotoPreviewState
{
    PhotoPreviewState();

    HiddenValue Edit_xuangzhong;                // 0-based row of the previewed photo
    HiddenValue Edit_dangqian_zhengshuo_leijia; // the frame shown
    HiddenValue Edit_wancheng;                  // the movie's handshake
    HiddenValue Edit_Exit;                      // "Play" while playing, "tuichuxunhuan" once stopped
};

struct PhotoPreviewSetup
{
    TemplatePlayerFactory playerFactory;
    QString rootFolder; // the program folder: pictures the movies load lie inside it
    QSize stageSize{800, 450};
    // Milliseconds from any fixed start; a steady clock when unset.
    std::function<qint64()> clock;
    std::chrono::milliseconds handshakeWait = TemplateHost::kDefaultHandshakeWait;
};

enum class PhotoPreviewPhase {
    Stopped,  // nothing playing: before the first play, or stopped
    Instance, // the photo's template
    Closing,  // the closing template
    Finished, // all played; the last picture stays
};

// Plays one photo's template instance and then the closing template, at the album's 25 frames a
// second, through the renderer's template host: the instance opens on the album's opening
// picture and the closing template on the instance's last frame, so every picture is the one the
// album shows at that frame, painted at the stage's size. The frames follow the clock, not the
// painting: a slow paint skips to the frame that is due.
class PhotoPreview
{
public:
    PhotoPreview(PhotoPreviewSetup setup, PhotoPreviewState &state);
    ~PhotoPreview();

    // Starts from the instance's first frame (again, when playing). Returns false when the movie
    // cannot be played (the reason is in log()). Throws TemplateMarkerMissing for a movie that is
    // not a template of ours, velumo::Failure when the scene picture cannot be written.
    bool play(const PhotoPreviewFiles &files);
    // Brings the picture up to the clock. Returns whether the picture changed. May wait (bounded,
    // with events processed) for the closing template to get ready; stop() ends that wait.
    bool advance();
    void stop();

    PhotoPreviewPhase phase() const { return m_phase; }
    // The frame of the playing movie that the picture shows; -1 before the first.
    int frame() const { return m_frame; }
    const QImage &picture() const { return m_picture; }
    const HostLog &log() const { return m_log; }

private:
    qint64 now() const;
    void show(int frame);
    void startClosing();
    void setScenePicture(const QImage &picture);

    PhotoPreviewSetup m_setup;
    PhotoPreviewState &m_state;
    HostLog m_log;
    TemplateHost m_host;
    PhotoPreviewFiles m_files;
    PhotoPreviewPhase m_phase = PhotoPreviewPhase::Stopped;
    QImage m_picture;
    qint64 m_origin = 0; // clock time of the playing movie's frame 0
    int m_frame = -1;
    int m_totalFrames = 0;
};

} // namespace velumo
