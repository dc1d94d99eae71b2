/*
 * Builds file-pick callbacks around a modal QFileDialog, and finds sample files shipped with the
 * program. The returned closure holds a guarded parent pointer and its own copy of the
 * LastFolders, and it remembers where each accepted pick came from.
 */
#include "app/windows/media_file_chooser.h"

#include "core/workspace/program_folder.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

ChooseMediaFiles fileDialogChooser(QWidget *parent, const QString &title, const QString &objectName, FileKind kind,
                                   LastFolders folders)
{
    // QPointer turns null if the parent is destroyed before the closure runs, and the dialog then
    // opens without a parent.
    QPointer<QWidget> owner(parent);
    // mutable lets remember() update the closure's own copy of folders, which it keeps between
    // calls.
    return [owner, title, objectName, kind, folders](const QString &filter, const QString &preset) mutable {
        const QString last = folders.folderFor(kind);
        // The preset is used only when no folder is stored: with no last folder and preset
        // "C:/x/a.mp3", the dialog opens in "C:/x" with a.mp3 selected.
        const bool usePreset = last.isEmpty() && !preset.isEmpty();
        QFileDialog dialog(owner, title, usePreset ? QFileInfo(preset).path() : last, filter);
        if (!objectName.isEmpty())
            dialog.setObjectName(objectName);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        if (usePreset)
            dialog.selectFile(preset);
        if (dialog.exec() != QDialog::Accepted)
            return QStringList();
        const QStringList files = dialog.selectedFiles();
        // Only the first selected file is used to remember the folder.
        if (!files.isEmpty())
            folders.remember(kind, files.first());
        return files;
    };
}

QString sampleMediaFile(const ProgramFolder &program, const QString &fileName)
{
    const QString path = program.resolveShipped(u"yinyuegeci\\"_s + fileName);
    // Returns an empty string when the file is not on disk, so the chooser gets no preset.
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace velumo
