#pragma once

#include <QString>

namespace velumo {

// How a motion's path begins and which way it goes. Every caption path is a straight line:
// it starts outside the area (or on a fixed line) and moves a step a tick.
enum class StartAt
{
    Before,   // left of the area (x = -label width) or above it (y = -label height)
    After,    // right of the area (x = area width) or below it (y = area height)
    Fixed,    // the record's own x_zhi or y_zhi, scaled from the preview area and kept so that
              // the whole label stays inside the area
    Line,     // centred on a line across the area at `line` of its width or height
};

struct MotionRule
{
    QString token;
    QString motionTableCaption; // for the seven rows of the motion table; empty for the others
    StartAt startX = StartAt::Before;
    double lineX = 0;
    StartAt startY = StartAt::Before;
    double lineY = 0;
    int directionX = 0;  // -1, 0 or 1
    double stepsY = 0;   // signed: steps down per tick (the top-left diagonal goes 2/3 of a step)
};

// The rule of a motion token; nullptr for a token no rule knows.
const MotionRule *motionRule(const QString &token);
// The rule for effect list position `position` (0 to 29).
const MotionRule &motionRuleAt(int position);

} // namespace velumo
