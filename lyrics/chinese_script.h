#pragma once

#include <QString>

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

} // namespace velumo
