/*
 * Dialog editing the text-effect table m_model.form3.ListView_Label. The settings panel draws a
 * sample, and adding, deleting or dragging changes the table before showList redraws it and
 * restores a selection. A preview runs chosen rows on the panel, driven by a precise timer whose
 * ticks come from elapsed milliseconds. Editing is disabled while a preview runs. done copies the
 * table into form1's ListView_Label whenever the window closes.
 */
#include "app/windows/text_effect_window.h"

#include "render/unseen_photos.h"

#include "app/windows/effect_list_view.h"
#include "app/windows/effect_preview_panel.h"
#include "app/windows/effect_settings_panel.h"
#include "core/project/project_model.h"
#include "effects/effect_list.h"
#include "effects/effect_preview.h"
#include "effects/text_effect.h"
#include "ui/message_box.h"
#include "ui/reported_command.h"
#include "ui/settings_controls.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// The window is laid out in window coordinates, as the title bar is part of it; the body
// starts below the bar.
QRect inBody(int left, int top, int width, int height)
{
    // Turns window coordinates into body coordinates: with a 30 px title bar, a top of 376 becomes
    // 346.
    return {left, top - ui::kTitleBarHeight, width, height};
}

// The command column down the right of the window.
QPushButton *commandButton(QWidget *parent, const QString &name, const QString &text, int top)
{
    QPushButton *button = ui::skinnedButton(parent, name, text);
    // The buttons' tops step by 32 from 376, leaving 5 px between 27 px buttons.
    button->setGeometry(inBody(696, top, 122, 27));
    return button;
}

} // namespace

TextEffectWindow::TextEffectWindow(ProjectModel &model, const ProgramFolder &program, const ui::SkinPictures &skin,
                                   QWidget *parent)
    : SkinnedDialog(u"Form3"_s, u"文字特效"_s, skin, parent)
    , m_model(model)
    , m_program(program)
{
    setClientSize(842, 611);
    ui::applySettingsLook(body());
    buildControls();

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setInterval(kClockIntervalMs);
    // The clock follows elapsed time, not the timeout count, so late timeouts skip ticks instead
    // of slowing the preview.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TextEffectWindow::previewTick);

    // Must come after buildControls and the timer's creation, because stopPreview uses m_timer and
    // m_panel.
    prepareOpening();
}

void TextEffectWindow::buildControls()
{
    m_settings = new EffectSettingsPanel(body());
    m_settings->move(inBody(16, 59, 0, 0).topLeft());
    // Every settings change redraws the sample.
    connect(m_settings, &EffectSettingsPanel::changed, this, &TextEffectWindow::showSample);

    // The preview area in a thin bronze rim, so its edges show on the window's equally dark body.
    auto *rim = new QFrame(body());
    rim->setObjectName(u"Panel_LRC_kuang"_s);
    rim->setStyleSheet(u"QFrame#Panel_LRC_kuang { border: 1px solid rgb(134, 104, 62); }"_s);
    // The rim is 2 px larger and starts 1 px up and left of the panel at 306,59, so exactly one
    // rim pixel shows on each side.
    rim->setGeometry(inBody(305, 58, kEffectPanelWidth + 2, kEffectPanelHeight + 2));
    m_panel = new EffectPreviewPanel(body());
    m_panel->move(inBody(306, 59, 0, 0).topLeft());

    m_clockBox = new QLineEdit(body());
    m_clockBox->setObjectName(u"Edit_shijian"_s);
    m_clockBox->setReadOnly(true);
    m_clockBox->setFocusPolicy(Qt::NoFocus);
    m_clockBox->setAlignment(Qt::AlignCenter);
    m_clockBox->setGeometry(inBody(306, 355, 80, 22));
    m_clockBox->setStyleSheet(u"QLineEdit#Edit_shijian { color: rgb(255, 255, 0); background: rgb(0, 0, 0);"
                              " border: 1px solid rgb(134, 104, 62); font-family: \"宋体\"; font-size: 14px; }"_s);

    m_list = new EffectListView(body());
    m_list->setGeometry(inBody(16, 376, 673, 219));
    connect(m_list, &EffectListView::rowsDropped, this, &TextEffectWindow::dropRows);

    m_add = commandButton(body(), u"suiButton_tianjia"_s, u"添加特效"_s, 376);
    m_previewSelected = commandButton(body(), u"suiButton_dange_yulan"_s, u"单个预览"_s, 408);
    m_previewAll = commandButton(body(), u"suiButton_quanbu_yulan"_s, u"全部预览"_s, 440);
    m_stop = commandButton(body(), u"suiButton_tingzhi_yulan"_s, u"停止预览"_s, 472);
    m_delete = commandButton(body(), u"suiButton_shanchu"_s, u"删除特效"_s, 504);
    m_deleteAll = commandButton(body(), u"suiButton_quanbu_shanchu"_s, u"全部删除"_s, 536);
    m_return = commandButton(body(), u"suiButton_fanhui"_s, u"返     回"_s, 568);
    connect(m_add, &QPushButton::clicked, this, &TextEffectWindow::addEffect);
    connect(m_previewSelected, &QPushButton::clicked, this, &TextEffectWindow::previewSelected);
    connect(m_previewAll, &QPushButton::clicked, this, &TextEffectWindow::previewAll);
    connect(m_stop, &QPushButton::clicked, this, &TextEffectWindow::stopPreview);
    connect(m_delete, &QPushButton::clicked, this, &TextEffectWindow::deleteSelected);
    connect(m_deleteAll, &QPushButton::clicked, this, &TextEffectWindow::deleteAll);
    // Leaving runs done, which stops any preview and copies the table to form1.
    connect(m_return, &QPushButton::clicked, this, &QDialog::accept);
}

void TextEffectWindow::prepareOpening()
{
    // Also resets the clock to 0 and re-enables editing.
    stopPreview();
    m_settings->reset();
    showSample();
    showList();
}

void TextEffectWindow::showList(const QList<int> &selected)
{
    m_list->showRows(effectListRows(m_model.form3.ListView_Label));
    // Rows are given by table position, so these indices must be taken from the table after the
    // change.
    m_list->selectRows(selected);
}

void TextEffectWindow::showSample()
{
    m_panel->showSample(m_settings->sampleEffect());
}

void TextEffectWindow::tell(const QString &message)
{
    if (m_messages != nullptr)
        m_messages->showMessage(message);
}

void TextEffectWindow::addEffect()
{
    // Without photos there is no album yet to measure the start time against.
    std::optional<int> albumFrames;
    // With no photos albumFrames stays empty, and addEffect is called without an album length.
    if (m_model.form1.ListView_daoruxiangpian.rowCount() > 0)
        albumFrames = plannedAlbumFrames(m_program, m_model);
    if (const std::optional<QString> refusal =
            velumo::addEffect(m_model.form3.ListView_Label, m_settings->inputs(), albumFrames)) {
        tell(*refusal);
        return;
    }
    // Selects the table's last row: with 3 rows, row 2.
    showList({m_model.form3.ListView_Label.rowCount() - 1});
}

void TextEffectWindow::deleteSelected()
{
    if (const std::optional<QString> refusal = deleteEffects(m_model.form3.ListView_Label, m_list->selectedRows())) {
        tell(*refusal);
        return;
    }
    // After a delete nothing is selected.
    showList();
}

void TextEffectWindow::deleteAll()
{
    m_model.form3.ListView_Label.clear();
    showList();
}

void TextEffectWindow::dropRows(const QList<int> &selected, int source, int target)
{
    StringTable &table = m_model.form3.ListView_Label;
    // Taken before dragEffects changes the table. As the loop reads it, order[i] is the old row
    // now at position i: with rows {0,1,2,3}, selected {0} and order {1,2,0,3}, landed is {2}.
    const QList<int> order = draggedOrder(table.rowCount(), selected, source, target);
    // A refused drag leaves the table and the list as they are.
    if (!dragEffects(table, selected, source, target))
        return;
    // The moved rows stay selected where they landed.
    QList<int> landed;
    for (int i = 0; i < order.size(); ++i) {
        if (selected.contains(order[i]))
            landed.append(i);
    }
    showList(landed);
}

void TextEffectWindow::previewAll()
{
    const StringTable &table = m_model.form3.ListView_Label;
    if (table.rowCount() == 0) {
        tell(u"没有添加文字特效!"_s);
        return;
    }
    QList<int> rows;
    for (int r = 0; r < table.rowCount(); ++r)
        rows.append(r);
    startPreview(rows);
}

void TextEffectWindow::previewSelected()
{
    if (m_model.form3.ListView_Label.rowCount() == 0) {
        tell(u"没有添加文字特效!"_s);
        return;
    }
    const QList<int> selected = m_list->selectedRows();
    if (selected.isEmpty()) {
        tell(u"没有选中已添加的特效！"_s);
        return;
    }
    // Only the first selected row is previewed.
    startPreview({selected.first()});
}

void TextEffectWindow::startPreview(const QList<int> &rows)
{
    stopPreview();
    QList<TextEffect> captions;
    const bool read = m_messages == nullptr || ui::runReported(*m_messages, [&] {
        for (int row : rows)
            captions.append(textEffectOfRow(m_model.form3.ListView_Label, row));
    });
    // When reading a row fails, no run starts and the window stays editable.
    if (!read)
        return;
    // The row numbers go along with the effects.
    m_panel->startRun(captions, rows);
    setEditingEnabled(false);
    // Timing starts here, and the first tick runs at once instead of one interval later.
    m_elapsed.start();
    m_timer->start();
    previewTick();
}

void TextEffectWindow::previewTick()
{
    if (!m_panel->running())
        return;
    // The tick is derived from elapsed time, so a stalled event loop jumps ahead rather than
    // falling behind.
    m_tick = previewTickAfter(elapsedMs());
    m_clockBox->setText(previewClockText(m_tick));
    // showTick returning true ends the run, which also resets the clock.
    if (m_panel->showTick(m_tick))
        stopPreview();
}

qint64 TextEffectWindow::elapsedMs() const
{
    // A set m_elapsedSource replaces the real clock.
    return m_elapsedSource ? m_elapsedSource() : m_elapsed.elapsed();
}

void TextEffectWindow::stopPreview()
{
    m_timer->stop();
    m_panel->stopRun();
    m_tick = 0;
    m_clockBox->setText(previewClockText(0));
    setEditingEnabled(true);
}

bool TextEffectWindow::previewing() const
{
    return m_panel->running();
}

void TextEffectWindow::setEditingEnabled(bool enabled)
{
    m_settings->setEnabled(enabled);
    m_list->setEnabled(enabled);
    // Stop and return are left enabled so a running preview can be stopped or the window left.
    for (QPushButton *button : {m_add, m_previewSelected, m_previewAll, m_delete, m_deleteAll})
        button->setEnabled(enabled);
}

void TextEffectWindow::done(int result)
{
    // Runs on every close, Escape included, so form1 always gets the edited table.
    stopPreview();
    copyEffectTable(m_model.form3.ListView_Label, m_model.form1.ListView_Label);
    SkinnedDialog::done(result);
}

} // namespace velumo
