#pragma once

// Vector ornaments for the themed templates, each drawn around the origin in pixels, to be
// filled with shapes::path and placed with Element::at / turn / scale.

#include <QPainterPath>

namespace velumo::author::ornaments {

// A line or curve turned into a filled outline `width` pixels wide (round ends).
QPainterPath stroked(const QPainterPath &line, double width);

QPainterPath weddingRings(double radius);     // two interlocked rings
QPainterPath balloon(double radius);          // body, knot and a curling string
QPainterPath confettiPiece(double size);      // a small long rectangle
QPainterPath paperPlane(double size);
QPainterPath dashedRoute(double length, double bend); // dashes along a gentle arc, left to right
QPainterPath postmark(double radius);         // a ring with wavy cancel lines
QPainterPath crescent(double radius);
QPainterPath cloud(double width);
QPainterPath buildingBlock(double size);      // a block with a letter-like square inset
QPainterPath lantern(double height);          // body only; the caps and tassel are lanternTrim
QPainterPath lanternTrim(double height);
QPainterPath firework(double radius, int rays);
QPainterPath mortarboard(double width);
QPainterPath diploma(double length);          // a rolled scroll with a ribbon band
QPainterPath leaf(double length);
QPainterPath flower(double radius, int petals);
QPainterPath snowflake(double radius);

} // namespace velumo::author::ornaments
