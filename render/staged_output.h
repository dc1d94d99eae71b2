#pragma once

#include "core/base/claimed_path.h"
#include "render/output/album_request.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

// Where the encoder writes an album, so that nothing of the user's is touched before the album
// is complete. A file album is written to a hidden file beside the chosen one and takes its
// place only on commit(); a picture sequence goes into a folder made here for it. Whatever has
// not been committed when this is destroyed is removed: the hidden file, or the folder made
// here with the pictures in it (and the parents made for it, once they are empty). A hidden
// file left by a render that could not remove it is removed by the next render to its folder.
class StagedOutput
{
public:
    // Throws velumo::Failure when the album cannot be started there: a folder that takes no
    // new file, a sequence folder that exists or cannot be made.
    explicit StagedOutput(const AlbumRequest &request);
    ~StagedOutput();
    StagedOutput(const StagedOutput &) = delete;
    StagedOutput &operator=(const StagedOutput &) = delete;

    // The path the encoder writes, in place of the request's videoOut and audioOut.
    const QString &writePath() const { return m_writePath; }

    // The album is complete: a file album replaces the chosen file (keeping that file's
    // permissions). Throws velumo::Failure when it cannot; the hidden file is removed then.
    void commit();

    // `text` (an encoder message) with the hidden file's name replaced by the chosen one.
    QString inUserTerms(const QString &text) const;

private:
    void discard();

    QString m_target; // the chosen file
    bool m_isSequence;
    QString m_writePath;
    std::optional<ClaimedPath> m_part; // the hidden file's claim: no other render removes it
    QStringList m_madeFolders; // a sequence's folder and the parents made for it, deepest first
    bool m_settled = false;    // committed, or discarded by a commit that failed
};

} // namespace velumo
