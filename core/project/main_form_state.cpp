/*
 * Gives the import window's hidden values their start-up defaults, among them a 1920 by 1080
 * fitting box. values() lists them so the project model can find and reset them.
 */
#include "core/project/main_form_state.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

MainFormState::MainFormState()
    : Edit_wj_1_jy_leijia(u"Edit_wj_1_jy_leijia"_s, u"0"_s)
    , Edit_daoru_moban_kaishishiyong_kaiguan(u"Edit_daoru_moban_kaishishiyong_kaiguan"_s, u"kai"_s)
    , Edit_str_mulu1(u"Edit_str_mulu1"_s, QString())
    , Edit_Width(u"Edit_Width"_s, u"1920"_s)
    , Edit_height(u"Edit_height"_s, u"1080"_s)
    , Edit_zhaopian_dizhi(u"Edit_zhaopian_dizhi"_s, QString())
{
}

std::vector<HiddenValue *> MainFormState::values()
{
    // Only what is listed here is restored by a project reset.
    return {&Edit_wj_1_jy_leijia, &Edit_daoru_moban_kaishishiyong_kaiguan, &Edit_str_mulu1,
            &Edit_Width, &Edit_height, &Edit_zhaopian_dizhi};
}

} // namespace velumo
