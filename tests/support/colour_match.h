#pragma once

#include <QColor>

#include <cstdlib>

namespace velumo::test {

// True when every channel of `a` is within `tolerance` of `b`'s, alpha included.
inline bool closeColour(QRgb a, QRgb b, int tolerance = 2)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// True when red, green and blue are each within `tolerance`; alpha is not compared.
inline bool closeRgb(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace velumo::test
