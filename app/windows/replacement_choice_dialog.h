#pragma once

#include "ui/skinned_dialog.h"

class QPushButton;

namespace velumo {

// Form10 "删除相片": the photo to delete shares its template with other photos, so its slot
// needs another photo. "确定删除" lets the program draw one from the album, "手动为模板补充相片"
// goes on to the picker Form11, "取消" (or the close mark) changes nothing.
class ReplacementChoiceDialog : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    enum Choice { Cancelled = QDialog::Rejected, DrawFromAlbum = QDialog::Accepted, PickByHand = 2 };

    explicit ReplacementChoiceDialog(const ui::SkinPictures &skin, QWidget *parent = nullptr);

    // Shows the window modally, centred on the screen.
    Choice ask();

    QPushButton *drawButton() const { return m_draw; }
    QPushButton *pickButton() const { return m_pick; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QPushButton *m_draw;
    QPushButton *m_pick;
    QPushButton *m_cancel;
};

} // namespace velumo
