#pragma once

#include "core/workspace/last_folders.h"
#include "ui/skinned_dialog.h"

#include <QString>

#include <functional>
#include <optional>

class QPushButton;
class QTreeWidget;

namespace velumo {

class StringTable;

namespace ui {
class MessageBox;
}

// Form11 "删除相片": picks the photo that fills the slot of the photo being deleted, either one
// of the album photos listed (the first when none is selected) or a new file. A new file that
// cannot fill the slot is refused in the message box and the window stays open.
class ReplacementPickerDialog : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    // Asks for one photo file; empty when the user cancels.
    using ChooseFile = std::function<QString(QWidget *parent)>;
    // Why a file cannot fill the slot; empty when it can.
    using CheckFile = std::function<QString(const QString &file)>;

    struct Pick
    {
        std::optional<int> candidate; // row of the listed photos
        QString file;                 // a new file, when no candidate
    };

    ReplacementPickerDialog(const ui::SkinPictures &skin, ui::MessageBox &messages, ChooseFile chooseFile,
                            QWidget *parent = nullptr);

    // Lists `candidates` (rows in the photo list's layout) and shows the window modally;
    // nothing when the user cancels.
    std::optional<Pick> pick(const StringTable &candidates, const CheckFile &checkFile);

    QTreeWidget *list() const { return m_list; }
    QPushButton *albumButton() const { return m_album; }
    QPushButton *newFileButton() const { return m_newFile; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void pickFromAlbum();
    void pickNewFile();

    ui::MessageBox &m_messages;
    ChooseFile m_chooseFile;
    CheckFile m_checkFile;
    QTreeWidget *m_list;
    QPushButton *m_album;
    QPushButton *m_newFile;
    QPushButton *m_cancel;
    std::optional<Pick> m_pick;
};

// The file dialog of Form11: one JPG photo, starting where the last photos came from.
ReplacementPickerDialog::ChooseFile replacementFileDialog(LastFolders folders = LastFolders());

} // namespace velumo
