#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velumo {

class StringTable;

// The lines of a parsed lyric in time order, for showing the line due at a moment of its song.
// Rows whose caption is no time tag (the metadata rows) are left out.
class LrcTimeline
{
public:
    LrcTimeline() = default;
    // From the parser's result table (caption = tag, column 1 = text).
    static LrcTimeline fromResultTable(const StringTable &result);

    bool isEmpty() const { return m_lines.empty(); }
    // The line whose time has come last at `positionMs` of the song; of several lines tagged
    // with the same time, the one earlier in the file. Nothing before the first tag.
    std::optional<QString> lineAt(qint64 positionMs) const;

private:
    struct Line
    {
        qint64 ms;
        QString text;
    };
    std::vector<Line> m_lines; // by time; lines of one time keep the table's order
};

} // namespace velumo
