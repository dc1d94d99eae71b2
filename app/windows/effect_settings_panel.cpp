#include "app/windows/effect_settings_panel.h"

#include "effects/effect_catalogue.h"
#include "ui/colour_box.h"
#include "ui/font_choices.h"
#include "ui/skinned_combo_box.h"
#include "ui/skinned_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

constexpr int kSettingRowHeight = 41;
constexpr int kCaptionLeft = 6;
constexpr int kInputLeft = 72;
constexpr int kInputWidth = 140;
constexpr int kDefaultLeft = 218;
constexpr int kDefaultWidth = 56;

int rowTop(int row)
{
    return 8 + row * kSettingRowHeight;
}

void placeCaption(const QString &text, int row, QWidget *parent)
{
    auto *caption = new QLabel(text, parent);
    caption->setGeometry(kCaptionLeft, rowTop(row), kInputLeft - kCaptionLeft - 6, 26);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

ui::SkinnedComboBox *choiceBox(const QString &objectName, const QStringList &items, QWidget *parent)
{
    auto *box = new ui::SkinnedComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(items);
    box->setMaxVisibleItems(16);
    // Long lists open as a scrolling list rather than over the whole screen.
    box->setStyleSheet(u"QComboBox { combobox-popup: 0; }"_s);
    return box;
}

QPushButton *defaultButton(const QString &objectName, int row, QWidget *parent)
{
    auto *button = new QPushButton(u"默认"_s, parent);
    button->setObjectName(objectName);
    button->setStyleSheet(ui::skinnedButtonStyle());
    button->setGeometry(kDefaultLeft, rowTop(row), kDefaultWidth, 26);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    return button;
}

void selectText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

EffectSettingsPanel::EffectSettingsPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"Panel_shezhi"_s);
    setFixedSize(281, 289);
    setStyleSheet(u"QFrame#Panel_shezhi { border: 1px solid rgb(134, 104, 62); }"_s);

    const QStringList captions = {u"文字内容"_s, u"显示时间"_s, u"文字特效"_s, u"文字颜色"_s,
                                  u"文字字体"_s, u"文字大小"_s, u"文字字型"_s};
    for (int row = 0; row < captions.size(); ++row)
        placeCaption(captions[row], row, this);

    m_text = new QLineEdit(this);
    m_text->setObjectName(u"Edit_wenzi"_s);
    m_text->setGeometry(kInputLeft, rowTop(0), kDefaultLeft + kDefaultWidth - kInputLeft, 26);

    m_minutes = choiceBox(u"ComboBox_fen"_s, effectMinuteItems(), this);
    m_minutes->setGeometry(kInputLeft, rowTop(1), 96, 26);
    m_seconds = choiceBox(u"ComboBox_miao"_s, effectSecondItems(), this);
    m_seconds->setGeometry(kInputLeft + 106, rowTop(1), 96, 26);

    m_effect = choiceBox(u"ComboBox_texiao"_s, effectNames(), this);
    m_effect->view()->setMinimumWidth(200);
    m_colour = new ui::ColourBox(this);
    m_colour->setObjectName(u"ColorBox_yanse"_s);
    m_colour->setMaxVisibleItems(16);
    m_font = choiceBox(u"ComboBox_ziti"_s, ui::styleFontChoices(), this);
    m_font->view()->setMinimumWidth(200);
    m_size = choiceBox(u"ComboBox_daxiao"_s, effectSizeItems(), this);
    const QList<QComboBox *> lists = {m_effect, m_colour, m_font, m_size};
    for (int i = 0; i < lists.size(); ++i)
        lists[i]->setGeometry(kInputLeft, rowTop(2 + i), kInputWidth, 26);

    m_bold = new QCheckBox(u"粗体"_s, this);
    m_bold->setObjectName(u"CheckBox_cuti"_s);
    m_italic = new QCheckBox(u"斜体"_s, this);
    m_italic->setObjectName(u"CheckBox_xieti"_s);
    m_underline = new QCheckBox(u"下划线"_s, this);
    m_underline->setObjectName(u"CheckBox_xiahuaxian"_s);
    // Three boxes in the width of one list: the mark sits close to its text.
    for (QCheckBox *box : {m_bold, m_italic, m_underline})
        box->setStyleSheet(u"QCheckBox { spacing: 3px; }"_s);
    m_bold->setGeometry(kInputLeft, rowTop(6), 44, 26);
    m_italic->setGeometry(kInputLeft + 44, rowTop(6), 44, 26);
    m_underline->setGeometry(kInputLeft + 88, rowTop(6), kDefaultLeft - kInputLeft - 88, 26);

    connect(defaultButton(u"Button_moren_texiao"_s, 2, this), &QPushButton::clicked, this, &EffectSettingsPanel::resetEffect);
    connect(defaultButton(u"Button_moren_yanse"_s, 3, this), &QPushButton::clicked, this, &EffectSettingsPanel::resetColour);
    connect(defaultButton(u"Button_moren_ziti"_s, 4, this), &QPushButton::clicked, this, &EffectSettingsPanel::resetFont);
    connect(defaultButton(u"Button_moren_daxiao"_s, 5, this), &QPushButton::clicked, this, &EffectSettingsPanel::resetSize);
    connect(defaultButton(u"Button_moren_zixing"_s, 6, this), &QPushButton::clicked, this, &EffectSettingsPanel::resetStyle);

    connect(m_text, &QLineEdit::textChanged, this, &EffectSettingsPanel::changed);
    for (QComboBox *list : {static_cast<QComboBox *>(m_colour), static_cast<QComboBox *>(m_font),
                            static_cast<QComboBox *>(m_size)})
        connect(list, &QComboBox::currentIndexChanged, this, &EffectSettingsPanel::changed);
    for (QCheckBox *box : {m_bold, m_italic, m_underline})
        connect(box, &QCheckBox::toggled, this, &EffectSettingsPanel::changed);

    reset();
}

EffectInputs EffectSettingsPanel::inputs() const
{
    EffectInputs inputs;
    inputs.text = m_text->text();
    inputs.minutes = m_minutes->currentText();
    inputs.seconds = m_seconds->currentText();
    inputs.effectPosition = m_effect->currentIndex();
    inputs.colourName = m_colour->selectedName();
    inputs.colourNumber = m_colour->selectedNumber();
    inputs.font = m_font->currentText();
    inputs.size = m_size->currentText();
    inputs.bold = m_bold->isChecked();
    inputs.italic = m_italic->isChecked();
    inputs.underline = m_underline->isChecked();
    return inputs;
}

TextEffect EffectSettingsPanel::sampleEffect() const
{
    const EffectInputs now = inputs();
    TextEffect sample;
    sample.text = now.text;
    if (!now.colourName.isEmpty())
        sample.colourNumber = now.colourNumber;
    if (!now.font.isEmpty())
        sample.font = now.font;
    sample.size = now.size.toInt() > 0 ? now.size.toInt() : sample.size;
    sample.bold = now.bold;
    sample.italic = now.italic;
    sample.underline = now.underline;
    return sample;
}

void EffectSettingsPanel::reset()
{
    const EffectInputs defaults = defaultEffectInputs();
    m_text->setText(defaults.text);
    selectText(m_minutes, defaults.minutes);
    selectText(m_seconds, defaults.seconds);
    resetEffect();
    resetColour();
    resetFont();
    resetSize();
    resetStyle();
}

void EffectSettingsPanel::resetEffect()
{
    m_effect->setCurrentIndex(defaultEffectInputs().effectPosition);
}

void EffectSettingsPanel::resetColour()
{
    m_colour->selectName(defaultEffectInputs().colourName);
}

void EffectSettingsPanel::resetFont()
{
    selectText(m_font, defaultEffectInputs().font);
}

void EffectSettingsPanel::resetSize()
{
    selectText(m_size, defaultEffectInputs().size);
}

void EffectSettingsPanel::resetStyle()
{
    m_bold->setChecked(false);
    m_italic->setChecked(false);
    m_underline->setChecked(false);
}

} // namespace velumo
