/*
 * Wraps two OpenCC converters, simplified to traditional and back, which are opened together at
 * construction and closed in the destructor. The handles are kept as void* and cast back to
 * opencc_t at each call. ChineseScriptOnDemand builds a ChineseScript on the first request and
 * remembers a failure, so missing data is tried and reported only once.
 */
#include "lyrics/chinese_script.h"

#include "core/base/failure.h"

#include <QDir>
#include <QFile>

#include <opencc.h>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// opencc_open reports failure with this handle value rather than a null one.
const opencc_t kNotOpened = reinterpret_cast<opencc_t>(-1);

opencc_t openConversion(const QString &configFolder, const QString &configName)
{
    // With no folder, the bare configuration name is handed to OpenCC as it is.
    const QString config = configFolder.isEmpty() ? configName : QDir(configFolder).filePath(configName);
    const opencc_t handle = opencc_open(QFile::encodeName(config).constData());
    if (handle == kNotOpened)
        throw Failure(u"无法进行简繁转换：找不到 OpenCC 的转换数据“%1”（%2）。请安装 libopencc-data。"_s.arg(
            QDir::toNativeSeparators(config), QString::fromUtf8(opencc_error())));
    return handle;
}

QString convert(void *handle, const QString &text)
{
    // Empty text is returned without calling OpenCC.
    if (text.isEmpty())
        return text;
    const QByteArray utf8 = text.toUtf8();
    char *converted = opencc_convert_utf8(static_cast<opencc_t>(handle), utf8.constData(), size_t(utf8.size()));
    if (converted == nullptr)
        throw Failure(u"简繁转换失败：%1"_s.arg(QString::fromUtf8(opencc_error())));
    QString result = QString::fromUtf8(converted);
    // The buffer belongs to OpenCC, so it is freed with OpenCC's own function once it has been
    // copied into the QString.
    opencc_convert_utf8_free(converted);
    return result;
}

} // namespace

ChineseScript::ChineseScript()
    : ChineseScript(QString())
{
}

ChineseScript::ChineseScript(const QString &configFolder)
{
    m_toTraditional = openConversion(configFolder, u"s2t.json"_s);
    // The destructor does not run when a constructor throws, so the first handle is closed here
    // before the exception is rethrown.
    try {
        m_toSimplified = openConversion(configFolder, u"t2s.json"_s);
    } catch (...) {
        opencc_close(static_cast<opencc_t>(m_toTraditional));
        throw;
    }
}

ChineseScript::~ChineseScript()
{
    opencc_close(static_cast<opencc_t>(m_toTraditional));
    opencc_close(static_cast<opencc_t>(m_toSimplified));
}

QString ChineseScript::toTraditional(const QString &text) const
{
    return convert(m_toTraditional, text);
}

QString ChineseScript::toSimplified(const QString &text) const
{
    return convert(m_toSimplified, text);
}

ChineseScriptOnDemand::ChineseScriptOnDemand() = default;
ChineseScriptOnDemand::~ChineseScriptOnDemand() = default;

const ChineseScript *ChineseScriptOnDemand::get(QStringList *problems)
{
    // After a failure, later calls return nullptr without trying again and without adding the
    // message a second time.
    if (!m_script && !m_failed) {
        try {
            m_script = std::make_unique<ChineseScript>();
        } catch (const Failure &failure) {
            m_failed = true;
            if (problems != nullptr)
                *problems << failure.message();
        }
    }
    return m_script.get();
}

} // namespace velumo
