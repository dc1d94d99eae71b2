#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace velumo {

// Simplified ↔ traditional Chinese for karaoke lines, by OpenCC's s2t and t2s conversions
// (phrase-aware: 头发 becomes 頭髮, not 頭發). Text that is not Chinese passes unchanged.
class ChineseScript
{
public:
    // Opens both conversions from OpenCC's installed data. Throws velumo::Failure when the
    // data is missing.
    ChineseScript();
    // Opens the configurations s2t.json and t2s.json of `configFolder` instead; their
    // dictionaries come from OpenCC's installed data.
    explicit ChineseScript(const QString &configFolder);
    ~ChineseScript();

    ChineseScript(const ChineseScript &) = delete;
    ChineseScript &operator=(const ChineseScript &) = delete;

    QString toTraditional(const QString &text) const;
    QString toSimplified(const QString &text) const;

private:
    void *m_toTraditional = nullptr; // opencc_t
    void *m_toSimplified = nullptr;
};

// The conversions opened at their first use and kept. Without OpenCC's data there are none:
// karaoke lines are then shown as written rather than not at all.
class ChineseScriptOnDemand
{
public:
    ChineseScriptOnDemand();
    ~ChineseScriptOnDemand();

    // The conversions, or nullptr when they cannot be opened; the first call that fails adds
    // the reason to `problems` when it is given.
    const ChineseScript *get(QStringList *problems = nullptr);

private:
    std::unique_ptr<ChineseScript> m_script;
    bool m_failed = false;
};

} // namespace velumo
