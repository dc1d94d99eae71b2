#include "lyrics/ksc_fields.h"

namespace velumo {

QStringList kscQuotedFields(QStringView line, qsizetype maxFields)
{
    QStringList fields;
    qsizetype open = -1;
    for (qsizetype i = 0; i < line.size() && fields.size() < maxFields; ++i) {
        if (line[i] != kKscQuote)
            continue;
        if (open < 0) {
            open = i;
        } else {
            fields.append(line.sliced(open + 1, i - open - 1).toString());
            open = -1;
        }
    }
    return fields;
}

} // namespace velumo
