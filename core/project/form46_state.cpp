/*
 * Builds the karaoke window's state: five tables named after their members with their caption
 * lists, and ten style values that all start empty. tables() and values() return every one of them
 * in declaration order.
 */
#include "core/project/form46_state.h"

#include "core/project/column_captions.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

// The window's suiListView_ksc shares its name with Form1State's but uses the 11-column
// karaokeList() layout, not the 14-column karaoke() one, so column numbers differ between the two.
// The two time tables have one column each, captioned like indices 4 and 5 of kscLine().
Form46State::Form46State()
    : suiListView_ksc(u"suiListView_ksc"_s, captions::karaokeList())
    , suiListView_KSC_1(u"suiListView_KSC_1"_s, captions::kscRawLine())
    , suiListView_KSC_2(u"suiListView_KSC_2"_s, captions::kscLine())
    , suiListView_chuxianshijian(u"suiListView_chuxianshijian"_s, {u"出现秒数"_s})
    , suiListView_yinqushijian(u"suiListView_yinqushijian"_s, {u"隐去秒数"_s})
    , Edit_geciyanse(u"Edit_geciyanse"_s, QString())
    , Edit_geciyanse_shuzi(u"Edit_geciyanse_shuzi"_s, QString())
    , Edit_xuanranyanse(u"Edit_xuanranyanse"_s, QString())
    , Edit_xuanranyanse_shuzi(u"Edit_xuanranyanse_shuzi"_s, QString())
    , Edit_geciziti(u"Edit_geciziti"_s, QString())
    , Edit_gecidaxiao(u"Edit_gecidaxiao"_s, QString())
    , Edit_cuti(u"Edit_cuti"_s, QString())
    , Edit_xieti(u"Edit_xieti"_s, QString())
    , Edit_xiahuaxian(u"Edit_xiahuaxian"_s, QString())
    , Edit_jianti_or_cuti(u"Edit_jianti_or_cuti"_s, QString())
{
}

std::vector<StringTable *> Form46State::tables()
{
    return {&suiListView_ksc, &suiListView_KSC_1, &suiListView_KSC_2, &suiListView_chuxianshijian,
            &suiListView_yinqushijian};
}

std::vector<HiddenValue *> Form46State::values()
{
    return {&Edit_geciyanse, &Edit_geciyanse_shuzi, &Edit_xuanranyanse, &Edit_xuanranyanse_shuzi,
            &Edit_geciziti,  &Edit_gecidaxiao,      &Edit_cuti,         &Edit_xieti,
            &Edit_xiahuaxian, &Edit_jianti_or_cuti};
}

} // namespace velumo
