#pragma once

#include "core/workspace/last_folders.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace velumo {

class ProgramFolder;

// Asks for the files of an import. `filter` is a Qt name filter, `preset` a file to preselect
// (empty for none). Returns nothing when the user cancels.
using ChooseMediaFiles = std::function<QStringList(const QString &filter, const QString &preset)>;

// The file dialog titled `title` ("添加音乐", "添加歌词"), multiple selection allowed, named
// `objectName` when one is given. It opens in the folder the last files of `kind` came from;
// until there is one, in the preset's folder with the preset selected.
ChooseMediaFiles fileDialogChooser(QWidget *parent, const QString &title, const QString &objectName, FileKind kind,
                                   LastFolders folders = LastFolders());

// The sample file under "yinyuegeci\" preselected in the dialog, when it is installed.
QString sampleMediaFile(const ProgramFolder &program, const QString &fileName);

} // namespace velumo
