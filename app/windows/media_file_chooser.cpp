#include "app/windows/media_file_chooser.h"

#include "core/workspace/program_folder.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

ChooseMediaFiles fileDialogChooser(QWidget *parent, const QString &title, const QString &objectName)
{
    QPointer<QWidget> owner(parent);
    return [owner, title, objectName](const QString &filter, const QString &preset) {
        QFileDialog dialog(owner, title, preset.isEmpty() ? QString() : QFileInfo(preset).path(), filter);
        if (!objectName.isEmpty())
            dialog.setObjectName(objectName);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        if (!preset.isEmpty())
            dialog.selectFile(preset);
        if (dialog.exec() != QDialog::Accepted)
            return QStringList();
        return dialog.selectedFiles();
    };
}

QString sampleMediaFile(const ProgramFolder &program, const QString &fileName)
{
    const QString path = program.resolveShipped(u"yinyuegeci\\"_s + fileName);
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace velumo
