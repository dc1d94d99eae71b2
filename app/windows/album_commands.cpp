/*
 * Runs the album commands: two modal settings windows and the making of an album, where
 * runMakeAlbum goes through a fixed order of checks and questions and only then hands an
 * AlbumRequest to the StartRender callback. The save dialog comes in as an AlbumFileChooser, so it
 * can be replaced with setFileChooser. Each step that stops the command returns before the output
 * kind is written into Form1State, so a stopped command leaves it as it was.
 */
#include "app/windows/album_commands.h"

#include "app/windows/album_length_dialog.h"
#include "app/windows/confirm_dialog.h"
#include "app/windows/lyric_type_dialog.h"
#include "app/windows/other_settings_dialog.h"
#include "app/windows/output_size_dialog.h"
#include "core/project/project_model.h"
#include "render/output/album_length.h"
#include "render/output/album_preconditions.h"
#include "render/output/output_kind.h"
#include "render/unseen_photos.h"
#include "ui/message_box.h"
#include "ui/reported_command.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

// The lambda holds its own copy of folders and is mutable, so the folder remembered after one save
// is where the next call of this chooser starts.
AlbumFileChooser albumFileDialog(LastFolders folders)
{
    return [folders](QWidget *parent, const SaveFilter &filter) mutable {
        // The first time, the videos folder where there is one, else home: never the program's
        // own folder.
        const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        const QString start = folders.folderFor(FileKind::Album, QFileInfo(videos).isDir() ? videos : QDir::homePath());
        QFileDialog dialog(parent, u"保存相册"_s, start, filter.dialogFilter());
        dialog.setObjectName(u"SaveDialog_vcdsvcddvdavi"_s);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The file written may not be the name chosen (the kind's extension is added), so the
        // command asks about the real file itself.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(QString());
        // A cancelled dialog, or one that returns no file, gives an empty text, which runMakeAlbum
        // takes as the user stopping.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dialog.selectedFiles().first();
        folders.remember(FileKind::Album, chosen);
        return chosen;
    };
}

AlbumCommands::AlbumCommands(ProjectModel &model, ProgramFolder program, const AlbumWindows &windows,
                             AlbumFileChooser chooseFile, QWidget *dialogParent)
    : m_model(model)
    , m_program(std::move(program))
    , m_windows(windows)
    , m_chooseFile(std::move(chooseFile))
    , m_dialogParent(dialogParent)
{
}

void AlbumCommands::showAlbumLength()
{
    // Brings the model's length settings up to date before the modal window opens and reads them.
    prepareAlbumLength(m_model);
    m_windows.Form2.centreOnScreen();
    m_windows.Form2.exec();
}

void AlbumCommands::showOtherSettings()
{
    m_windows.Form17.centreOnScreen();
    m_windows.Form17.exec();
}

void AlbumCommands::makeAlbum(OutputKind kind)
{
    // Runs the whole command inside ui::runReported with the message box, so a refusal from any of
    // the checks in runMakeAlbum is shown there instead of leaving the command.
    ui::runReported(m_windows.Form8, [this, kind] { runMakeAlbum(kind); });
}

void AlbumCommands::runMakeAlbum(OutputKind kind)
{
    // The photo check comes first, before any window opens.
    requirePhotos(m_model.form1);
    const PhotoVisibility visibility = photoVisibility(m_program, m_model);
    if (visibility.unseen > 0
        && !m_windows.question.ask(unseenPhotosText(visibility) + u"要继续制作吗？"_s, u"继续制作"_s))
        return;

    OutputSizeDialog &sizeWindow = m_windows.Form39;
    sizeWindow.prepare(kind);
    // After exec, "quxiao" in this edit means the size window was cancelled; clearing it first
    // keeps a value left by an earlier cancel from stopping this run.
    m_model.form39.Edit_quxiao.setText(QString());
    sizeWindow.centreOnScreen();
    sizeWindow.exec();
    if (m_model.form39.Edit_quxiao.text() == u"quxiao"_s)
        return;
    // The selection is read only after the size window closed without cancelling.
    const OutputSizeSelection selection = sizeWindow.selection();

    // The filter depends on both the output kind and the picture format chosen in the size window.
    const QString name = m_chooseFile(m_dialogParent, saveFilter(kind, selection.pictureFormat()));
    if (name.isEmpty())
        return;
    const AlbumRequest request = albumRequest(selection, name);
    // The folder check comes before the existing-file question, so the user is never asked about
    // replacing a file that could not be written.
    requireWritableAlbumFolder(request);
    if (kind == OutputKind::PictureSequence) {
        // The render makes the folder; one that exists is refused before anything else.
        refuseExistingPictureFolder(QFileInfo(request.videoOut).absolutePath());
    } else if (const std::optional<QString> question = replaceQuestion(request)) {
        if (!m_windows.question.ask(*question, u"替换"_s))
            return;
    }

    // The kind is written only now, so a command that stopped earlier left it as it was.
    m_model.form1.Edit_VCDSVCDDVD_leixing.setText(outputKindToken(kind));

    // The lyric type window opens only after the kind has been written, and only when
    // asksLyricType says so.
    if (asksLyricType(m_model.form1)) {
        m_windows.Form49.centreOnScreen();
        m_windows.Form49.exec();
    }
    // Without a StartRender callback the command ends after writing the kind.
    if (m_startRender)
        m_startRender(request);
}

} // namespace velumo
