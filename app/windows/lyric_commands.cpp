/*
 * Runs the lyric panel's commands against the lyric list in the model's Form1, using the shared
 * windows for progress (Form7), messages (Form8), delete confirmation (Form13) and style editing
 * (Form16). Adding goes from the file chooser through importFiles, which imports inside a reported
 * run and then refreshes Form1's count field. Each delete writes its mode into Form13's
 * Edit_delete_leixing before asking, and performDelete reads that mode back to delete one row or
 * all. Results reach the main window through the lyricsAdded, lyricsDeleted and lyricStyleChanged
 * signals.
 */
#include "app/windows/lyric_commands.h"

#include "app/windows/confirm_dialog.h"
#include "app/windows/import_progress_dialog.h"
#include "app/windows/lyric_settings_dialog.h"
#include "app/windows/window_set.h"
#include "core/project/project_model.h"
#include "media/lyric_delete.h"
#include "media/lyric_import.h"
#include "media/lyric_style.h"
#include "ui/message_box.h"
#include "ui/reported_command.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

LyricCommands::LyricCommands(ProjectModel &model, const ProgramFolder &program, const WindowSet &windows,
                             ChooseMediaFiles chooseFiles)
    : m_model(model)
    , m_program(program)
    , m_windows(windows)
    , m_chooseFiles(std::move(chooseFiles))
{
}

void LyricCommands::addLyrics()
{
    // The chooser gets the LRC filter and a sample lyric file from the program folder.
    const QStringList files =
        m_chooseFiles(u"添加歌词文件(LRC) (*.lrc)"_s, sampleMediaFile(m_program, u"甜蜜蜜.lrc"_s));
    importFiles(files);
}

void LyricCommands::importFiles(const QStringList &files)
{
    // An empty list leaves the model and Form1's fields untouched and emits nothing.
    if (files.isEmpty())
        return;
    Form1State &form1 = m_model.form1;
    ImportOutcome outcome;
    // The import and the cleanup run inside runReported; the refusals are summarised in Form8 only
    // when it returns true.
    const bool ran = ui::runReported(*m_windows.Form8, [&] {
        ImportProgressDialog &progress = *m_windows.Form7;
        // The progress range is two steps per file, so 3 files give 6; importLyrics advances it
        // through the callback.
        progress.run(int(files.size()) * 2, [&] {
            outcome = importLyrics(form1, m_program, files, [&] { progress.advance(); });
        });
        // The cleanup runs after the progress window is done, still inside the reported run, so a
        // failure here is reported too.
        deleteLyricImportLeftovers(m_program);
    });
    if (ran && !outcome.refusals.isEmpty())
        m_windows.Form8->showMessage(refusalSummary(outcome.refusals));

    // Set whether or not the import succeeded.
    form1.Edit_tubiao_liebiao.setText(u"tubiao"_s);
    // The count written is that of the whole list, not of the new files: 2 rows already there and
    // 3 imported give "5"; an empty list leaves the field and emits nothing.
    if (form1.ListView_daoru_LRC.rowCount() > 0) {
        form1.Edit_xianshikuang_pailie_geci.setText(QString::number(form1.ListView_daoru_LRC.rowCount()));
        emit lyricsAdded();
    }
}

// Nothing to do without lyrics; with lyrics but none selected, the user is told.
bool LyricCommands::lyricSelected(std::optional<int> selectedRow) const
{
    const int count = m_model.form1.ListView_daoru_LRC.rowCount();
    if (count == 0)
        return false;
    // The row must lie in 0 … count − 1: with 4 lyrics, rows 0–3 pass, while −1, 4 or no row show
    // the message.
    if (!selectedRow || *selectedRow < 0 || *selectedRow >= count) {
        m_windows.Form8->showMessage(u"没有选中歌词文件！"_s);
        return false;
    }
    return true;
}

void LyricCommands::deleteLyric(std::optional<int> selectedRow)
{
    if (!lyricSelected(selectedRow))
        return;
    // The mode goes into the model before the confirmation because performDelete reads it from
    // there rather than taking it as an argument.
    m_model.form13.Edit_delete_leixing.setText(u"dan_ge_shang_chu"_s);
    m_windows.Form13->setMessage(u"确定删除这个歌词文件吗？"_s);
    m_windows.Form13->centreOnScreen();
    if (m_windows.Form13->exec() == QDialog::Accepted)
        performDelete(selectedRow);
}

void LyricCommands::deleteAllLyrics()
{
    if (m_model.form1.ListView_daoru_LRC.rowCount() == 0)
        return;
    m_model.form13.Edit_delete_leixing.setText(u"quan_bu_shang_chu"_s);
    m_windows.Form13->setMessage(u"确定删除全部歌词文件吗？"_s);
    m_windows.Form13->centreOnScreen();
    if (m_windows.Form13->exec() == QDialog::Accepted)
        performDelete(std::nullopt);
}

void LyricCommands::lyricSettings(std::optional<int> selectedRow)
{
    if (!lyricSelected(selectedRow))
        return;
    LyricSettingsDialog &dialog = *m_windows.Form16;
    dialog.load(readLyricStyle(m_model.form1.ListView_daoru_LRC, *selectedRow));
    dialog.centreOnScreen();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Reached only after lyricSelected accepted the row and Form16 was accepted; a rejected window
    // stores nothing and emits nothing.
    storeLyricStyle(m_model.form1, *selectedRow, dialog.chosenStyle());
    emit lyricStyleChanged();
}

// "确定删除" of Form13: the delete its mode names.
void LyricCommands::performDelete(std::optional<int> row)
{
    const QString mode = m_model.form13.Edit_delete_leixing.text();
    ui::runReported(*m_windows.Form8, [&] {
        // The single mode also needs a row; deleteAllLyrics passes none, so only the all mode acts
        // for it.
        if (mode == u"dan_ge_shang_chu"_s && row)
            velumo::deleteLyric(m_model.form1, m_program, *row);
        else if (mode == u"quan_bu_shang_chu"_s)
            velumo::deleteAllLyrics(m_model.form1, m_program);
    });
    // Emitted even when the run failed or the mode matched neither branch.
    emit lyricsDeleted();
}

} // namespace velumo
