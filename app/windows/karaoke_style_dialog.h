#pragma once

#include "lyrics/karaoke_style.h"
#include "ui/skinned_dialog.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace velumo {

namespace ui {
class ColourBox;
class SkinnedComboBox;
} // namespace ui

// The karaoke style window Form48 "卡拉OK设置": colour, wipe colour, font, size 10–40, bold,
// italic, underline, simplified or traditional characters. It edits a copy: the karaoke
// window stores the result when the window is accepted with "确定".
class KaraokeStyleDialog : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    explicit KaraokeStyleDialog(const ui::SkinPictures &skin, QWidget *parent = nullptr);

    // Sets the controls to `style`. A colour or font not in its list leaves that choice as it was.
    void load(const KaraokeStyle &style);
    // The style the controls show now.
    KaraokeStyle chosenStyle() const;

    QPushButton *defaultButton() const { return m_default; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    ui::ColourBox *m_colour;
    ui::ColourBox *m_wipeColour;
    ui::SkinnedComboBox *m_font;
    ui::SkinnedComboBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QRadioButton *m_simplified;
    QRadioButton *m_traditional;
    QPushButton *m_default;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace velumo
