#pragma once

// The slow motion that keeps photos alive while they are held: a zoom, a pan, a drift or a
// turn, laid over whatever entrance the template gives them. It eases in from the first frame,
// so that an entrance is not disturbed, and is still travelling at the last frame, so that a
// held photo never comes to rest before the template ends.

#include "tools/template_author/composer.h"

#include <QString>

namespace velumo::author {

enum class MotionKind {
    Still,     // only for templates whose photos stay put by design
    ZoomIn,
    ZoomOut,
    PanLeft,
    PanRight,
    PanUp,
    PanDown,
    Drift,     // a diagonal float
    Turn,      // a slow rotation of the photo and its frame
    Parallax,  // several photos drifting at different speeds in opposite directions
};

struct Motion
{
    MotionKind kind = MotionKind::Still;
    // Zoom amount (0.04 to 0.10). Pans, drifts and turns of a photo that fills its window also
    // zoom by this much throughout, so that the window never shows an edge; 0 for framed
    // photos, which move with their frame.
    double zoom = 0;
};

QString motionName(MotionKind kind);

// The largest zoom factor the motion applies (1 + zoom, or 1).
double motionPeakZoom(const Motion &motion);

// Lays the motion over every photo of the composition. Photos that share a leader (a strip
// of film holding two photos) move with the leader.
void applyMotion(Composer &c, const Motion &motion);

} // namespace velumo::author
