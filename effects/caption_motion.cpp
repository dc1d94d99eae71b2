#include "effects/caption_motion.h"

#include "core/base/album_clock.h"
#include "effects/motion_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velumo {
namespace {

// Pixels a tick on a 1920-pixel-wide area.
constexpr double kStepAt1920 = 3.0;

struct Path
{
    double left = 0;
    double top = 0;
    double dx = 0; // pixels a tick
    double dy = 0;
    int width = 0;
    int height = 0;
    QSize area;
};

double startCoordinate(StartAt at, double line, int fixed, int areaSize, int panelSize, int labelSize)
{
    switch (at) {
    case StartAt::Before:
        return -labelSize;
    case StartAt::After:
        return areaSize;
    case StartAt::Fixed: {
        // The stored line was chosen on the preview area for a small caption; a larger one
        // is drawn whole, moved in from the edge rather than cut by it.
        const double scaled = double(fixed) * areaSize / panelSize;
        return std::clamp(scaled, 0.0, double(std::max(areaSize - labelSize, 0)));
    }
    case StartAt::Line:
        return std::floor(line * areaSize - labelSize / 2.0);
    }
    return 0;
}

Path pathOf(const MotionRule &rule, const TextEffect &effect, QSize area, QSize label)
{
    const double step = kStepAt1920 * area.width() / 1920.0;
    Path path;
    path.left = startCoordinate(rule.startX, rule.lineX, effect.x, area.width(), kEffectPanelWidth, label.width());
    path.top = startCoordinate(rule.startY, rule.lineY, effect.y, area.height(), kEffectPanelHeight, label.height());
    path.dx = rule.directionX * step;
    path.dy = rule.stepsY * step;
    path.width = label.width();
    path.height = label.height();
    path.area = area;
    return path;
}

// Moves after which the caption has left the area the way it goes.
qint64 movesToLeave(const Path &path)
{
    qint64 moves = std::numeric_limits<qint64>::max();
    const auto leave = [&](double distance, double speed) {
        // The first whole number of moves that takes it strictly beyond `distance`.
        if (speed > 0)
            moves = std::min(moves, qint64(std::floor(distance / speed)) + 1);
    };
    if (path.dx > 0)
        leave(path.area.width() - path.left, path.dx);
    else if (path.dx < 0)
        leave(path.left + path.width, -path.dx);
    if (path.dy > 0)
        leave(path.area.height() - path.top, path.dy);
    else if (path.dy < 0)
        leave(path.top + path.height, -path.dy);
    return std::max<qint64>(moves, 1);
}

} // namespace

qint64 captionFirstFrame(int startSeconds)
{
    return std::max<qint64>(1, firstFrameShowing(qint64(startSeconds) * 1000));
}

bool isKnownMotion(const QString &token)
{
    return motionRule(token) != nullptr;
}

CaptionSpan captionSpan(const TextEffect &effect, QSize area, QSize label)
{
    CaptionSpan span;
    const std::optional<int> seconds = effectStartSeconds(effect.start);
    const MotionRule *rule = motionRule(effect.motion);
    if (!seconds || !rule || area.isEmpty())
        return {0, 0};
    span.first = captionFirstFrame(*seconds);
    const qint64 moves = movesToLeave(pathOf(*rule, effect, area, label));
    if (moves != std::numeric_limits<qint64>::max())
        span.end = span.first + moves - 1;
    return span;
}

CaptionPlace captionPlaceAt(const TextEffect &effect, QSize area, QSize label, qint64 tick)
{
    const CaptionSpan span = captionSpan(effect, area, label);
    if (tick < span.first || (span.end >= 0 && tick >= span.end))
        return {};
    const Path path = pathOf(*motionRule(effect.motion), effect, area, label);
    const double moves = double(tick - span.first + 1);
    return {true, QPoint(int(std::lround(path.left + moves * path.dx)), int(std::lround(path.top + moves * path.dy)))};
}

} // namespace velumo
