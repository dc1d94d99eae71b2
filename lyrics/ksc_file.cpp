#include "lyrics/ksc_file.h"

#include "core/base/failure.h"
#include "core/base/system_cause.h"
#include "lyrics/ksc_parser.h"
#include "media/lrc_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

Failure tooLarge(const QString &fileName)
{
    return Failure(u"卡拉OK歌词文件“%1”超过%2KB，不是正常的KSC文件，无法使用。"_s.arg(fileName, QString::number(kMaxKscBytes / 1024)));
}

} // namespace

KscScript decodeKscScript(const QByteArray &bytes, const QString &fileName)
{
    const std::optional<LrcText> text = decodeLyricText(bytes, fileName);
    if (!text)
        throw Failure(u"“%1”不是卡拉OK歌词（KSC）文本文件，无法使用。"_s.arg(fileName));
    return parseKscLines(text->lines, fileName);
}

KscScript readKscFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw Failure(u"找不到卡拉OK歌词文件“%1”。"_s.arg(QDir::toNativeSeparators(path)));
    if (info.size() > kMaxKscBytes)
        throw tooLarge(info.fileName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const int error = errno;
        throw Failure(u"无法读取卡拉OK歌词文件“%1”：%2。"_s.arg(info.fileName(), systemCauseText(error)),
                      systemErrorText(error));
    }
    // One byte past the limit: the file may have grown since it was measured.
    const QByteArray bytes = file.read(kMaxKscBytes + 1);
    if (bytes.size() > kMaxKscBytes)
        throw tooLarge(info.fileName());
    return decodeKscScript(bytes, info.fileName());
}

} // namespace velumo
