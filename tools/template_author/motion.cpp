#include "tools/template_author/motion.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velumo::author {

namespace {

// Travel per photo in stage pixels over the whole motion: a few pixels a second, slow
// enough to follow, far enough to see.
constexpr double kPanTravel = 36;
constexpr double kTurnDegrees = 1.6;

const Element *rootOf(const Element *e)
{
    while (e->leader())
        e = e->leader();
    return e;
}

} // namespace

QString motionName(MotionKind kind)
{
    switch (kind) {
    case MotionKind::Still:
        return u"静止"_s;
    case MotionKind::ZoomIn:
        return u"缓推"_s;
    case MotionKind::ZoomOut:
        return u"缓拉"_s;
    case MotionKind::PanLeft:
        return u"左移"_s;
    case MotionKind::PanRight:
        return u"右移"_s;
    case MotionKind::PanUp:
        return u"上移"_s;
    case MotionKind::PanDown:
        return u"下移"_s;
    case MotionKind::Drift:
        return u"漂移"_s;
    case MotionKind::Turn:
        return u"轻转"_s;
    case MotionKind::Parallax:
        return u"视差"_s;
    }
    return {};
}

double motionPeakZoom(const Motion &motion)
{
    return motion.kind == MotionKind::Still ? 1.0 : 1.0 + motion.zoom;
}

void applyMotion(Composer &c, const Motion &motion)
{
    if (motion.kind == MotionKind::Still)
        return;
    // The curve eases in from frame 0 and would come to rest a third of the movie after its
    // end: at the last frame it is still moving at about half its top speed.
    const int start = 0;
    const int end = c.last() + std::max(1, c.last() / 3);
    const Ease ease = Ease::InOutSine;
    const double zoom = 1.0 + motion.zoom;

    std::vector<Element *> movers;
    for (Element *clip : c.photoClips()) {
        auto *root = const_cast<Element *>(rootOf(clip));
        if (std::find(movers.begin(), movers.end(), root) == movers.end())
            movers.push_back(root);
    }
    for (std::size_t i = 0; i < movers.size(); ++i) {
        Element &e = *movers[i];
        // Neighbours move against each other so a group never slides as one block.
        const double sign = i % 2 ? -1.0 : 1.0;
        const double d = kPanTravel / 2;
        switch (motion.kind) {
        case MotionKind::Still:
            break;
        case MotionKind::ZoomIn:
            e.driftZoom.tween(start, end, 1.0, zoom, ease);
            break;
        case MotionKind::ZoomOut:
            e.driftZoom.tween(start, end, zoom, 1.0, ease);
            break;
        case MotionKind::PanLeft:
        case MotionKind::PanRight: {
            const double dir = (motion.kind == MotionKind::PanLeft ? -1.0 : 1.0) * sign;
            e.driftZoom.set(zoom);
            e.driftX.tween(start, end, -dir * d, dir * d, ease);
            break;
        }
        case MotionKind::PanUp:
        case MotionKind::PanDown: {
            const double dir = (motion.kind == MotionKind::PanUp ? -1.0 : 1.0) * sign;
            e.driftZoom.set(zoom);
            e.driftY.tween(start, end, -dir * d * 0.6, dir * d * 0.6, ease);
            break;
        }
        case MotionKind::Drift:
            e.driftZoom.set(zoom);
            e.driftX.tween(start, end, -sign * d * 0.8, sign * d * 0.8, ease);
            e.driftY.tween(start, end, d * 0.45, -d * 0.45, ease);
            break;
        case MotionKind::Turn:
            e.driftZoom.set(zoom);
            e.driftTurn.tween(start, end, -sign * kTurnDegrees / 2, sign * kTurnDegrees / 2, ease);
            break;
        case MotionKind::Parallax: {
            // Farther photos (added first, lying lower) travel less than nearer ones.
            const double depth = 0.6 + 0.4 * double(i + 1) / double(movers.size());
            e.driftZoom.tween(start, end, 1.0, 1.0 + motion.zoom * depth, ease);
            e.driftX.tween(start, end, -sign * d * depth, sign * d * depth, ease);
            break;
        }
        }
    }
}

} // namespace velumo::author
