/*
 * Gives each dialog state its hidden values, each named after its own member, and lists them
 * through values() so code that walks a state sees all of them. Most start from
 * HiddenValue::defaultingToOwnName; Edit_quxiao starts empty and Form49's lyric type starts at an
 * explicit value.
 */
#include "core/project/dialog_states.h"

#include "core/project/column_captions.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

Form39State::Form39State()
    : Edit_chicun_width(HiddenValue::defaultingToOwnName(u"Edit_chicun_width"_s))
    , Edit_chicun_height(HiddenValue::defaultingToOwnName(u"Edit_chicun_height"_s))
    , Edit_quxiao(u"Edit_quxiao"_s, QString())
{
}

// All three hidden values, in declaration order; a new member left out here is missed by anything
// that walks values().
std::vector<HiddenValue *> Form39State::values()
{
    return {&Edit_chicun_width, &Edit_chicun_height, &Edit_quxiao};
}

Form49State::Form49State()
    : Edit1_shiyong_lrc_or_ksc(u"Edit1_shiyong_lrc_or_ksc"_s, u"shiyong_lrcksc"_s)
{
}

std::vector<HiddenValue *> Form49State::values()
{
    return {&Edit1_shiyong_lrc_or_ksc};
}

DeleteConfirmState::DeleteConfirmState()
    : Edit_delete_leixing(HiddenValue::defaultingToOwnName(u"Edit_delete_leixing"_s))
{
}

std::vector<HiddenValue *> DeleteConfirmState::values()
{
    return {&Edit_delete_leixing};
}

Form10State::Form10State()
    : Edit_delete_ID(HiddenValue::defaultingToOwnName(u"Edit_delete_ID"_s))
{
}

std::vector<HiddenValue *> Form10State::values()
{
    return {&Edit_delete_ID};
}

Form11State::Form11State()
    : Edit_buchong_xuanxiang(HiddenValue::defaultingToOwnName(u"Edit_buchong_xuanxiang"_s))
    , suiListView_xiangpian_liebiao(u"suiListView_xiangpian_liebiao"_s, captions::photoList())
{
}

// The album table is not a hidden value; it is reached through tables() instead.
std::vector<HiddenValue *> Form11State::values()
{
    return {&Edit_buchong_xuanxiang};
}

Form14State::Form14State()
    : Edit_bangding_or_jiebang(HiddenValue::defaultingToOwnName(u"Edit_bangding_or_jiebang"_s))
{
}

std::vector<HiddenValue *> Form14State::values()
{
    return {&Edit_bangding_or_jiebang};
}

Form15State::Form15State()
    : Edit_bangding_leixing(HiddenValue::defaultingToOwnName(u"Edit_bangding_leixing"_s))
{
}

std::vector<HiddenValue *> Form15State::values()
{
    return {&Edit_bangding_leixing};
}

} // namespace velumo
