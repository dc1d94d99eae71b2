#include "render/staged_output.h"

#include "core/base/claimed_path.h"
#include "core/base/failure.h"
#include "core/base/system_cause.h"
#include "render/output/album_preconditions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The hidden file beside `target` with the same extension, which the encoder reads the kind
// from: ".album.mpg.3f9a1c.part.mpg".
QString hiddenPartName(const QFileInfo &target, const QString &tag)
{
    return u'.' + target.fileName() + u'.' + tag + u".part."_s + target.suffix();
}

// Every name hiddenPartName() gives, whatever the album: the album's name, then the same
// extension as the part's.
const QRegularExpression &hiddenPartPattern()
{
    static const QRegularExpression pattern(u"^\\..+\\.([^./]+)\\.%1\\.part\\.\\1$"_s.arg(kScratchTagPattern));
    return pattern;
}

// A new hidden part file, claimed for this render. Made here, so that a folder that takes no
// new file stops the album before any frame is rendered. Part files of renders that ended
// without removing theirs (a hard kill, a power cut) are removed first.
ClaimedPath reserveHiddenFile(const QString &target)
{
    const QFileInfo info(target);
    removeAbandonedIn(info.absolutePath(), hiddenPartPattern(), ClaimedPath::Kind::File);
    int error = 0;
    std::optional<ClaimedPath> claimed = claimNewName(
        info.absolutePath(), [&](const QString &tag) { return hiddenPartName(info, tag); }, ClaimedPath::Kind::File, &error);
    if (!claimed)
        throw Failure(cannotWriteAlbumMessage(info.absolutePath(), error), systemErrorText(error));
    return std::move(*claimed);
}

} // namespace

StagedOutput::StagedOutput(const AlbumRequest &request)
    : m_target(request.videoOut)
    , m_isSequence(request.kind == OutputKind::PictureSequence)
{
    if (m_isSequence) {
        m_madeFolders = createPictureFolder(QFileInfo(request.videoOut).absolutePath());
        m_writePath = request.videoOut;
    } else {
        m_part = reserveHiddenFile(request.videoOut);
        m_writePath = m_part->path();
    }
}

StagedOutput::~StagedOutput()
{
    if (!m_settled)
        discard();
}

void StagedOutput::discard()
{
    if (!m_isSequence) {
        QFile::remove(m_writePath);
        return;
    }
    if (m_madeFolders.isEmpty())
        return;
    // Only the sequence's own folder holds pictures; a parent made for it goes only when empty.
    QDir(m_madeFolders.constFirst()).removeRecursively();
    for (const QString &parent : m_madeFolders.sliced(1))
        QDir().rmdir(parent);
}

void StagedOutput::commit()
{
    if (m_settled)
        return;
    m_settled = true;
    if (!m_isSequence) {
        const QFileInfo replaced(m_target);
        if (replaced.exists())
            QFile::setPermissions(m_writePath, replaced.permissions());
        std::error_code error;
        std::filesystem::rename(QFileInfo(m_writePath).filesystemAbsoluteFilePath(),
                                QFileInfo(m_target).filesystemAbsoluteFilePath(), error);
        if (error) {
            discard();
            const int cause = error.category() == std::generic_category() || error.category() == std::system_category()
                                ? error.value()
                                : 0;
            throw Failure(u"相册没有制作完成：无法写入“%1”（%2）。"_s.arg(shown(m_target), systemCauseText(cause)),
                          QString::fromLocal8Bit(error.message()));
        }
    }
}

QString StagedOutput::inUserTerms(const QString &text) const
{
    if (m_isSequence)
        return text;
    QString result = text;
    result.replace(m_writePath, m_target);
    result.replace(shown(m_writePath), shown(m_target));
    return result.replace(QFileInfo(m_writePath).fileName(), QFileInfo(m_target).fileName());
}

} // namespace velumo
