#include "effects/effect_catalogue.h"

#include "effects/motion_rules.h"
#include "effects/text_effect.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// The fixed lines of the straight motions on the preview area: half its width down from the
// top for the horizontal ones (near the foot of the 289-pixel-high area) and half its height
// in from the left for the vertical one.
constexpr int kFixedTop = kEffectPanelWidth / 2;
constexpr int kFixedLeft = kEffectPanelHeight / 2;

} // namespace

const QStringList &effectNames()
{
    static const QStringList names = {
        u"从左上向右下"_s,          u"从左下到右下"_s,          u"从右下到左下"_s,
        u"从左下到右上"_s,          u"从右上到左下"_s,          u"从右下到左上"_s,
        u"从居中上向左下"_s,        u"从居中上向右下"_s,        u"从居中下向左上"_s,
        u"从居中下向右上"_s,        u"从居中上向居中下"_s,      u"从居中下向居中上"_s,
        u"从1/3左上向1/3左下(竖)"_s, u"从1/3左下向1/3左上(竖)"_s, u"从1/3右上向1/3右下(竖)"_s,
        u"从1/3右下向1/3右上(竖)"_s, u"从1/2上向1/2下(竖)"_s,     u"从1/2下向1/2上(竖)"_s,
        u"从1/3左上向1/3右上(横)"_s, u"从1/3左下向1/3右下(横)"_s, u"从1/3右上向1/3左上(横)"_s,
        u"从1/3右下向1/3左下(横)"_s, u"从1/2左向1/2右(横)"_s,     u"从1/2右向1/2左(横)"_s,
        u"从居中左向右下"_s,        u"从居中左向右上"_s,        u"从居中右向左下"_s,
        u"从居中右向左上"_s,        u"从居中左向居中右"_s,      u"从居中右向居中左"_s,
    };
    return names;
}

EffectMotionChoice effectMotionAt(int position)
{
    const MotionRule &rule = motionRuleAt(position);
    return {rule.token, rule.startX == StartAt::Fixed ? kFixedLeft : 0, rule.startY == StartAt::Fixed ? kFixedTop : 0};
}

QList<QStringList> motionTableRows()
{
    QList<QStringList> rows;
    for (int position = 0; position < kEffectCount; ++position) {
        const MotionRule &rule = motionRuleAt(position);
        if (rule.motionTableCaption.isEmpty())
            continue;
        const EffectMotionChoice choice = effectMotionAt(position);
        rows << QStringList{rule.motionTableCaption, rule.token, QString::number(choice.x), QString::number(choice.y)};
    }
    return rows;
}

} // namespace velumo
