#pragma once

#include "players/swf/model.h"

#include <QGradientStops>

namespace velumo::swf {

// The Qt stops that paint `gradient` (colours passed through `cx`) the way SWF movies expect.
//
// Records are taken in file order, not sorted: moving from ratio 0 to 255, the colour ramps
// from one record to the next, and a record whose ratio lies at or behind a ratio already
// passed is skipped over at once, which makes a hard edge. Two records sharing a ratio are the
// usual way to ask for one. Linear-RGB gradients interpolate in linear light. An empty record
// list paints solid black.
QGradientStops gradientStops(const Gradient &gradient, const ColorTransform &cx);

// Whether the records can go to Qt as they are: sRGB, ratios strictly ascending.
bool isPlainGradient(const Gradient &gradient);

} // namespace velumo::swf
