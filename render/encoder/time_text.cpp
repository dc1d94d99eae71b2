/*
 * Formats a conversion time as hours, minutes and seconds, dropping fractions and negatives.
 */
#include "render/encoder/time_text.h"

#include "core/base/clock_text.h"

#include <cmath>

namespace velumo {

QString conversionTimeText(double seconds)
{
    return hoursMinutesSecondsText(seconds > 0 ? qint64(std::floor(seconds)) : 0);
}

} // namespace velumo
