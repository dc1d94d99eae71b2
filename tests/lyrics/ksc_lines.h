#pragma once

#include <QString>

namespace velumo::test {

// One karaoke.add line of a karaoke script, as the scripts write them.
inline QString addLine(const QString &start, const QString &end, const QString &text, const QString &durations)
{
    using namespace Qt::Literals::StringLiterals;
    return u"karaoke.add('%1', '%2', '%3', '%4');"_s.arg(start, end, text, durations);
}

} // namespace velumo::test
