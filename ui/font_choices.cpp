#include "ui/font_choices.h"

#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

namespace velumo::ui {

QStringList styleFontChoices()
{
    QStringList names = {u"黑体"_s, u"宋体"_s, u"新宋体"_s, u"仿宋"_s, u"楷体"_s, u"微软雅黑"_s, u"幼圆"_s};
    for (const QString &family : QFontDatabase::families()) {
        if (!names.contains(family) && !QFontDatabase::isPrivateFamily(family))
            names.append(family);
    }
    return names;
}

} // namespace velumo::ui
