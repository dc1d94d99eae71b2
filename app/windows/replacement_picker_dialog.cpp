/*
 * Shows Form11, where the user picks one photo to fill the slot. pick() fills the list, keeps the
 * check callback for the length of the modal run, clears any earlier pick and runs exec(). The two
 * choosing buttons set m_pick and accept. Cancelling leaves m_pick empty, so pick() returns
 * nothing. replacementFileDialog supplies the default file chooser.
 */
#include "app/windows/replacement_picker_dialog.h"

#include "app/windows/table_list_view.h"
#include "core/project/column_captions.h"
#include "core/tables/string_table.h"
#include "ui/message_box.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

ReplacementPickerDialog::ReplacementPickerDialog(const ui::SkinPictures &skin, ui::MessageBox &messages,
                                                 ChooseFile chooseFile, QWidget *parent)
    : SkinnedDialog(u"Form11"_s, u"删除相片"_s, skin, parent)
    , m_messages(messages)
    , m_chooseFile(std::move(chooseFile))
{
    setClientSize(760, 460);

    QLabel *prompt = ui::skinnedMessageLabel(body(), 14);
    prompt->setObjectName(u"Label_tishi"_s);
    prompt->setText(u"选择一张相片补充到模板中，或添加一张新相片。"_s);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_list = tableListView(body(), u"suiListView_xiangpian_liebiao"_s, captions::photoList());
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    m_album = new QPushButton(u"从已添加的相片中选择一张用来补充模板"_s, body());
    m_album->setObjectName(u"Button_xuanze"_s);
    m_newFile = new QPushButton(u"添加新相片用来补充"_s, body());
    m_newFile->setObjectName(u"Button_tianjia"_s);
    m_cancel = new QPushButton(u"取消"_s, body());
    m_cancel->setObjectName(u"Button_quxiao"_s);
    for (QPushButton *button : {m_album, m_newFile, m_cancel}) {
        button->setStyleSheet(ui::skinnedButtonStyle());
        button->setFixedHeight(28);
    }
    m_album->setFixedWidth(290);
    m_newFile->setFixedWidth(170);
    m_cancel->setFixedWidth(100);
    connect(m_album, &QPushButton::clicked, this, &ReplacementPickerDialog::pickFromAlbum);
    connect(m_newFile, &QPushButton::clicked, this, &ReplacementPickerDialog::pickNewFile);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_album);
    buttons->addSpacing(20);
    buttons->addWidget(m_newFile);
    buttons->addSpacing(20);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 10, 20, 16);
    layout->setSpacing(8);
    layout->addWidget(prompt);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

std::optional<ReplacementPickerDialog::Pick> ReplacementPickerDialog::pick(const StringTable &candidates,
                                                                          const CheckFile &checkFile)
{
    showRows(m_list, candidates);
    // With no candidates only a new file can be chosen.
    m_album->setEnabled(candidates.rowCount() > 0);
    m_checkFile = checkFile;
    m_pick.reset();
    centreOnScreen();
    exec();
    // The callback is dropped after exec(), so it is used only while this pick is open.
    m_checkFile = nullptr;
    return m_pick;
}

void ReplacementPickerDialog::pickFromAlbum()
{
    // Guard for an empty list, where row 0 would not exist.
    if (m_list->topLevelItemCount() == 0)
        return;
    const QList<int> selected = selectedRows(m_list);
    // Falls back to row 0 when nothing is selected. The file stays empty because a candidate was
    // chosen.
    m_pick = Pick{selected.isEmpty() ? 0 : selected.first(), QString()};
    accept();
}

void ReplacementPickerDialog::pickNewFile()
{
    const QString file = m_chooseFile ? m_chooseFile(this) : QString();
    // A missing chooser or a cancelled file dialog leaves the window open.
    if (file.isEmpty())
        return;
    if (const QString problem = m_checkFile ? m_checkFile(file) : QString(); !problem.isEmpty()) {
        // A refused file is reported and the window stays open for another choice.
        m_messages.showMessage(problem);
        return;
    }
    m_pick = Pick{std::nullopt, file};
    accept();
}

ReplacementPickerDialog::ChooseFile replacementFileDialog(LastFolders folders)
{
    // The lambda owns its copy of folders, and mutable lets remember() update that copy, so later
    // calls of the same chooser start in the last photo folder.
    return [folders](QWidget *parent) mutable {
        QFileDialog dialog(parent, u"添加相片"_s, folders.folderFor(FileKind::Photos),
                           u"添加相片文件(JPG) (*.jpg *.JPG *.jpeg *.JPEG)"_s);
        dialog.setObjectName(u"OpenDialog_buchongjpg"_s);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Cancelling or choosing nothing returns empty, and no folder is remembered.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        folders.remember(FileKind::Photos, dialog.selectedFiles().first());
        return dialog.selectedFiles().first();
    };
}

} // namespace velumo
