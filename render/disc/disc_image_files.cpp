#include "render/disc/disc_image_files.h"

#include "core/base/failure.h"
#include "render/output/output_naming.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

DiscImageFiles::DiscImageFiles(const QString &album)
    : m_image(discImagePathFor(album))
{
    const QFileInfo info(album);
    QDir folder(info.absolutePath());
    for (int attempt = 0; attempt < 16 && m_scratch.isEmpty(); ++attempt) {
        const QString tag = QString::number(QRandomGenerator::global()->bounded(0x100000, 0x1000000), 16);
        const QString name = u"."_s + info.fileName() + u'.' + tag + u".dvd"_s;
        if (!folder.exists(name) && folder.mkdir(name))
            m_scratch = folder.absoluteFilePath(name);
    }
    if (m_scratch.isEmpty())
        throw Failure(u"无法在文件夹“%1”中生成 DVD 光盘映像。"_s.arg(QDir::toNativeSeparators(info.absolutePath())));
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
