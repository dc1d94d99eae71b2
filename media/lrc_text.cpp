/*
 * Reads lyric bytes and turns them into lines of text. decodeLyricText picks the encoding from a
 * byte-order mark, or else tries UTF-8 and then GB18030. It refuses text that holds non-text
 * characters and splits the rest into lines. decodeLrcText turns a refusal into a Failure, and
 * readLrcFile adds the file and size checks before both.
 */
#include "media/lrc_text.h"

#include "core/base/failure.h"
#include "core/base/system_cause.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QString notText(const QString &fileName)
{
    return u"“%1”不是LRC歌词文本文件，无法添加。"_s.arg(fileName);
}

bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> prefix)
{
    // A buffer shorter than the mark cannot start with it, and this check keeps the loop from
    // indexing past the end.
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : prefix) {
        if (static_cast<unsigned char>(bytes[i++]) != b)
            return false;
    }
    return true;
}

// Decodes with `decoder`; nothing when the bytes do not fit the encoding.
std::optional<QString> decodeStrict(QStringDecoder decoder, QByteArrayView bytes)
{
    // With the Stateless flag, a sequence cut off at the end of the bytes counts as an error
    // rather than being held for more input.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Characters no text file holds: control characters other than white space, non-characters,
// and halves of surrogate pairs standing alone.
bool hasNonTextCharacters(const QString &text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f' && u != u'\v')
            return true;
        if (u == 0xFFFE || u == 0xFFFF)
            return true;
        // A high surrogate followed by a low one is a valid pair; both are skipped together so the
        // low half is not later seen alone.
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return true;
    }
    return false;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        // "\r\n" counts as one break, and a lone "\r" or "\n" each ends a line, so "a\n\nb" gives
        // "a", "", "b".
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A trailing break adds no empty last line: "a\n" gives only "a", and empty text gives no
    // lines.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

std::optional<LrcText> decodeLyricText(const QByteArray &bytes, const QString &fileName)
{
    LrcText result;
    std::optional<QString> text;
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        result.encoding = LrcEncoding::Utf8WithBom;
        text = decodeStrict(QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless),
                            QByteArrayView(bytes).sliced(3));
    } else if (startsWith(bytes, {0xFF, 0xFE})) {
        result.encoding = LrcEncoding::Utf16LittleEndian;
        text = decodeStrict(QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless),
                            QByteArrayView(bytes).sliced(2));
    } else if (startsWith(bytes, {0xFE, 0xFF})) {
        result.encoding = LrcEncoding::Utf16BigEndian;
        text = decodeStrict(QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless),
                            QByteArrayView(bytes).sliced(2));
    } else {
        result.encoding = LrcEncoding::Utf8;
        // Without a mark, UTF-8 is tried first; GB18030 is tried only when UTF-8 decoding fails.
        text = decodeStrict(QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless), bytes);
        if (!text) {
            result.encoding = LrcEncoding::Gb18030;
            QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
            // A system without a GB18030 codec throws here instead of reporting the bytes as not
            // text.
            if (!gb18030.isValid())
                throw Failure(u"无法读取歌词文件“%1”：系统不支持GB18030编码。"_s.arg(fileName));
            text = decodeStrict(std::move(gb18030), bytes);
        }
    }
    if (!text || hasNonTextCharacters(*text))
        return std::nullopt;
    result.lines = splitLines(*text);
    return result;
}

LrcText decodeLrcText(const QByteArray &bytes, const QString &fileName)
{
    std::optional<LrcText> text = decodeLyricText(bytes, fileName);
    if (!text)
        throw Failure(notText(fileName));
    return std::move(*text);
}

LrcText readLrcFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw Failure(u"找不到歌词文件“%1”。"_s.arg(path));
    if (info.size() > kMaxLrcBytes)
        throw Failure(u"歌词文件“%1”超过%2KB，不是正常的LRC歌词文件，无法添加。"_s.arg(
            info.fileName(), QString::number(kMaxLrcBytes / 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // errno is saved at once, before building the message can change it.
        const int error = errno;
        throw Failure(u"无法读取歌词文件“%1”：%2。"_s.arg(info.fileName(), systemCauseText(error)), systemErrorText(error));
    }
    // Read one byte past the limit: the file may have grown since it was measured.
    const QByteArray bytes = file.read(kMaxLrcBytes + 1);
    if (bytes.size() > kMaxLrcBytes)
        throw Failure(u"歌词文件“%1”超过%2KB，不是正常的LRC歌词文件，无法添加。"_s.arg(
            info.fileName(), QString::number(kMaxLrcBytes / 1024)));
    return decodeLrcText(bytes, info.fileName());
}

} // namespace velumo
