#pragma once

#include "core/base/claimed_path.h"

#include <QString>

#include <optional>

namespace velumo {

// The files of a disc image on its way: a hidden scratch folder beside the album holds the
// title, the authoring instructions, the authored disc and the image until it is complete.
// Only commit() puts the image beside the album ("<album name>.iso", replacing an older one);
// whatever is left is removed with the scratch folder when this is destroyed. The folder is
// claimed while this lives: a scratch folder left by a run that could not remove it is removed
// by the next disc image made in its folder, one still worked in never.
class DiscImageFiles
{
public:
    // Throws velumo::Failure when the album's folder takes no new folder.
    explicit DiscImageFiles(const QString &album);
    ~DiscImageFiles();
    DiscImageFiles(const DiscImageFiles &) = delete;
    DiscImageFiles &operator=(const DiscImageFiles &) = delete;

    const QString &scratchFolder() const { return m_scratch; }
    // Names inside the scratch folder, which the tools run in.
    static QString titleName() { return QStringLiteral("title.mpg"); }
    static QString authoringName() { return QStringLiteral("dvd.xml"); }
    static QString discName() { return QStringLiteral("DVD"); }
    static QString stagedImageName() { return QStringLiteral("image.iso"); }
    QString inScratch(const QString &name) const { return m_scratch + u'/' + name; }

    // Where the finished image goes: the album's path with ".iso" for its extension.
    const QString &imagePath() const { return m_image; }

    // The staged image takes its place. Throws velumo::Failure when it cannot.
    void commit();

private:
    std::optional<ClaimedPath> m_claim;
    QString m_scratch;
    QString m_image;
};

} // namespace velumo
