#include "render/disc/disc_image_files.h"

#include "core/base/claimed_path.h"
#include "core/base/failure.h"
#include "core/base/system_cause.h"
#include "render/output/output_naming.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// ".album.mpg.3f9a1c.dvd" beside "album.mpg".
QString scratchName(const QFileInfo &album, const QString &tag)
{
    return u'.' + album.fileName() + u'.' + tag + u".dvd"_s;
}

// Every name scratchName() gives, whatever the album.
const QRegularExpression &scratchPattern()
{
    static const QRegularExpression pattern(u"^\\..+\\.%1\\.dvd$"_s.arg(kScratchTagPattern));
    return pattern;
}

} // namespace

DiscImageFiles::DiscImageFiles(const QString &album)
    : m_image(discImagePathFor(album))
{
    const QFileInfo info(album);
    // Scratch folders of disc images that ended without removing theirs (a hard kill) go
    // first; a folder that holds anything the tools do not write is not one of them.
    removeAbandonedIn(info.absolutePath(), scratchPattern(), ClaimedPath::Kind::Folder,
                      QStringList{titleName(), authoringName(), discName(), stagedImageName()});
    int error = 0;
    m_claim = claimNewName(
        info.absolutePath(), [&](const QString &tag) { return scratchName(info, tag); }, ClaimedPath::Kind::Folder, &error);
    if (!m_claim)
        throw Failure(u"无法在文件夹“%1”中生成 DVD 光盘映像（%2）。"_s.arg(QDir::toNativeSeparators(info.absolutePath()),
                                                                           systemCauseText(error)),
                      systemErrorText(error));
    m_scratch = m_claim->path();
}

DiscImageFiles::~DiscImageFiles()
{
    QDir(m_scratch).removeRecursively();
}

void DiscImageFiles::commit()
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(inScratch(stagedImageName()).toStdU16String()),
                            std::filesystem::path(m_image.toStdU16String()), error);
    if (error) {
        throw Failure(u"无法写入光盘映像“%1”（%2）。"_s.arg(QDir::toNativeSeparators(m_image),
                                                          QString::fromLocal8Bit(error.message())));
    }
}

} // namespace velumo
