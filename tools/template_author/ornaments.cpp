#include "tools/template_author/ornaments.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace velumo::author::ornaments {

namespace {

constexpr double kPi = std::numbers::pi;

QPainterPath ringAt(QPointF centre, double radius, double thickness)
{
    QPainterPath p;
    p.addEllipse(centre, radius, radius);
    p.addEllipse(centre, radius - thickness, radius - thickness);
    return p;
}

QPainterPath turned(const QPainterPath &p, double degrees)
{
    return QTransform().rotate(degrees).map(p);
}

} // namespace

QPainterPath stroked(const QPainterPath &line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

QPainterPath weddingRings(double radius)
{
    const double t = radius * 0.16;
    // United, so the overlap of the two bands is filled once under the even-odd rule.
    QPainterPath left = ringAt({-radius * 0.45, 0}, radius, t);
    QPainterPath right = ringAt({radius * 0.45, radius * 0.1}, radius, t);
    QPainterPath out = left.united(right);
    // A small stone on top of the left ring.
    QPainterPath stone;
    stone.addPolygon(QPolygonF({QPointF(-radius * 0.45, -radius * 1.38), QPointF(-radius * 0.25, -radius * 1.12),
                                QPointF(-radius * 0.45, -radius * 0.92), QPointF(-radius * 0.65, -radius * 1.12)}));
    stone.closeSubpath();
    return out.united(stone);
}

QPainterPath balloon(double radius)
{
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), radius * 0.86, radius);
    QPainterPath knot;
    knot.addPolygon(QPolygonF({QPointF(0, radius * 0.96), QPointF(radius * 0.12, radius * 1.14),
                               QPointF(-radius * 0.12, radius * 1.14)}));
    knot.closeSubpath();
    QPainterPath string;
    string.moveTo(0, radius * 1.12);
    string.cubicTo(radius * 0.3, radius * 1.6, -radius * 0.3, radius * 2.0, radius * 0.1, radius * 2.6);
    return body.united(knot).united(stroked(string, std::max(2.0, radius * 0.04)));
}

QPainterPath confettiPiece(double size)
{
    QPainterPath p;
    p.addRect(QRectF(-size / 2, -size / 6, size, size / 3));
    return p;
}

QPainterPath paperPlane(double size)
{
    const double s = size / 2;
    QPainterPath p;
    p.addPolygon(QPolygonF({QPointF(s, 0), QPointF(-s, -s * 0.55), QPointF(-s * 0.45, 0), QPointF(-s, s * 0.55)}));
    p.closeSubpath();
    // The fold line shows as a thin gap.
    QPainterPath fold;
    fold.moveTo(-s * 0.45, 0);
    fold.lineTo(s * 0.9, 0);
    return p.subtracted(stroked(fold, std::max(2.0, size * 0.03)));
}

QPainterPath dashedRoute(double length, double bend)
{
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.quadTo(length / 2, -bend, length, 0);
    QPainterPath out;
    const double dash = 22, gap = 16;
    for (double at = 0; at + dash <= curve.length(); at += dash + gap) {
        QPainterPath piece;
        piece.moveTo(curve.pointAtPercent(curve.percentAtLength(at)));
        piece.lineTo(curve.pointAtPercent(curve.percentAtLength(at + dash)));
        out.addPath(stroked(piece, 5));
    }
    return out;
}

QPainterPath postmark(double radius)
{
    QPainterPath out = ringAt({0, 0}, radius, radius * 0.08);
    out = out.united(ringAt({0, 0}, radius * 0.78, radius * 0.05));
    for (int i = 0; i < 4; ++i) {
        QPainterPath wave;
        const double y = -radius * 0.45 + i * radius * 0.3;
        wave.moveTo(radius * 1.1, y);
        for (int k = 0; k < 4; ++k)
            wave.quadTo(radius * (1.3 + k * 0.4), y - radius * 0.12, radius * (1.5 + k * 0.4), y);
        out = out.united(stroked(wave, radius * 0.06));
    }
    return out;
}

QPainterPath crescent(double radius)
{
    QPainterPath full;
    full.addEllipse(QPointF(0, 0), radius, radius);
    QPainterPath bite;
    bite.addEllipse(QPointF(radius * 0.45, -radius * 0.2), radius * 0.85, radius * 0.85);
    return full.subtracted(bite);
}

QPainterPath cloud(double width)
{
    const double r = width / 4;
    QPainterPath out;
    for (const auto &[x, y, k] : {std::tuple{-1.2, 0.2, 0.8}, std::tuple{-0.3, -0.3, 1.1}, std::tuple{0.8, 0.0, 0.9},
                                  std::tuple{1.5, 0.35, 0.6}}) {
        QPainterPath puff;
        puff.addEllipse(QPointF(x * r, y * r), r * k, r * k);
        out = out.united(puff);
    }
    QPainterPath base;
    base.addRoundedRect(QRectF(-1.8 * r, 0.1 * r, 3.8 * r, 0.9 * r), r * 0.45, r * 0.45);
    return out.united(base);
}

QPainterPath buildingBlock(double size)
{
    QPainterPath out;
    out.addRoundedRect(QRectF(-size / 2, -size / 2, size, size), size * 0.14, size * 0.14);
    QPainterPath inset;
    inset.addRoundedRect(QRectF(-size * 0.3, -size * 0.3, size * 0.6, size * 0.6), size * 0.08, size * 0.08);
    QPainterPath dot;
    dot.addEllipse(QPointF(0, 0), size * 0.16, size * 0.16);
    return out.subtracted(inset).united(dot);
}

QPainterPath lantern(double height)
{
    QPainterPath out;
    out.addEllipse(QPointF(0, 0), height * 0.42, height * 0.36);
    return out;
}

QPainterPath lanternTrim(double height)
{
    QPainterPath out;
    out.addRoundedRect(QRectF(-height * 0.2, -height * 0.42, height * 0.4, height * 0.1), 4, 4);
    out.addRoundedRect(QRectF(-height * 0.2, height * 0.32, height * 0.4, height * 0.1), 4, 4);
    QPainterPath cord;
    cord.moveTo(0, -height * 0.42);
    cord.lineTo(0, -height * 0.7);
    QPainterPath tassel;
    tassel.moveTo(0, height * 0.42);
    tassel.lineTo(0, height * 0.75);
    QPainterPath united = out.united(stroked(cord, 4)).united(stroked(tassel, height * 0.07));
    // Ribs down the body.
    for (const double x : {-0.22, 0.0, 0.22}) {
        QPainterPath rib;
        rib.moveTo(height * x * 0.6, -height * 0.33);
        rib.quadTo(height * x * 1.6, 0, height * x * 0.6, height * 0.33);
        united = united.united(stroked(rib, 3));
    }
    return united;
}

QPainterPath firework(double radius, int rays)
{
    QPainterPath out;
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * kPi * i / rays;
        QPainterPath ray;
        ray.moveTo(std::cos(a) * radius * 0.35, std::sin(a) * radius * 0.35);
        ray.lineTo(std::cos(a) * radius, std::sin(a) * radius);
        out = out.united(stroked(ray, std::max(3.0, radius * 0.05)));
        QPainterPath spark;
        spark.addEllipse(QPointF(std::cos(a) * radius * 1.12, std::sin(a) * radius * 1.12), radius * 0.05, radius * 0.05);
        out = out.united(spark);
    }
    return out;
}

QPainterPath mortarboard(double width)
{
    const double w = width / 2;
    QPainterPath top;
    top.addPolygon(QPolygonF({QPointF(-w, 0), QPointF(0, -w * 0.42), QPointF(w, 0), QPointF(0, w * 0.42)}));
    top.closeSubpath();
    QPainterPath cap;
    cap.addPolygon(QPolygonF({QPointF(-w * 0.55, w * 0.2), QPointF(w * 0.55, w * 0.2), QPointF(w * 0.5, w * 0.62),
                              QPointF(0, w * 0.72), QPointF(-w * 0.5, w * 0.62)}));
    cap.closeSubpath();
    QPainterPath tassel;
    tassel.moveTo(0, 0);
    tassel.lineTo(w * 0.8, w * 0.12);
    tassel.lineTo(w * 0.8, w * 0.7);
    return top.united(cap).united(stroked(tassel, std::max(3.0, w * 0.05)));
}

QPainterPath diploma(double length)
{
    const double h = length * 0.22;
    QPainterPath roll;
    roll.addRoundedRect(QRectF(-length / 2, -h / 2, length, h), h / 2, h / 2);
    QPainterPath end;
    end.addEllipse(QPointF(-length / 2 + h / 2, 0), h * 0.3, h * 0.42);
    QPainterPath band;
    band.addRect(QRectF(-h * 0.3, -h * 0.6, h * 0.6, h * 1.2));
    QPainterPath tails;
    tails.addPolygon(QPolygonF({QPointF(-h * 0.2, h * 0.5), QPointF(-h * 0.7, h * 1.5), QPointF(-h * 0.3, h * 1.4),
                                QPointF(0, h * 0.6), QPointF(h * 0.3, h * 1.4), QPointF(h * 0.7, h * 1.5),
                                QPointF(h * 0.2, h * 0.5)}));
    tails.closeSubpath();
    return roll.subtracted(end).united(band.united(tails));
}

QPainterPath leaf(double length)
{
    const double l = length / 2;
    QPainterPath blade;
    blade.moveTo(-l, 0);
    blade.cubicTo(-l * 0.4, -l * 0.55, l * 0.4, -l * 0.5, l, 0);
    blade.cubicTo(l * 0.4, l * 0.5, -l * 0.4, l * 0.55, -l, 0);
    blade.closeSubpath();
    QPainterPath vein;
    vein.moveTo(-l * 1.15, 0);
    vein.lineTo(l * 0.8, 0);
    return blade.subtracted(stroked(vein, std::max(2.0, l * 0.05)));
}

QPainterPath flower(double radius, int petals)
{
    QPainterPath out;
    for (int i = 0; i < petals; ++i) {
        QPainterPath petal;
        petal.addEllipse(QPointF(radius * 0.55, 0), radius * 0.48, radius * 0.3);
        out = out.united(turned(petal, 360.0 * i / petals));
    }
    QPainterPath heart;
    heart.addEllipse(QPointF(0, 0), radius * 0.22, radius * 0.22);
    return out.subtracted(heart);
}

QPainterPath snowflake(double radius)
{
    QPainterPath out;
    for (int i = 0; i < 6; ++i) {
        QPainterPath arm;
        arm.moveTo(0, 0);
        arm.lineTo(radius, 0);
        arm.moveTo(radius * 0.55, 0);
        arm.lineTo(radius * 0.8, -radius * 0.22);
        arm.moveTo(radius * 0.55, 0);
        arm.lineTo(radius * 0.8, radius * 0.22);
        out = out.united(turned(stroked(arm, std::max(3.0, radius * 0.08)), 60.0 * i));
    }
    return out;
}

} // namespace velumo::author::ornaments
