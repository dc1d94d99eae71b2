#include "render/unseen_photos.h"

#include "core/project/frm_main_state.h"
#include "core/project/photo_columns.h"
#include "core/project/project_model.h"
#include "render/render_plan.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

constexpr int kPlaylistInstance = 1;
constexpr int kPlaylistFrames = 7;

} // namespace

PhotoVisibility photoVisibility(const RenderPlan &plan, const StringTable &playlist, const StringTable &photos)
{
    // The album's first frame is the opening picture; the first template starts after it.
    const qint64 end = plan.closingFrame >= 0 ? std::min(plan.closingFrame, plan.frameBudget) : plan.frameBudget;
    QSet<int> unseenInstances;
    qint64 start = 1;
    for (int row = 0; row < playlist.rowCount(); ++row) {
        if (start >= end)
            unseenInstances.insert(playlist.cellNumber(row, kPlaylistInstance));
        start += std::max(playlist.cellNumber(row, kPlaylistFrames), 0);
    }
    PhotoVisibility visibility;
    for (int row = 0; row < photos.rowCount(); ++row) {
        if (unseenInstances.contains(photos.cellNumber(row, photo_column::kInstance)))
            ++visibility.unseen;
        else
            ++visibility.seen;
    }
    return visibility;
}

namespace {

// The plan the render would make now. The render builds its own playlist when it starts; the
// one here goes to a scratch copy of the render window's tables.
RenderPlan scratchPlan(const ProgramFolder &program, const ProjectModel &model, FrmMainState &scratch)
{
    const Form2State &form2 = model.form2;
    return buildRenderPlan(program, model.form1, scratch, {form2.RadioButton1, form2.CheckBox1, form2.CheckBox2});
}

} // namespace

PhotoVisibility photoVisibility(const ProgramFolder &program, const ProjectModel &model)
{
    FrmMainState scratch;
    const RenderPlan plan = scratchPlan(program, model, scratch);
    return photoVisibility(plan, scratch.ListView_moban_shiyong_shuliang_2, model.form1.ListView_daoruxiangpian);
}

int plannedAlbumFrames(const ProgramFolder &program, const ProjectModel &model)
{
    FrmMainState scratch;
    return scratchPlan(program, model, scratch).frameBudget;
}

QString unseenPhotosText(const PhotoVisibility &visibility)
{
    return u"音乐只够显示前 %1 张相片，还有 %2 张相片不会出现在相册中。"_s.arg(visibility.seen).arg(visibility.unseen);
}

} // namespace velumo
