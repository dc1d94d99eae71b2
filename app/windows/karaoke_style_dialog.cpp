#include "app/windows/karaoke_style_dialog.h"

#include "ui/colour_box.h"
#include "ui/font_choices.h"
#include "ui/settings_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setStyleSheet(ui::skinnedButtonStyle());
    b->setFixedSize(90, 28);
    return b;
}

} // namespace

KaraokeStyleDialog::KaraokeStyleDialog(const ui::SkinPictures &skin, QWidget *parent)
    : SkinnedDialog(u"Form48"_s, u"卡拉OK设置"_s, skin, parent)
{
    setClientSize(480, 330);
    ui::applySettingsLook(body());

    m_colour = new ui::ColourBox(body());
    m_colour->setObjectName(u"suiComboBox_geciyanse"_s);
    m_wipeColour = new ui::ColourBox(body());
    m_wipeColour->setObjectName(u"suiComboBox_xuanranyanse"_s);
    m_font = new ui::SkinnedComboBox(body());
    m_font->setObjectName(u"suiComboBox_geciziti"_s);
    m_font->addItems(ui::styleFontChoices());
    m_font->setMaxVisibleItems(16);
    m_size = new ui::SkinnedComboBox(body());
    m_size->setObjectName(u"suiComboBox_gecidaxiao"_s);
    for (int size = 10; size <= 40; ++size)
        m_size->addItem(QString::number(size));

    m_bold = new QCheckBox(u"粗体"_s, body());
    m_bold->setObjectName(u"suiCheckBox_cuti"_s);
    m_italic = new QCheckBox(u"斜体"_s, body());
    m_italic->setObjectName(u"suiCheckBox_xieti"_s);
    m_underline = new QCheckBox(u"下划线"_s, body());
    m_underline->setObjectName(u"suiCheckBox_xiahuaxian"_s);

    auto *script = new QGroupBox(u"文字"_s, body());
    m_simplified = new QRadioButton(u"简体文字"_s, script);
    m_simplified->setObjectName(u"suiRadioButton_jianti"_s);
    m_traditional = new QRadioButton(u"繁体文字"_s, script);
    m_traditional->setObjectName(u"suiRadioButton_fanti"_s);
    auto *exclusive = new QButtonGroup(script);
    exclusive->addButton(m_simplified);
    exclusive->addButton(m_traditional);
    auto *scriptLayout = new QHBoxLayout(script);
    scriptLayout->setSpacing(24);
    scriptLayout->addWidget(m_simplified);
    scriptLayout->addWidget(m_traditional);
    scriptLayout->addStretch(1);

    m_default = button(body(), u"suiButton_moren"_s, u"默认"_s);
    m_ok = button(body(), u"suiButton_queding"_s, u"确定"_s);
    m_cancel = button(body(), u"suiButton_quxiao"_s, u"取消"_s);
    connect(m_default, &QPushButton::clicked, this, [this] { load(defaultKaraokeStyle()); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    const auto caption = [this](const QString &text) { return new QLabel(text, body()); };
    grid->addWidget(caption(u"歌词颜色："_s), 0, 0);
    grid->addWidget(m_colour, 0, 1);
    grid->addWidget(caption(u"渲染颜色："_s), 0, 2);
    grid->addWidget(m_wipeColour, 0, 3);
    grid->addWidget(caption(u"歌词字体："_s), 1, 0);
    grid->addWidget(m_font, 1, 1);
    grid->addWidget(caption(u"歌词大小："_s), 1, 2);
    grid->addWidget(m_size, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *flags = new QHBoxLayout;
    flags->setSpacing(28);
    flags->addWidget(m_bold);
    flags->addWidget(m_italic);
    flags->addWidget(m_underline);
    flags->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_default);
    buttons->addSpacing(20);
    buttons->addWidget(m_ok);
    buttons->addSpacing(20);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(24, 18, 24, 16);
    layout->setSpacing(14);
    layout->addLayout(grid);
    layout->addLayout(flags);
    layout->addWidget(script);
    layout->addStretch(1);
    layout->addLayout(buttons);

    load(defaultKaraokeStyle());
}

void KaraokeStyleDialog::load(const KaraokeStyle &style)
{
    m_colour->selectName(style.colourName);
    m_wipeColour->selectName(style.wipeColourName);
    if (const int font = m_font->findText(style.font, Qt::MatchExactly); font >= 0)
        m_font->setCurrentIndex(font);
    if (const int size = m_size->findText(QString::number(style.size), Qt::MatchExactly); size >= 0)
        m_size->setCurrentIndex(size);
    m_bold->setChecked(style.bold);
    m_italic->setChecked(style.italic);
    m_underline->setChecked(style.underline);
    m_simplified->setChecked(!style.traditional);
    m_traditional->setChecked(style.traditional);
}

KaraokeStyle KaraokeStyleDialog::chosenStyle() const
{
    KaraokeStyle style;
    style.colourName = m_colour->selectedName();
    style.colourNumber = m_colour->selectedNumber();
    style.wipeColourName = m_wipeColour->selectedName();
    style.wipeColourNumber = m_wipeColour->selectedNumber();
    style.font = m_font->currentText();
    style.size = m_size->currentText().toInt();
    style.bold = m_bold->isChecked();
    style.italic = m_italic->isChecked();
    style.underline = m_underline->isChecked();
    style.traditional = m_traditional->isChecked();
    return style;
}

} // namespace velumo
