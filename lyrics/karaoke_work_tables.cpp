#include "lyrics/karaoke_work_tables.h"

#include "core/project/form46_state.h"
#include "core/tables/string_table.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void clearPreviewTables(Form46State &state)
{
    state.suiListView_KSC_1.clear();
    state.suiListView_KSC_2.clear();
    state.suiListView_chuxianshijian.clear();
    state.suiListView_yinqushijian.clear();
}

void fillPreviewTables(Form46State &state, const KscScript &script)
{
    clearPreviewTables(state);

    for (qsizetype i = 0; i < script.rawLines.size(); ++i)
        state.suiListView_KSC_1.appendRow({QString::number(i + 1), script.rawLines[i]});

    for (const KscLine &line : script.lines) {
        const QString appear = kscClockText(line.appearSecond);
        const QString hide = kscClockText(line.hideSecond);
        state.suiListView_KSC_2.appendRow({line.start, line.end, line.text, line.durations, appear, hide,
                                           line.wipeStart, kscSideText(line.side), line.processed, u"0"_s,
                                           u"0"_s, u"0"_s});
        state.suiListView_chuxianshijian.appendRow({appear});
        state.suiListView_yinqushijian.appendRow({hide});
    }
}

} // namespace velumo
