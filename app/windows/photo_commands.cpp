/*
 * Lets the user pick JPG files, feeds them through the modal photo import window, then reports the
 * outcome. The chooser is a std::function, so another source of files can be supplied. The default
 * chooser remembers the folder of the last pick inside its own closure.
 */
#include "app/windows/photo_commands.h"

#include "app/windows/photo_import_window.h"
#include "core/project/project_model.h"
#include "ui/message_box.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

PhotoFileChooser photoFileDialog(LastFolders folders)
{
    // mutable because remember() changes the captured copy of folders, so later calls of this same
    // chooser start where the previous pick came from.
    return [folders](QWidget *parent) mutable {
        // Where the last photos came from; the first time, the pictures folder where there is one.
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // The pictures folder is offered as the fallback only when it exists as a directory;
        // otherwise an empty fallback is passed.
        const QString start = folders.folderFor(FileKind::Photos, QFileInfo(pictures).isDir() ? pictures : QString());
        QFileDialog dialog(parent, u"添加相片"_s, start, u"添加相片文件(JPG) (*.jpg *.JPG *.jpeg *.JPEG)"_s);
        dialog.setObjectName(u"OpenDialog_daorujpg"_s);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.selectFile(QString());
        if (dialog.exec() != QDialog::Accepted)
            return QStringList();
        const QStringList files = dialog.selectedFiles();
        // Only the first selected file is remembered, even when several are chosen.
        if (!files.isEmpty())
            folders.remember(FileKind::Photos, files.first());
        return files;
    };
}

PhotoCommands::PhotoCommands(ProjectModel &model, PhotoImportWindow &importWindow, ui::MessageBox &messages,
                             PhotoFileChooser chooseFiles, QWidget *dialogParent)
    : m_model(model)
    , m_importWindow(importWindow)
    , m_messages(messages)
    , m_chooseFiles(std::move(chooseFiles))
    , m_dialogParent(dialogParent)
{
}

void PhotoCommands::addPhotos()
{
    const QStringList files = m_chooseFiles(m_dialogParent);
    // Cancelling the dialog ends the command before the import window is touched.
    if (files.isEmpty())
        return;
    m_importWindow.prepare(files);
    m_importWindow.centreOnScreen();
    m_importWindow.exec();

    // Icon mode is set whatever the import did, a failure included.
    m_model.form1.Edit_tubiao_liebiao.setText(u"tubiao"_s);
    if (m_model.form1.ListView_daoruxiangpian.rowCount() > 0)
        emit photosChanged();
    // A failure of the whole batch wins; the skipped-files message appears only when a report
    // exists and the message built from it is not empty.
    if (!m_importWindow.failure().isEmpty())
        m_messages.showMessage(m_importWindow.failure());
    else if (m_importWindow.report())
        if (const QString skipped = skippedPhotosMessage(*m_importWindow.report()); !skipped.isEmpty())
            m_messages.showMessage(skipped);
}

} // namespace velumo
