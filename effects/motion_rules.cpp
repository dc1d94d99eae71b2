/*
 * Holds the fixed motion rule for each of the 30 effect list positions and looks rules up by
 * position or by stored token. For each axis, a rule gives how the caption path starts: before or
 * after the area, on a fixed value, or on a line at a fraction of the area. It also gives the
 * direction of the path per tick. The first seven entries carry a motion table caption and the
 * rest leave it empty, which is how motionTableRows picks its rows.
 */
#include "effects/motion_rules.h"

#include "effects/effect_catalogue.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// These are `line` fractions: a Line start centres the path on the line at this share of the
// area's width or height.
constexpr double kThird = 1.0 / 3.0;
constexpr double kTwoThirds = 2.0 / 3.0;
constexpr double kHalf = 0.5;

using S = StartAt;

// Positions 0 to 6 keep the seven motions every stored record may name, in list order; the
// others follow their names.
const QList<MotionRule> &rules()
{
    // Each entry holds token, motion table caption, startX, lineX, startY, lineY, directionX and
    // stepsY. For example, zuosanfen_congshangxiangxia starts on the vertical line a third across,
    // above the area, and moves one step down a tick with no sideways motion. The list is static,
    // so the references and pointers handed out stay valid for the life of the program.
    static const QList<MotionRule> list = {
        {u"zuoshangxiangyouxia"_s, u"左上向右下"_s, S::Before, 0, S::Before, 0, 1, 2.0 / 3.0},
        {u"congzuoxiangyou"_s, u"从左向右"_s, S::Before, 0, S::Fixed, 0, 1, 0},
        {u"congshangxiangxia"_s, u"从上向下"_s, S::Fixed, 0, S::Before, 0, 0, 1},
        {u"congyouxiangzuo"_s, u"从右向左"_s, S::After, 0, S::Fixed, 0, -1, 0},
        {u"zuoxiadaoyoushang"_s, u"从左下到右上"_s, S::Before, 0, S::After, 0, 1, -1},
        {u"youshangdaozuoxia"_s, u"从右上到左下"_s, S::After, 0, S::Before, 0, -1, 1},
        {u"youxiadaozuoshang"_s, u"从右下到左上"_s, S::After, 0, S::After, 0, -1, -1},
        {u"juzhongshangxiangyouxia"_s, {}, S::Line, kHalf, S::Before, 0, 1, 1},
        {u"juzhongxiaxiangzuoshang"_s, {}, S::Line, kHalf, S::After, 0, -1, -1},
        {u"juzhongxiaxiangyoushang"_s, {}, S::Line, kHalf, S::After, 0, 1, -1},
        {u"juzhongshangxiangjuzhongxia"_s, {}, S::Line, kHalf, S::Before, 0, 0, 1},
        {u"juzhongxiaxiangjuzhongshang"_s, {}, S::Line, kHalf, S::After, 0, 0, -1},
        {u"zuosanfen_congshangxiangxia"_s, {}, S::Line, kThird, S::Before, 0, 0, 1},
        {u"zuosanfen_congxiaxiangshang"_s, {}, S::Line, kThird, S::After, 0, 0, -1},
        {u"yousanfen_congshangxiangxia"_s, {}, S::Line, kTwoThirds, S::Before, 0, 0, 1},
        {u"yousanfen_congxiaxiangshang"_s, {}, S::Line, kTwoThirds, S::After, 0, 0, -1},
        {u"zhongjian_congshangxiangxia"_s, {}, S::Line, kHalf, S::Before, 0, 0, 1},
        {u"zhongjian_congxiaxiangshang"_s, {}, S::Line, kHalf, S::After, 0, 0, -1},
        {u"shangsanfen_congzuoxiangyou"_s, {}, S::Before, 0, S::Line, kThird, 1, 0},
        {u"xiasanfen_congzuoxiangyou"_s, {}, S::Before, 0, S::Line, kTwoThirds, 1, 0},
        {u"shangsanfen_congyouxiangzuo"_s, {}, S::After, 0, S::Line, kThird, -1, 0},
        {u"xiasanfen_congyouxiangzuo"_s, {}, S::After, 0, S::Line, kTwoThirds, -1, 0},
        {u"zhongjian_congzuoxiangyou"_s, {}, S::Before, 0, S::Line, kHalf, 1, 0},
        {u"zhongjian_congyouxiangzuo"_s, {}, S::After, 0, S::Line, kHalf, -1, 0},
        {u"juzhongzuoxiangyouxia"_s, {}, S::Before, 0, S::Line, kHalf, 1, 1},
        {u"juzhongzuoxiangyoushang"_s, {}, S::Before, 0, S::Line, kHalf, 1, -1},
        {u"juzhongyouxiangzuoxia"_s, {}, S::After, 0, S::Line, kHalf, -1, 1},
        {u"juzhongyouxiangzuoshang"_s, {}, S::After, 0, S::Line, kHalf, -1, -1},
        {u"juzhongzuoxiangjuzhongyou"_s, {}, S::Before, 0, S::Line, kHalf, 1, 0},
        {u"juzhongyouxiangjuzhongzuo"_s, {}, S::After, 0, S::Line, kHalf, -1, 0},
    };
    // The assertion checks only the constant that callers loop up to; the list must keep one entry
    // per position to match it.
    static_assert(kEffectCount == 30);
    return list;
}

} // namespace

const MotionRule *motionRule(const QString &token)
{
    // This is a linear search in which the first match wins; the tokens in the list are all
    // distinct, so at most one can match.
    for (const MotionRule &rule : rules()) {
        if (rule.token == token)
            return &rule;
    }
    return nullptr;
}

const MotionRule &motionRuleAt(int position)
{
    // The position must be 0 to 29.
    return rules().at(position);
}

} // namespace velumo
