#include "players/swf/render/stroke_style.h"

#include <algorithm>
#include <cmath>

namespace velumo::swf {

namespace {

Qt::PenCapStyle toQtCap(CapStyle cap)
{
    switch (cap) {
    case CapStyle::None:
        return Qt::FlatCap;
    case CapStyle::Square:
        return Qt::SquareCap;
    default:
        return Qt::RoundCap;
    }
}

Qt::PenJoinStyle toQtJoin(JoinStyle join)
{
    switch (join) {
    case JoinStyle::Bevel:
        return Qt::BevelJoin;
    case JoinStyle::Miter:
        return Qt::MiterJoin; // cut off at the limit, as a miter past it should be
    default:
        return Qt::RoundJoin;
    }
}

double axisScale(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// The width in device pixels, when the flags take it out of the matrices' hands.
double fixedAxisWidth(const LineStyle &style, const QTransform &t, double viewScale)
{
    if (style.noHScale && style.noVScale)
        return style.width * viewScale;
    if (style.noHScale) // keeps the vertical scale only
        return style.width * axisScale(t.m21(), t.m22());
    return style.width * axisScale(t.m11(), t.m12());
}

double snapToGrid(double v, bool odd)
{
    return odd ? std::floor(v) + 0.5 : std::round(v);
}

// A cap at `end` of a line arriving along `direction` (unit length).
void addCap(QPainterPath &caps, CapStyle cap, QPointF end, QPointF direction, double width)
{
    const double half = width / 2;
    if (cap == CapStyle::Round) {
        caps.addEllipse(end, half, half);
    } else if (cap == CapStyle::Square) {
        const QPointF across(-direction.y() * half, direction.x() * half);
        const QPointF ahead = direction * half;
        caps.addPolygon(QPolygonF{end + across, end + across + ahead, end - across + ahead, end - across, end + across});
    }
}

QPointF unitVector(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

} // namespace

StrokeStyle strokeStyle(const LineStyle &style, const QBrush &brush, const QTransform &shapeToDevice, double viewScale)
{
    StrokeStyle out;
    QPen &pen = out.pen;
    pen.setBrush(brush);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(style.startCap == style.endCap ? toQtCap(style.startCap) : Qt::FlatCap);
    pen.setJoinStyle(toQtJoin(style.join));
    pen.setMiterLimit(std::max(1.0, style.miterLimit));

    const bool fixedAxis = style.noHScale || style.noVScale;
    const double device = fixedAxis ? fixedAxisWidth(style, shapeToDevice, viewScale)
                              : style.width * std::sqrt(std::abs(shapeToDevice.determinant()));
    if (style.pixelHinting) {
        out.inDevicePixels = true;
        pen.setWidthF(std::max(1.0, std::round(device)));
        return out;
    }
    if (device < 1.0 || style.width == 0) {
        pen.setWidthF(1.0);
        pen.setCosmetic(true);
    } else if (fixedAxis) {
        pen.setWidthF(device);
        pen.setCosmetic(true);
    } else {
        pen.setWidthF(style.width);
    }
    return out;
}

QPainterPath hintedPath(const QPainterPath &path, const QTransform &shapeToDevice, double deviceWidth)
{
    const bool odd = (long long)std::llround(deviceWidth) % 2 != 0;
    QPainterPath mapped = shapeToDevice.map(path);
    for (int i = 0; i < mapped.elementCount(); ++i) {
        const QPainterPath::Element e = mapped.elementAt(i);
        mapped.setElementPositionAt(i, snapToGrid(e.x, odd), snapToGrid(e.y, odd));
    }
    return mapped;
}

QPainterPath capsPath(const LineStyle &style, const QPainterPath &path, double width)
{
    QPainterPath caps;
    if (style.startCap == style.endCap)
        return caps;
    caps.setFillRule(Qt::WindingFill);
    const int count = path.elementCount();
    for (int start = 0; start < count;) {
        int end = start + 1;
        while (end < count && path.elementAt(end).type != QPainterPath::MoveToElement)
            ++end;
        // Sub-path [start, end): closed ones have no ends to cap.
        const QPointF first = path.elementAt(start);
        const QPointF last = path.elementAt(end - 1);
        if (end - start >= 2 && (first != last || style.noClose)) {
            addCap(caps, style.startCap, first, unitVector(first - QPointF(path.elementAt(start + 1))), width);
            addCap(caps, style.endCap, last, unitVector(last - QPointF(path.elementAt(end - 2))), width);
        }
        start = end;
    }
    return caps;
}

} // namespace velumo::swf
