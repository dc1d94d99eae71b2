#pragma once

#include "core/tables/hidden_value.h"
#include "core/tables/string_table.h"

#include <vector>

namespace velumo {

// The karaoke window Form46: its own list of the imported scripts, the work tables describing
// the script selected in the window (its raw lines, its karaoke.add lines and their appear and
// hide times), and the hidden edits that hold that script's style.
struct Form46State
{
    Form46State();

    // The window's list: the karaoke table in display words ("使用"/"无", "简体"/"繁体").
    StringTable suiListView_ksc;

    StringTable suiListView_KSC_1; // every line of the script file
    StringTable suiListView_KSC_2; // one row per karaoke.add line
    StringTable suiListView_chuxianshijian; // appear times, as captions
    StringTable suiListView_yinqushijian;   // hide times, as captions

    // The selected script's style, copied from its karaoke row when it is selected; the style
    // window Form48 opens on these and writes them back.
    HiddenValue Edit_geciyanse;          // colour name
    HiddenValue Edit_geciyanse_shuzi;    // colour number
    HiddenValue Edit_xuanranyanse;       // wipe colour name
    HiddenValue Edit_xuanranyanse_shuzi; // wipe colour number
    HiddenValue Edit_geciziti;           // font name
    HiddenValue Edit_gecidaxiao;         // size
    HiddenValue Edit_cuti;               // "T" / "F"
    HiddenValue Edit_xieti;
    HiddenValue Edit_xiahuaxian;
    HiddenValue Edit_jianti_or_cuti; // "jianti" / "fanti"

    std::vector<StringTable *> tables();
    std::vector<HiddenValue *> values();
};

} // namespace velumo
