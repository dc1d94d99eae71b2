#pragma once

#include "effects/effect_adding.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velumo {

namespace ui {
class ColourBox;
class SkinnedComboBox;
} // namespace ui

// The settings panel of the text effect window (281 × 289): 文字内容, 显示时间, 文字特效,
// 文字颜色, 文字字体, 文字大小 and 文字字型, the last five each with its "默认".
class EffectSettingsPanel : public QFrame
{
    Q_OBJECT

public:
    explicit EffectSettingsPanel(QWidget *parent = nullptr);

    // What the inputs hold now, and the caption they describe for the sample label (the
    // defaults wherever a list has no choice).
    EffectInputs inputs() const;
    TextEffect sampleEffect() const;
    // Every input back to the opening defaults.
    void reset();

    QLineEdit *textEdit() const { return m_text; }
    ui::SkinnedComboBox *minutesBox() const { return m_minutes; }
    ui::SkinnedComboBox *secondsBox() const { return m_seconds; }
    ui::SkinnedComboBox *effectBox() const { return m_effect; }
    ui::ColourBox *colourBox() const { return m_colour; }
    ui::SkinnedComboBox *fontBox() const { return m_font; }
    ui::SkinnedComboBox *sizeBox() const { return m_size; }
    QCheckBox *boldBox() const { return m_bold; }
    QCheckBox *italicBox() const { return m_italic; }
    QCheckBox *underlineBox() const { return m_underline; }

signals:
    // Any input changed: the sample follows.
    void changed();

private:
    void resetEffect();
    void resetColour();
    void resetFont();
    void resetSize();
    void resetStyle();

    QLineEdit *m_text;
    ui::SkinnedComboBox *m_minutes;
    ui::SkinnedComboBox *m_seconds;
    ui::SkinnedComboBox *m_effect;
    ui::ColourBox *m_colour;
    ui::SkinnedComboBox *m_font;
    ui::SkinnedComboBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
};

} // namespace velumo
