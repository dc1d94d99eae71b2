/*
 * Deletes one photo or all photos after a confirmation. When the single photo shares its template
 * instance with others, it is replaced instead of removed. The delete mode and the replacement
 * choices are written into the project model's form fields (form9, form10, form11, mainForm), and
 * later steps read them back from there. A replacement is chosen in two dialogs and then carried
 * out by the import window, which reads those same fields.
 */
#include "app/windows/photo_delete_commands.h"

#include "app/windows/confirm_dialog.h"
#include "app/windows/photo_import_window.h"
#include "app/windows/replacement_choice_dialog.h"
#include "app/windows/replacement_picker_dialog.h"
#include "assign/random_source.h"
#include "core/project/photo_columns.h"
#include "core/project/project_model.h"
#include "media/photo_delete.h"
#include "media/photo_replacement.h"
#include "ui/message_box.h"
#include "ui/reported_command.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// Mode tokens stored in form9's Edit_delete_leixing; performDelete acts on the stored token, not
// on which method called it.
const QString kDeleteOne = u"dan_ge_shang_chu"_s;
const QString kDeleteAll = u"quan_bu_shang_chu"_s;

} // namespace

PhotoDeleteCommands::PhotoDeleteCommands(ProjectModel &model, const ProgramFolder &program, RandomSource &random,
                                         const PhotoDeleteWindows &windows)
    : m_model(model)
    , m_program(program)
    , m_random(random)
    , m_windows(windows)
{
}

void PhotoDeleteCommands::deletePhoto(std::optional<int> selectedRow)
{
    const int count = m_model.form1.ListView_daoruxiangpian.rowCount();
    // An empty photo table ends the command silently; only a missing or out-of-range selection
    // shows a message, e.g. row 3 when there are 3 rows.
    if (count == 0)
        return;
    if (!selectedRow || *selectedRow < 0 || *selectedRow >= count) {
        m_windows.Form8.showMessage(u"没有选中相片文件！"_s);
        return;
    }
    m_model.form9.Edit_delete_leixing.setText(kDeleteOne);
    if (m_windows.Form9.ask(u"确定删除此张相片吗？"_s, u"确定删除"_s))
        performDelete(selectedRow);
}

void PhotoDeleteCommands::deleteAllPhotos()
{
    if (m_model.form1.ListView_daoruxiangpian.rowCount() == 0)
        return;
    m_model.form9.Edit_delete_leixing.setText(kDeleteAll);
    if (m_windows.Form9.ask(u"确定删除全部相片吗？"_s, u"确定删除"_s))
        performDelete(std::nullopt);
}

// "确定删除" of Form9: the delete its mode names.
void PhotoDeleteCommands::performDelete(std::optional<int> row)
{
    const QString mode = m_model.form9.Edit_delete_leixing.text();
    // A single photo that shares a template instance is not deleted but goes to the replacement
    // flow, and photosChanged then comes from runReplacement.
    if (mode == kDeleteOne && row && sharesTemplateInstance(m_model.form1, *row)) {
        replace(*row);
        return;
    }
    // runReported runs the delete with Form8 as its message box; photosChanged is emitted only
    // when it returns true.
    const bool deleted = ui::runReported(m_windows.Form8, [&] {
        if (mode == kDeleteOne && row)
            velumo::deletePhoto(m_model.form1, m_program, *row);
        else if (mode == kDeleteAll)
            velumo::deleteAllPhotos(m_model.form1, m_program);
    });
    if (deleted)
        emit photosChanged();
}

void PhotoDeleteCommands::replace(int row)
{
    // Written before asking, so the replacement the import window runs later knows which row it
    // replaces.
    m_model.form10.Edit_delete_ID.setText(QString::number(row));
    bool chosen = false;
    switch (m_windows.Form10.ask()) {
    case ReplacementChoiceDialog::Cancelled:
        return;
    case ReplacementChoiceDialog::DrawFromAlbum:
        chosen = drawReplacement(row);
        break;
    case ReplacementChoiceDialog::PickByHand:
        chosen = pickReplacement(row);
        break;
    }
    if (chosen)
        runReplacement();
}

bool PhotoDeleteCommands::drawReplacement(int row)
{
    const std::vector<int> candidates = replacementCandidates(m_model.form1, row);
    if (candidates.empty()) {
        m_windows.Form8.showMessage(u"相册中没有可以用来补充模板的相片，请手动添加新相片。"_s);
        return false;
    }
    // One candidate is drawn by the random source; e.g. candidates {2, 5, 7} and index 1 give row
    // 5, whose path becomes the replacement file.
    const int drawn = candidates[size_t(m_random.index(int(candidates.size())))];
    m_model.form11.Edit_buchong_xuanxiang.setText(replacementSourceToken(ReplacementSource::DrawnFromAlbum));
    m_model.mainForm.Edit_zhaopian_dizhi.setText(m_model.form1.ListView_daoruxiangpian.cell(drawn, photo_column::kPath));
    return true;
}

bool PhotoDeleteCommands::pickReplacement(int row)
{
    const std::vector<int> candidates = replacementCandidates(m_model.form1, row);
    // The picker's table is rebuilt from the candidate rows in candidate order, so a picked index
    // maps back through candidates to a form1 row.
    StringTable &offered = m_model.form11.suiListView_xiangpian_liebiao;
    offered.clear();
    for (const int candidate : candidates)
        m_model.form1.suiListView_xiangpian_liebiao.copyRowTo(candidate, offered);

    const std::optional<ReplacementPickerDialog::Pick> pick = m_windows.Form11.pick(
        offered, [this, row](const QString &file) { return newPhotoProblem(m_model.form1, row, file); });
    // No pick means the dialog was cancelled: nothing is written and no replacement runs.
    if (!pick)
        return false;
    if (pick->candidate) {
        m_model.form11.Edit_buchong_xuanxiang.setText(replacementSourceToken(ReplacementSource::PickedFromAlbum));
        m_model.mainForm.Edit_zhaopian_dizhi.setText(
            m_model.form1.ListView_daoruxiangpian.cell(candidates.at(size_t(*pick->candidate)), photo_column::kPath));
    } else {
        m_model.form11.Edit_buchong_xuanxiang.setText(replacementSourceToken(ReplacementSource::NewFile));
        // A new file's path is used as given, with the NewFile source token.
        m_model.mainForm.Edit_zhaopian_dizhi.setText(pick->file);
    }
    return true;
}

void PhotoDeleteCommands::runReplacement()
{
    PhotoImportWindow &window = m_windows.MainForm;
    // The import window carries out the replacement from the fields written above; exec() returns
    // once it has finished or failed.
    window.prepareReplacement();
    window.centreOnScreen();
    window.exec();
    if (!window.failure().isEmpty())
        m_windows.Form8.showMessage(window.failure());
    else
        emit photosChanged();
}

} // namespace velumo
