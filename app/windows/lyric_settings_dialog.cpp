/*
 * Builds Form16: a black sample panel of kLyricSampleWidth × kLyricSampleHeight holding a text
 * label, beside a group for text colour, font, size and styles and a group for horizontal and
 * vertical placement, each choice with a "默认" button that restores the LyricStyle default. load
 * puts a style into the controls and restyles the sample; chosenStyle reads the controls back into
 * a LyricStyle. Changes to colour, font, size or styles run applySample, which sets the label's
 * colour and font and then calls placeSample; placement changes run placeSample alone, which sizes
 * the label to its text and moves it by lyricPosition.
 */
#include "app/windows/lyric_settings_dialog.h"

#include "core/base/font_points.h"

#include "ui/colour_box.h"
#include "ui/font_choices.h"
#include "ui/settings_controls.h"
#include "ui/skinned_combo_box.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// The label's text; placeSample sizes the label by the width of this string.
const QString kSampleText = u"此处歌词内容"_s;

// Buttons are not auto-default, so Enter falls to m_ok, the one default button, whichever button
// has focus.
QPushButton *pushButton(const QString &objectName, const QString &text, QSize size, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setStyleSheet(ui::skinnedButtonStyle());
    button->setFixedSize(size);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    return button;
}

QPushButton *defaultButton(const QString &objectName, QWidget *parent)
{
    return pushButton(objectName, u"默认"_s, QSize(48, 24), parent);
}

// Used for both check boxes and radio buttons; any button type built from a text and a parent
// fits.
template <typename Button>
Button *option(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *button = new Button(text, parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Right-aligned so the captions line up against the controls in column 1.
QLabel *rowCaption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

LyricSettingsDialog::LyricSettingsDialog(const ui::SkinPictures &skin, QWidget *parent)
    : SkinnedDialog(u"Form16"_s, u"歌词设置"_s, skin, parent)
{
    ui::applySettingsLook(body());

    // The sample: a black panel of the reference size in a bronze rim, the label on it.
    auto *rim = new QFrame(body());
    rim->setObjectName(u"Panel_LRC_kuang"_s);
    // With the layout's 1-pixel margins the panel sits just inside the 1-pixel border, so the rim
    // is 2 pixels wider and taller than the panel.
    rim->setStyleSheet(u"QFrame#Panel_LRC_kuang { border: 1px solid rgb(134, 104, 62); background: rgb(0, 0, 0); }"_s);
    m_panel = new QFrame(rim);
    m_panel->setObjectName(u"Panel_LRC"_s);
    m_panel->setFixedSize(kLyricSampleWidth, kLyricSampleHeight);
    m_panel->setStyleSheet(u"QFrame#Panel_LRC { border: none; background: rgb(0, 0, 0); }"_s);
    auto *rimLayout = new QVBoxLayout(rim);
    rimLayout->setContentsMargins(1, 1, 1, 1);
    rimLayout->addWidget(m_panel);

    m_sample = new QLabel(kSampleText, m_panel);
    m_sample->setObjectName(u"Label_wenzi"_s);
    m_sample->setStyleSheet(u"QLabel#Label_wenzi { color: rgb(255, 255, 255); background: transparent; }"_s);
    // The label's look until applySample first runs, which is on load.
    QFont sampleFont(u"宋体"_s);
    sampleFont.setPixelSize(12);
    m_sample->setFont(sampleFont);

    // The text: colour, font, size, styles, each with its "默认".
    auto *textGroup = new QGroupBox(u"歌词文字"_s, body());
    m_colour = new ui::ColourBox(textGroup);
    m_colour->setObjectName(u"ColorBox_yanse"_s);
    m_font = new ui::SkinnedComboBox(textGroup);
    m_font->setObjectName(u"ComboBox_ziti"_s);
    m_font->addItems(ui::styleFontChoices());
    m_font->setMaxVisibleItems(16);
    m_font->view()->setMinimumWidth(220);
    m_size = new ui::SkinnedComboBox(textGroup);
    m_size->setObjectName(u"ComboBox_daxiao"_s);
    // selectSize finds sizes by exact text, so only values in this inclusive range can be chosen.
    for (int size = kLyricSmallestSize; size <= kLyricLargestSize; ++size)
        m_size->addItem(QString::number(size));
    m_size->setMaxVisibleItems(16);
    // Long lists open as a scrolling list of maxVisibleItems rows rather than the whole list.
    for (QComboBox *list : {static_cast<QComboBox *>(m_font), static_cast<QComboBox *>(m_size)})
        list->setStyleSheet(u"QComboBox { combobox-popup: 0; }"_s);
    m_bold = option<QCheckBox>(u"CheckBox_cuti"_s, u"粗体"_s, textGroup);
    m_italic = option<QCheckBox>(u"CheckBox_xieti"_s, u"斜体"_s, textGroup);
    m_underline = option<QCheckBox>(u"CheckBox_xiahuaxian"_s, u"下划线"_s, textGroup);
    // The colour, font and size boxes get one fixed width.
    for (QWidget *choice : {static_cast<QWidget *>(m_colour), static_cast<QWidget *>(m_font),
                            static_cast<QWidget *>(m_size)})
        choice->setFixedWidth(160);
    QPushButton *colourDefault = defaultButton(u"Button_moren_yanse"_s, textGroup);
    QPushButton *fontDefault = defaultButton(u"Button_moren_ziti"_s, textGroup);
    QPushButton *sizeDefault = defaultButton(u"Button_moren_daxiao"_s, textGroup);
    QPushButton *styleDefault = defaultButton(u"Button_moren_yangshi"_s, textGroup);

    auto *styles = new QHBoxLayout;
    styles->setSpacing(12);
    styles->addWidget(m_bold);
    styles->addWidget(m_italic);
    styles->addWidget(m_underline);
    styles->addStretch(1);
    auto *text = new QGridLayout(textGroup);
    text->setHorizontalSpacing(8);
    text->setVerticalSpacing(9);
    text->addWidget(rowCaption(u"颜色"_s, textGroup), 0, 0);
    text->addWidget(m_colour, 0, 1);
    text->addWidget(colourDefault, 0, 2);
    text->addWidget(rowCaption(u"字体"_s, textGroup), 1, 0);
    text->addWidget(m_font, 1, 1);
    text->addWidget(fontDefault, 1, 2);
    text->addWidget(rowCaption(u"大小"_s, textGroup), 2, 0);
    text->addWidget(m_size, 2, 1);
    text->addWidget(sizeDefault, 2, 2);
    text->addWidget(rowCaption(u"样式"_s, textGroup), 3, 0);
    text->addLayout(styles, 3, 1);
    text->addWidget(styleDefault, 3, 2);
    text->setColumnStretch(1, 1);

    // The placement: across and from top to bottom, each an exclusive row with its "默认".
    auto *placeGroup = new QGroupBox(u"歌词位置"_s, body());
    m_left = option<QRadioButton>(u"RadioButton_zuobian"_s, u"左边"_s, placeGroup);
    m_centre = option<QRadioButton>(u"RadioButton_juzhong"_s, u"居中"_s, placeGroup);
    m_right = option<QRadioButton>(u"RadioButton_youbian"_s, u"右边"_s, placeGroup);
    m_top = option<QRadioButton>(u"RadioButton_shangmian"_s, u"上面"_s, placeGroup);
    m_middle = option<QRadioButton>(u"RadioButton_zhongjian"_s, u"中间"_s, placeGroup);
    m_bottom = option<QRadioButton>(u"RadioButton_xiamian"_s, u"下面"_s, placeGroup);
    QPushButton *horizontalDefault = defaultButton(u"Button_moren_zuoyou"_s, placeGroup);
    QPushButton *verticalDefault = defaultButton(u"Button_moren_shangxia"_s, placeGroup);
    auto *place = new QGridLayout(placeGroup);
    place->setHorizontalSpacing(8);
    place->setVerticalSpacing(9);
    // One entry per placement row: its caption, its three choices in order and its "默认" button.
    const struct
    {
        QString caption;
        QRadioButton *choices[3];
        QPushButton *reset;
    } rows[] = {{u"左右"_s, {m_left, m_centre, m_right}, horizontalDefault},
                {u"上下"_s, {m_top, m_middle, m_bottom}, verticalDefault}};
    for (int r = 0; r < 2; ++r) {
        // All six radio buttons share placeGroup as parent, so without a group per row Qt's
        // auto-exclusivity would let only one of the six be checked; the groups keep each row
        // exclusive on its own.
        auto *group = new QButtonGroup(placeGroup);
        auto *line = new QHBoxLayout;
        line->setSpacing(14);
        for (QRadioButton *choice : rows[r].choices) {
            group->addButton(choice);
            line->addWidget(choice);
        }
        line->addStretch(1);
        place->addWidget(rowCaption(rows[r].caption, placeGroup), r, 0);
        place->addLayout(line, r, 1);
        place->addWidget(rows[r].reset, r, 2);
    }
    place->setColumnStretch(1, 1);

    m_ok = pushButton(u"Button_queding"_s, u"确定"_s, QSize(100, 28), body());
    m_cancel = pushButton(u"Button_quxiao"_s, u"取消"_s, QSize(100, 28), body());
    // Enter accepts the window.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *note = new QLabel(u"预览框中的大小即歌词大小，制作相册时按画面宽度等比放大。"_s, body());
    note->setObjectName(u"Label_shuoming"_s);
    note->setStyleSheet(u"QLabel#Label_shuoming { color: rgb(176, 158, 130); }"_s);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addSpacing(24);
    buttons->addWidget(m_cancel);
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    column->addWidget(textGroup);
    column->addWidget(placeGroup);
    column->addStretch(1);
    auto *layout = new QGridLayout(body());
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(10);
    layout->addWidget(rim, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(column, 0, 1);
    layout->addWidget(note, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addLayout(buttons, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);

    // The sample panel keeps its reference size: the window is as large as its controls need,
    // measured in their skinned look.
    body()->ensurePolished();
    // Measured after polishing so the skinned style sheets count. The width is at least 800: a
    // body needing 620 gets 800, one needing 850 gets 850. The height adds the heights of the skin
    // pictures Image_zhong1 and Image_xia to the body's.
    const QSize needed = layout->minimumSize();
    setClientSize(std::max(needed.width(), 800),
                  needed.height() + skin.Image_zhong1.height() + skin.Image_xia.height());

    // The starting choices are the defaults; the sample keeps its own look until a lyric is loaded.
    setChoices(LyricStyle{});
    // setChoices ran before the change signals were connected, so nothing has placed the label
    // yet; this places it with its starting font.
    placeSample();

    // Every change shows at once.
    connect(m_colour, &QComboBox::currentIndexChanged, this, &LyricSettingsDialog::applySample);
    connect(m_font, &QComboBox::currentIndexChanged, this, &LyricSettingsDialog::applySample);
    connect(m_size, &QComboBox::currentIndexChanged, this, &LyricSettingsDialog::applySample);
    for (QAbstractButton *box : {static_cast<QAbstractButton *>(m_bold), static_cast<QAbstractButton *>(m_italic),
                                 static_cast<QAbstractButton *>(m_underline)})
        connect(box, &QAbstractButton::toggled, this, &LyricSettingsDialog::applySample);
    for (QRadioButton *choice : {m_left, m_centre, m_right, m_top, m_middle, m_bottom})
        connect(choice, &QAbstractButton::toggled, this, &LyricSettingsDialog::placeSample);

    // The defaults are copied into each lambda; the controls they set update the sample through
    // the connections above.
    const LyricStyle defaults;
    connect(colourDefault, &QPushButton::clicked, this, [this, defaults] { m_colour->selectName(defaults.colourName); });
    connect(fontDefault, &QPushButton::clicked, this, [this, defaults] { selectFont(defaults.font); });
    connect(sizeDefault, &QPushButton::clicked, this, [this, defaults] { selectSize(defaults.size); });
    connect(styleDefault, &QPushButton::clicked, this, [this, defaults] {
        m_bold->setChecked(defaults.bold);
        m_italic->setChecked(defaults.italic);
        m_underline->setChecked(defaults.underline);
    });
    connect(horizontalDefault, &QPushButton::clicked, this,
            [this, defaults] { horizontalChoice(defaults.horizontal)->setChecked(true); });
    connect(verticalDefault, &QPushButton::clicked, this,
            [this, defaults] { verticalChoice(defaults.vertical)->setChecked(true); });
}

// Centre leaves the switch and falls to the final return, so any value but Left or Right gives
// m_centre; verticalChoice does the same with m_bottom for any value but Top or Middle.
QRadioButton *LyricSettingsDialog::horizontalChoice(LyricHorizontal horizontal) const
{
    switch (horizontal) {
    case LyricHorizontal::Left:
        return m_left;
    case LyricHorizontal::Right:
        return m_right;
    case LyricHorizontal::Centre:
        break;
    }
    return m_centre;
}

QRadioButton *LyricSettingsDialog::verticalChoice(LyricVertical vertical) const
{
    switch (vertical) {
    case LyricVertical::Top:
        return m_top;
    case LyricVertical::Middle:
        return m_middle;
    case LyricVertical::Bottom:
        break;
    }
    return m_bottom;
}

void LyricSettingsDialog::load(const LyricStyle &style)
{
    // Signals fire only on a change, so a style that matches the current controls would leave the
    // sample untouched without the explicit applySample below.
    setChoices(style);
    applySample();
}

void LyricSettingsDialog::setChoices(const LyricStyle &style)
{
    m_colour->selectName(style.colourName);
    selectFont(style.font);
    selectSize(style.size);
    m_bold->setChecked(style.bold);
    m_italic->setChecked(style.italic);
    m_underline->setChecked(style.underline);
    horizontalChoice(style.horizontal)->setChecked(true);
    verticalChoice(style.vertical)->setChecked(true);
}

LyricStyle LyricSettingsDialog::chosenStyle() const
{
    LyricStyle style;
    style.colourName = m_colour->selectedName();
    style.colourNumber = m_colour->selectedNumber();
    // The size text is one of the numbers added in the constructor.
    style.size = m_size->currentText().toInt();
    style.font = m_font->currentText();
    style.bold = m_bold->isChecked();
    style.italic = m_italic->isChecked();
    style.underline = m_underline->isChecked();
    // The radio buttons are read back in order, and when neither Left nor Right is checked the
    // result is Centre; the same holds for Bottom below.
    style.horizontal = m_left->isChecked() ? LyricHorizontal::Left
                       : m_right->isChecked() ? LyricHorizontal::Right
                                              : LyricHorizontal::Centre;
    style.vertical = m_top->isChecked() ? LyricVertical::Top
                     : m_middle->isChecked() ? LyricVertical::Middle
                                             : LyricVertical::Bottom;
    return style;
}

void LyricSettingsDialog::selectFont(const QString &family)
{
    // An unknown non-empty family is inserted at the top and chosen, and a later load of the same
    // family finds it there, so it is inserted once; an empty family leaves the choice as it was.
    int index = m_font->findText(family, Qt::MatchExactly);
    if (index < 0 && !family.isEmpty()) {
        m_font->insertItem(0, family);
        index = 0;
    }
    if (index >= 0)
        m_font->setCurrentIndex(index);
}

void LyricSettingsDialog::selectSize(int size)
{
    // A size missing from the list, such as 50, leaves the current size.
    const int index = m_size->findText(QString::number(size), Qt::MatchExactly);
    if (index >= 0)
        m_size->setCurrentIndex(index);
}

void LyricSettingsDialog::applySample()
{
    const QColor colour = m_colour->selectedColour();
    // QColor::name gives the #rrggbb form the style sheet takes.
    m_sample->setStyleSheet(u"QLabel#Label_wenzi { color: %1; background: transparent; }"_s.arg(colour.name()));

    // Sizes are points on this panel, drawn at 96 dots per inch as the album draws them.
    QFont font(m_font->currentText());
    // The stored size is turned into points for the panel width, then into pixels; a result below
    // 1 is raised to 1 because setPixelSize takes only positive sizes.
    font.setPixelSize(std::max(pixelsOfPoints(lyricPointsOnPanel(m_size->currentText().toInt(), kLyricSampleWidth)), 1));
    font.setBold(m_bold->isChecked());
    font.setItalic(m_italic->isChecked());
    font.setUnderline(m_underline->isChecked());
    m_sample->setFont(font);
    placeSample();
}

void LyricSettingsDialog::placeSample()
{
    // The label is as large as its text, measured as the album measures a lyric line.
    const QFontMetrics metrics(m_sample->font());
    // The label is exactly as large as one line of its text, so lyricPosition aligns the text
    // itself and not a wider widget.
    m_sample->resize(metrics.horizontalAdvance(m_sample->text()), metrics.height());
    // The placement is read back from the radio buttons, so whatever is checked now decides it.
    const LyricStyle style = chosenStyle();
    m_sample->move(lyricPosition(style.horizontal, style.vertical, m_panel->size(), m_sample->size()));
}

} // namespace velumo
