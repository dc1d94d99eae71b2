#pragma once

#include <QColor>

namespace velumo {

// A colour number as the style tables store it: red + 256 × green + 65536 × blue.
inline QColor colourFromNumber(int number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

} // namespace velumo
