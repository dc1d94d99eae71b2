#pragma once

#include "effects/text_effect.h"

#include <QPoint>
#include <QSize>

namespace velumo {

// Where a caption is at one tick of the album clock (a tick an album frame; tick n is album
// frame n, the first tick is 1), in an area of `area` pixels, for a label of `label`
// pixels. One rule for the editor's preview and the album, so both show the same path at the
// same moment, each at its own size.
//
// A caption starts on the first tick whose clock shows its start time and is then already one
// step along its path; it moves one step a tick, 3 pixels on a 1920-pixel-wide area and in
// proportion on others (the diagonal from the top left moves 2 down), and ends once it has
// left the area in the direction it travels.
struct CaptionPlace
{
    bool moving = false; // started and not yet gone
    QPoint topLeft;      // meaningful while moving
};

CaptionPlace captionPlaceAt(const TextEffect &effect, QSize area, QSize label, qint64 tick);

// The first tick of the caption and the tick from which it has gone (first tick + the ticks
// it takes to leave the area); a motion that never leaves gives -1 for the end.
struct CaptionSpan
{
    qint64 first = 0;
    qint64 end = -1;
};
CaptionSpan captionSpan(const TextEffect &effect, QSize area, QSize label);

// The first album frame of a caption starting `startSeconds` into the album: the first that
// shows that moment, and never the opening picture (frame 0).
qint64 captionFirstFrame(int startSeconds);

// Whether a motion token is one the rule knows.
bool isKnownMotion(const QString &token);

} // namespace velumo
