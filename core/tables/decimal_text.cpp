/*
 * Parses the strict decimal integers that tables and values store, rejecting rather than guessing
 * at anything that is not plainly a number.
 */
#include "core/tables/decimal_text.h"

#include "core/base/ascii_digits.h"

#include <limits>

namespace velumo {

std::optional<int> parseDecimalInt(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.mid(1) : text;
    // Empty text and a lone "-" have no digits and give no number.
    if (digits.isEmpty())
        return std::nullopt;

    // One more than INT_MAX is allowed in magnitude so that INT_MIN itself reads.
    const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    long long magnitude = 0;
    for (const QChar ch : digits) {
        if (!isAsciiDigit(ch))
            return std::nullopt;
        // Checking after each digit keeps the magnitude small enough that the long long cannot
        // overflow. For "-2147483648" the limit is 2147483648, so the text reads and is negated to
        // INT_MIN. For "2147483648" the limit is 2147483647, so the last digit is rejected.
        magnitude = magnitude * 10 + (ch.unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace velumo
