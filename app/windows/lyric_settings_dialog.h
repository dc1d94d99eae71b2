#pragma once

#include "media/lyric_style.h"
#include "ui/skinned_dialog.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velumo {

namespace ui {
class ColourBox;
class SkinnedComboBox;
} // namespace ui

// The lyric settings window Form16 "歌词设置": colour, font, size, bold, italic, underline and
// placement of one LRC lyric, shown at once on the black sample panel Panel_LRC (513 × 289,
// the panel stored sizes refer to) by its label Label_wenzi "此处歌词内容". The window edits a
// copy: "确定" accepts it and the caller stores chosenStyle(), "取消" and the close mark reject.
class LyricSettingsDialog : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    explicit LyricSettingsDialog(const ui::SkinPictures &skin, QWidget *parent = nullptr);

    // Shows a lyric's style in the controls and on the sample. A colour name that is not in
    // the colour list, and a size outside 10 … 40, leave that choice as it was; a font that
    // is not installed is offered by its name at the top of the font list.
    void load(const LyricStyle &style);
    // The style the controls show now.
    LyricStyle chosenStyle() const;

    QFrame *samplePanel() const { return m_panel; }
    QLabel *sampleLabel() const { return m_sample; }
    ui::ColourBox *colourBox() const { return m_colour; }
    ui::SkinnedComboBox *fontBox() const { return m_font; }
    ui::SkinnedComboBox *sizeBox() const { return m_size; }
    QCheckBox *boldBox() const { return m_bold; }
    QCheckBox *italicBox() const { return m_italic; }
    QCheckBox *underlineBox() const { return m_underline; }
    QRadioButton *horizontalChoice(LyricHorizontal horizontal) const;
    QRadioButton *verticalChoice(LyricVertical vertical) const;
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    // The controls show `style`; the sample follows through the controls' signals.
    void setChoices(const LyricStyle &style);
    void selectFont(const QString &family);
    void selectSize(int size);
    // The sample takes the controls' colour, font and size, then its placement.
    void applySample();
    void placeSample();

    QFrame *m_panel;
    QLabel *m_sample;
    ui::ColourBox *m_colour;
    ui::SkinnedComboBox *m_font;
    ui::SkinnedComboBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QRadioButton *m_left;
    QRadioButton *m_centre;
    QRadioButton *m_right;
    QRadioButton *m_top;
    QRadioButton *m_middle;
    QRadioButton *m_bottom;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace velumo
