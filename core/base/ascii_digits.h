#pragma once

#include <QChar>
#include <QStringView>

namespace velumo {

// Times, counts and numbers in the files and tables the program reads are ASCII digits;
// QChar::isDigit would take other scripts' digits too.
inline constexpr bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether `text` is one or more ASCII digits and nothing else.
inline bool isAsciiDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

} // namespace velumo
