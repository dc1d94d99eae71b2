/*
 * Parses INI-style text into sections of keys, with section and key names lowered so that value()
 * can find them whatever their case. The bytes are decoded first: a leading UTF-8 byte-order mark
 * is dropped, then strict UTF-8 is tried, then GB18030, and finally lenient UTF-8.
 */
#include "templates/ini_file.h"

#include "core/base/failure.h"

#include <QList>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // The stateless strict decoder lets hasError() report any invalid sequence anywhere in the
    // buffer.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb18030("GB18030");
    // If the GB18030 codec is not available in this Qt build, the bytes fall through to lenient
    // UTF-8, which replaces bad sequences.
    if (gb18030.isValid())
        return gb18030.decode(bytes);
    return QString::fromUtf8(bytes);
}

} // namespace

IniFile IniFile::parse(const QByteArray &bytes)
{
    // The size is checked before anything is decoded.
    if (bytes.size() > kMaxBytes)
        throw Failure(u"模板参数文件过大"_s);
    IniFile ini;
    // Keys that come before any header go into the section with no name.
    QString section;
    const QString text = decode(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // A header without ']' takes the rest of the line. Text after ']' is ignored, so "[
            // Main ]x" becomes section "main".
            section = (close > 0 ? line.mid(1, close - 1) : line.mid(1)).trimmed().toString().toLower();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines with no '=' or with nothing before it have no key and are skipped.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toString().toLower();
        auto &keys = ini.m_sections[section];
        // The first occurrence of a key wins, as with the Windows profile functions.
        keys.try_emplace(key, line.mid(equals + 1).trimmed().toString());
    }
    return ini;
}

QString IniFile::value(const QString &section, const QString &key) const
{
    const auto s = m_sections.find(section.toLower());
    if (s == m_sections.end())
        return {};
    const auto k = s->second.find(key.toLower());
    return k == s->second.end() ? QString() : k->second;
}

} // namespace velumo
