/*
 * Reads percentages out of a chunk of tool output with regular expressions and returns only the
 * last status found, clamped to 0 to 100, or nothing when the chunk holds none.
 */
#include "render/disc/disc_tool_progress.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

int bounded(double percent)
{
    return std::clamp(int(percent), 0, 100);
}

} // namespace

std::optional<int> authoringProgress(const QString &text, qint64 titleBytes)
{
    static const QRegularExpression reading(u"STAT: VOBU \\d+ at (\\d+)MB"_s);
    static const QRegularExpression fixing(u"STAT: fixing VOBU at \\d+MB \\(\\d+/\\d+, (\\d+)%\\)"_s);
    static const QRegularExpression fixed(u"STAT: fixed \\d+ VOBUs"_s);
    std::optional<int> progress;
    qsizetype last = -1;
    const auto consider = [&](const QRegularExpression &pattern, auto percentOf) {
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // Matches of all three patterns are compared by position, so the status printed latest
            // in the chunk wins whichever kind it is.
            if (match.capturedStart() > last) {
                last = match.capturedStart();
                progress = percentOf(match);
            }
        }
    };
    // At least one megabyte avoids dividing by zero for an empty title; 3 MB read of a 12 MB title
    // gives 12, and reading is capped at 50.
    const double titleMegabytes = std::max<double>(double(titleBytes) / (1024.0 * 1024.0), 1.0);
    consider(reading, [&](const QRegularExpressionMatch &m) {
        return bounded(50.0 * std::min(m.captured(1).toDouble() / titleMegabytes, 1.0));
    });
    // A fixing line at 94% maps to 97.
    consider(fixing, [](const QRegularExpressionMatch &m) { return bounded(50.0 + m.captured(1).toDouble() / 2.0); });
    consider(fixed, [](const QRegularExpressionMatch &) { return 100; });
    return progress;
}

std::optional<int> imageProgress(const QString &text)
{
    static const QRegularExpression done(u"(\\d+(?:\\.\\d+)?)% done"_s);
    std::optional<int> progress;
    for (auto it = done.globalMatch(text); it.hasNext();)
        progress = bounded(it.next().captured(1).toDouble());
    return progress;
}

} // namespace velumo
