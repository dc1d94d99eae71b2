#include "app/windows/karaoke_opening.h"

#include "app/project/project_model.h"
#include "app/windows/import_progress_dialog.h"
#include "app/windows/karaoke_window.h"
#include "lyrics/karaoke_work_tables.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void openKaraokeWindow(ProjectModel &model, ImportProgressDialog &initialisation, KaraokeWindow &window)
{
    HiddenValue &initialised = model.form46.Edit_jiance_chushihua;
    if (initialised.text() != u"1"_s) {
        FrmMainState &render = model.frmMain;
        const KaraokeGrids renderGrids = {&render.suiListView_KSC_3, &render.suiListView_KSC_4,
                                          &render.suiListView_KSC_5, &render.suiListView_KSC_6,
                                          &render.suiListView_KSC_7};
        initialisation.run(4 * kKaraokeGridRows, [&] {
            const auto step = [&] { initialisation.advance(); };
            createKaraokeGrids(karaokeGridsOf(model.form46), step);
            createKaraokeGrids(renderGrids, step);
        });
        initialised.setText(u"1"_s);
    }
    window.prepareOpening();
    window.centreOnScreen();
    window.exec();
}

} // namespace velumo
