#pragma once

#include "core/workspace/program_folder.h"
#include "players/template_player.h"
#include "render/conversion/conversion_sequence.h"
#include "render/output/album_request.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace velumo {

struct ProjectModel;
class AlbumRenderer;
class DiscImageFiles;
class DiscImageMaker;

// What the render window shows while an album is made.
struct AlbumSessionHooks
{
    ConversionHooks conversion;                   // log, list loading, busy cursor, start and end
    std::function<void(int maximum)> planMade;    // ProgressBar1: 0 … 2 × frame budget, budget done
    std::function<void()> frameMade;              // ProgressBar1 + 1, ProgressBar2 cycling 0 … 100
    // Every composed frame with its album frame number (1 … budget − 1; frame 0 is the
    // opening picture), for observers such as a quality check.
    std::function<void(qint64 albumFrame, const QImage &frame)> frameComposed;
    // What the render met on the way (a damaged song, a template's warning, a lyric that
    // could not be read), also written to the conversion log.
    std::function<void(const QString &)> remark;
    // ProgressBar2 while the disc image is made after the album: 0 … 100.
    std::function<void(int percent)> discImageProgress;
};

// One album: the render start (plan, opening picture, lyric, first template), then the
// conversion, in which every frame the encoder asks for is composed by the album renderer and
// handed over in memory under the frame file's name. The one path for the window and the
// command line.
class AlbumSession
{
public:
    AlbumSession(ProgramFolder program, ProjectModel &model, TemplatePlayerFactory playerFactory,
                 MclLibrary &library, AlbumSessionHooks hooks);
    ~AlbumSession();

    // Runs the whole album and returns when the conversion has ended (finished or stopped).
    // The album is written beside the chosen file and replaces it only once it is complete, so
    // a stopped or failed album leaves an existing file as it was and nothing of its own; a
    // picture sequence goes into a new folder, removed again when the album does not end.
    // Throws TemplateMarkerMissing for a movie that is not ours, and velumo::Failure when the
    // render cannot start, a frame cannot be made or the encoder fails (an output that cannot
    // be written, a song that has gone).
    // With request.dvdImage the disc image follows the album; it failing or being stopped
    // leaves the album made, says why in discImageProblem() and leaves no disc files.
    void run(const AlbumRequest &request);
    // Ends a running conversion at the next frame; the album is then not made. While the disc
    // image is made, ends that instead and keeps the album.
    void stop();
    bool isConverting() const;
    bool isMakingDiscImage() const { return m_discMaker != nullptr; }
    // Why the last album's disc image was not made; empty when it was or none was asked for.
    const QString &discImageProblem() const { return m_discProblem; }
    // Whether the last run wrote the album (not stopped, not failed).
    bool albumMade() const { return m_albumMade; }

    // How long a template movie may take to report its pictures loaded.
    void setHandshakeWait(std::chrono::milliseconds wait) { m_handshakeWait = wait; }

private:
    void makeDiscImage(DiscImageFiles &files, const AlbumRequest &request, const QList<qint64> &templateStarts);

    ProgramFolder m_program;
    ProjectModel &m_model;
    TemplatePlayerFactory m_playerFactory;
    MclLibrary &m_library;
    AlbumSessionHooks m_hooks;
    std::unique_ptr<ConversionSequence> m_sequence;
    bool m_stopped = false;
    bool m_albumMade = false;
    DiscImageMaker *m_discMaker = nullptr;
    QString m_discProblem;
    std::chrono::milliseconds m_handshakeWait;
};

} // namespace velumo
