#pragma once

#include "players/swf/model.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

namespace velumo::swf {

// How a line style strokes a path drawn under `shapeToDevice` (shape twips -> device pixels),
// `viewScale` being the device pixels per stage twip.
struct StrokeStyle
{
    QPen pen;
    // Pixel hinting: the path goes to device pixels first (see hintedPath) and the pen is
    // meant for the identity transform.
    bool inDevicePixels = false;
};

// Widths scale with the matrices, except along an axis whose no-scale flag is set; never thinner
// than one device pixel (a width of 0 is a one-pixel hairline). Caps, joins and the miter limit
// as the style says; a start and an end cap that differ are drawn by `capsPath`.
StrokeStyle strokeStyle(const LineStyle &style, const QBrush &brush, const QTransform &shapeToDevice, double viewScale);

// `path` in device pixels with every point snapped to the pixel grid the way pixel hinting
// wants it: whole pixels for even widths, pixel centres for odd ones.
QPainterPath hintedPath(const QPainterPath &path, const QTransform &shapeToDevice, double deviceWidth);

// When the start and end caps differ, the pen draws none, and this is the area of both caps of
// every open sub-path, in the path's own coordinates, for a pen `width` wide there. Empty when
// the caps agree.
QPainterPath capsPath(const LineStyle &style, const QPainterPath &path, double width);

} // namespace velumo::swf
