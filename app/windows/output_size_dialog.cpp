/*
 * Builds and runs the window where an output kind's album size and picture format are chosen, with
 * an OutputSizeSelection as the one source of truth. User changes go to the selection first.
 * applySelection then mirrors the selection into the controls and into the project model's form39.
 * prepare() resets the selection for a kind and refills the size list. Every change the code
 * itself makes to the combo boxes or checkbox happens under a QSignalBlocker, so refreshing the
 * controls never re-enters the change handlers.
 */
#include "app/windows/output_size_dialog.h"

#include "core/project/project_model.h"
#include "ui/settings_controls.h"
#include "ui/skinned_combo_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

OutputSizeDialog::OutputSizeDialog(ProjectModel &model, const ui::SkinPictures &skin, QWidget *parent)
    : SkinnedDialog(u"Form39"_s, u"输出相册尺寸"_s, skin, parent)
    , m_model(model)
{
    ui::applySettingsLook(body());

    // The size list is filled per kind in fillChoices; only the format list gets fixed items here.
    m_sizes = new ui::SkinnedComboBox(body());
    m_sizes->setObjectName(u"suiComboBox_xuanze_shuchu_chicun"_s);
    m_sizes->setMinimumWidth(220);
    m_formats = new ui::SkinnedComboBox(body());
    m_formats->setObjectName(u"suiComboBox_xulietupian_geshi"_s);
    m_formats->addItems(pictureFormats());
    m_formats->setFixedWidth(80);
    m_shownSize = new QLineEdit(body());
    m_shownSize->setObjectName(u"suiEdit_shuchu_chicun"_s);
    m_shownKind = new QLineEdit(body());
    m_shownKind->setObjectName(u"suiEdit_shuchu_leixing"_s);
    // Both fields only echo the selection; they can be neither typed into nor focused.
    for (QLineEdit *edit : {m_shownSize, m_shownKind}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    m_discImage = new QCheckBox(u"同时生成可刻录的 DVD 光盘映像（ISO）"_s, body());
    m_discImage->setObjectName(u"suiCheckBox_dvd_guangpan_yingxiang"_s);
    m_discImage->setToolTip(u"相册完成后，在它旁边再写一个同名的 .iso 光盘映像，刻录到 DVD 光盘后可以在 DVD 机上直接播放。"_s);
    m_start = new QPushButton(u"开始制作"_s, body());
    m_start->setObjectName(u"suiButton1"_s);
    m_default = new QPushButton(u"默认"_s, body());
    m_default->setObjectName(u"suiButton2"_s);
    for (QPushButton *button : {m_start, m_default}) {
        button->setStyleSheet(ui::skinnedButtonStyle());
        button->setFixedSize(110, 30);
    }
    m_start->setDefault(true);

    auto *sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(10);
    sizeRow->addWidget(m_sizes, 1);
    sizeRow->addWidget(m_formats);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(20);
    grid->setColumnStretch(1, 1);
    // Three captions for rows 0–2; row 3 holds only the disc-image checkbox, placed under the
    // controls column.
    const QString captions[] = {u"选择相册输出尺寸："_s, u"当前输出相册尺寸："_s, u"输出电子相册类型："_s};
    for (int row = 0; row < 3; ++row)
        grid->addWidget(new QLabel(captions[row], body()), row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addLayout(sizeRow, 0, 1);
    grid->addWidget(m_shownSize, 1, 1);
    grid->addWidget(m_shownKind, 2, 1);
    grid->addWidget(m_discImage, 3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_start);
    buttons->addSpacing(40);
    buttons->addWidget(m_default);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(60, 30, 60, 24);
    layout->addLayout(grid);
    layout->addSpacing(10);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // The selection interprets the new index, and applySelection then redraws every control from
    // it and writes form39, so the boxes show whatever indices the selection settled on.
    connect(m_sizes, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_selection.chooseSize(index);
        applySelection();
    });
    connect(m_formats, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_selection.chooseFormat(index);
        applySelection();
    });
    // The toggle only updates the selection; neither the other controls nor form39 are rewritten
    // here.
    connect(m_discImage, &QCheckBox::toggled, this, [this](bool on) { m_selection.chooseDiscImage(on); });
    // restoreDefault resets the selection, and applySelection pushes those defaults to both the
    // controls and form39.
    connect(m_default, &QPushButton::clicked, this, [this] {
        m_selection.restoreDefault();
        applySelection();
    });
    connect(m_start, &QPushButton::clicked, this, &QDialog::accept);

    // Filled for the look only: Form39's values keep their defaults until a command starts.
    fillChoices();
    showSelection();
}

void OutputSizeDialog::prepare(OutputKind kind)
{
    m_selection = OutputSizeSelection(kind);
    // The list is refilled from the new selection, so it holds this kind's choices before
    // applySelection sets an index in it.
    fillChoices();
    applySelection();
}

void OutputSizeDialog::fillChoices()
{
    setClientSize(m_selection.windowWidth(), m_selection.windowHeight());
    // clear() and addItems() move the current index; without the blocker they would fire
    // currentIndexChanged, and the handler would record an index such as -1 and write form39.
    const QSignalBlocker blocker(m_sizes);
    m_sizes->clear();
    m_sizes->addItems(m_selection.choiceTexts());
}

void OutputSizeDialog::applySelection()
{
    showSelection();
    // The controls are refreshed first, then the same selection is written into form39.
    m_selection.writeTo(m_model.form39);
}

void OutputSizeDialog::showSelection()
{
    {
        // Blocked so that setting the indices does not call chooseSize/chooseFormat and
        // applySelection again, which would write form39 during a plain redraw.
        const QSignalBlocker sizeBlocker(m_sizes);
        const QSignalBlocker formatBlocker(m_formats);
        m_sizes->setCurrentIndex(m_selection.sizeIndex());
        m_formats->setCurrentIndex(m_selection.formatIndex());
    }
    {
        const QSignalBlocker discBlocker(m_discImage);
        m_discImage->setChecked(m_selection.discImage());
    }
    // Which controls appear depends on the kind: the format box only where picture formats apply,
    // the checkbox only where a disc image is offered.
    m_formats->setVisible(m_selection.offersPictureFormats());
    m_discImage->setVisible(m_selection.offersDiscImage());
    m_shownSize->setText(m_selection.shownSize());
    m_shownKind->setText(m_selection.shownKind());
}

void OutputSizeDialog::reject()
{
    // Set before the dialog closes, so a caller reading form39 after exec() already sees the
    // cancel mark.
    m_model.form39.Edit_quxiao.setText(u"quxiao"_s);
    SkinnedDialog::reject();
}

} // namespace velumo
