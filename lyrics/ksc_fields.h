#pragma once

#include <QStringList>
#include <QStringView>

namespace velumo {

// Karaoke scripts quote their fields with this character.
inline constexpr QChar kKscQuote = u'\'';

// The texts between pairs of quote characters of a karaoke.add line, in order: the 1st, 3rd,
// 5th … quote opens a field and the next quote closes it. Nothing escapes a quote, so one
// inside a field shifts every later field. At most `maxFields` fields are collected; a last
// quote without its partner opens no field.
QStringList kscQuotedFields(QStringView line, qsizetype maxFields);

} // namespace velumo
