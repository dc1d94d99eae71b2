#pragma once

#include "players/template_player.h"

#include <QObject>

#include <memory>
#include <utility>
#include <vector>

namespace velumo {

namespace swf {
class MovieRuntime;
class BandedRenderer;
} // namespace swf

// The project's own template player: reads a template movie, keeps its display lists and play
// head, runs its frame actions and paints any frame into an image, with no window.
//
// Behaviour a host can rely on:
// - setMovie reads the whole file at once, applies frame 0 and runs its actions before it
//   returns, so variables set by frame 0 can be read right away, and pictures the movie loads
//   are in place before the first paint.
// - setFrameNum(n) shows the picture of playing the movie from its start for n ticks: the root
//   goes to frame n (holding its last frame past the end) and every playing clip inside
//   advances one frame per tick on its own timeline, running its frame actions. Of the root's
//   actions, only frame n's run; setting the frame already shown runs nothing again. The
//   result does not depend on the frames set before, so a preview and a render agree.
// - fscommand calls are collected while the movie runs and handed to the handler afterwards
//   through the event loop.
class SwfTemplatePlayer : public TemplatePlayer
{
public:
    // `paintBands`: how many bands a frame is painted in at once; 0: the painter's own choice.
    explicit SwfTemplatePlayer(QString rootFolder, int paintBands = 0);
    ~SwfTemplatePlayer() override;

    void setMovie(const QString &path) override;
    void stop() override;
    void setFrameNum(int frame) override;
    int frameNum() const override;
    int totalFrames() const override;
    void setVariable(const QString &name, const QString &value) override;
    QString getVariable(const QString &name) const override;
    void paint(QImage &target) override;
    void setFsCommandHandler(FsCommandHandler handler) override;
    QStringList takeWarnings() override;
    void providePicture(const QString &path, const QImage &picture) override;

    // Why the player failed; empty while it works.
    QString failure() const { return m_failure; }

private:
    void deliverFsCommands();
    void collectWarnings();
    void requireMovie() const;

    QString m_rootFolder;
    QString m_failure;
    std::unique_ptr<swf::MovieRuntime> m_runtime;
    std::unique_ptr<swf::BandedRenderer> m_renderer;
    FsCommandHandler m_fsCommandHandler;
    static constexpr qsizetype kMaxPendingWarnings = 100;
    QStringList m_warnings;
    std::vector<std::pair<QString, std::shared_ptr<const QImage>>> m_provided;
    // Queued fscommand deliveries die with this object, so none reaches a freed player.
    std::unique_ptr<QObject> m_deliveries;
};

} // namespace velumo
