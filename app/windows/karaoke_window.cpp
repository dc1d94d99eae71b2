#include "app/windows/karaoke_window.h"

#include "app/windows/karaoke_match_dialog.h"
#include "app/windows/karaoke_panel.h"
#include "app/windows/karaoke_style_dialog.h"
#include "app/windows/table_list_view.h"
#include "core/base/failure.h"
#include "core/project/media_columns.h"
#include "core/project/project_model.h"
#include "core/workspace/program_folder.h"
#include "lyrics/chinese_script.h"
#include "lyrics/karaoke_clock.h"
#include "lyrics/karaoke_rows.h"
#include "lyrics/karaoke_style.h"
#include "lyrics/karaoke_work_tables.h"
#include "lyrics/ksc_file.h"
#include "media/karaoke_binding.h"
#include "players/media_player.h"
#include "ui/message_box.h"
#include "ui/settings_controls.h"
#include "ui/skinned_combo_box.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QPushButton *rowButton(QWidget *parent, const QString &name, const QString &text, int width)
{
    QPushButton *button = ui::skinnedButton(parent, name, text);
    button->setFixedSize(width, 28);
    return button;
}

QLineEdit *readOnlyBox(QWidget *parent, const QString &name, int width)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    if (width > 0)
        box->setFixedWidth(width);
    return box;
}

} // namespace

KaraokeWindow::KaraokeWindow(ProjectModel &model, const ProgramFolder &program, const ui::SkinPictures &skin,
                             QWidget *parent)
    : SkinnedDialog(u"Form46"_s, u"卡拉OK设置"_s, skin, parent)
    , m_model(model)
    , m_program(program)
{
    setClientSize(1000, 728);
    ui::applySettingsLook(body());
    buildControls();

    m_clock = new QTimer(this);
    m_clock->setObjectName(u"Timer_shizhong"_s);
    m_clock->setInterval(kClockIntervalMs);
    connect(m_clock, &QTimer::timeout, this, &KaraokeWindow::tick);
}

KaraokeWindow::~KaraokeWindow() = default;

void KaraokeWindow::buildControls()
{
    m_panel = new KaraokePanel(body());

    m_import = rowButton(body(), u"suiButton_daoru"_s, u"导入卡拉OK歌词"_s, 150);
    m_delete = rowButton(body(), u"suiButton_shanchu"_s, u"删除歌词"_s, 150);
    m_deleteAll = rowButton(body(), u"suiButton_quanshan"_s, u"全删歌词"_s, 150);
    m_match = rowButton(body(), u"suiButton_chakan_pipei"_s, u"查看匹配"_s, 150);
    m_style = rowButton(body(), u"suiButton_shezhi_geci"_s, u"设置歌词"_s, 150);
    m_play = rowButton(body(), u"suiButton_bofang"_s, u"播放"_s, 70);
    m_pause = rowButton(body(), u"suiButton_zanting"_s, u"暂停"_s, 70);
    m_stop = rowButton(body(), u"suiButton_tingzhi"_s, u"停止"_s, 70);
    connect(m_import, &QPushButton::clicked, this, &KaraokeWindow::importScripts);
    connect(m_delete, &QPushButton::clicked, this, &KaraokeWindow::deleteSelected);
    connect(m_deleteAll, &QPushButton::clicked, this, &KaraokeWindow::deleteAll);
    connect(m_match, &QPushButton::clicked, this, &KaraokeWindow::showMatches);
    connect(m_style, &QPushButton::clicked, this, &KaraokeWindow::editStyle);
    connect(m_play, &QPushButton::clicked, this, &KaraokeWindow::play);
    connect(m_pause, &QPushButton::clicked, this, &KaraokeWindow::pause);
    connect(m_stop, &QPushButton::clicked, this, &KaraokeWindow::stop);

    m_songBox = new ui::SkinnedComboBox(body());
    m_songBox->setObjectName(u"suiComboBox_yinyue"_s);
    m_songBox->setFixedWidth(220);
    connect(m_songBox, &QComboBox::activated, this, &KaraokeWindow::chooseSong);
    m_songName = readOnlyBox(body(), u"Edit_yinyue_mingcheng"_s, 0);
    m_scriptName = readOnlyBox(body(), u"Edit_geci_mingcheng"_s, 0);
    m_currentTime = readOnlyBox(body(), u"Edit_dangqian_shijian"_s, 76);
    m_totalTime = readOnlyBox(body(), u"Edit_zong_shijian"_s, 76);
    m_currentTime->setText(kKaraokeTimeZero);
    m_totalTime->setText(kKaraokeTimeZero);

    m_list = tableListView(body(), u"suiListView_ksc"_s, m_model.form46.suiListView_ksc.columnCaptions());
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A click anywhere in the list selects, as the list's own click does: on a row it parses
    // the row's script, elsewhere it says what is missing.
    m_list->viewport()->installEventFilter(this);

    auto *side = new QVBoxLayout;
    side->setSpacing(10);
    for (QPushButton *button : {m_import, m_delete, m_deleteAll, m_match, m_style})
        side->addWidget(button);
    side->addStretch(1);
    side->addWidget(new QLabel(u"卡拉OK歌词："_s, body()));
    side->addWidget(m_scriptName);
    side->addSpacing(6);
    side->addWidget(new QLabel(u"音乐："_s, body()));
    side->addWidget(m_songName);

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(m_panel, 0, Qt::AlignTop);
    top->addLayout(side, 1);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(8);
    controls->addWidget(new QLabel(u"选择音乐："_s, body()));
    controls->addWidget(m_songBox);
    controls->addSpacing(16);
    controls->addWidget(new QLabel(u"当前时间："_s, body()));
    controls->addWidget(m_currentTime);
    controls->addWidget(new QLabel(u"总时间："_s, body()));
    controls->addWidget(m_totalTime);
    controls->addStretch(1);
    controls->addWidget(m_play);
    controls->addWidget(m_pause);
    controls->addWidget(m_stop);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addLayout(controls);
    layout->addWidget(m_list, 1);
}

void KaraokeWindow::setParts(KaraokeWindowParts parts)
{
    m_parts = std::move(parts);
}

void KaraokeWindow::prepareOpening()
{
    m_currentTime->setText(kKaraokeTimeZero);
    m_totalTime->setText(kKaraokeTimeZero);
    setEditingEnabled(true);
    // The songs may have changed since the last opening: the box lists them afresh and no
    // song is chosen until the user chooses one.
    m_songBox->clear();
    const StringTable &music = m_model.form1.ListView_daoru_yinyue;
    for (int r = 0; r < music.rowCount(); ++r)
        m_songBox->addItem(music.cell(r, music_col::Name));
    m_songBox->setCurrentIndex(-1);
    m_songName->clear();
    m_panel->clearLines();
    showScriptList();
}

void KaraokeWindow::showScriptList()
{
    rebuildKaraokeList(m_model.form1.suiListView_ksc, m_model.form46.suiListView_ksc);
    showRows(m_list, m_model.form46.suiListView_ksc);
}

void KaraokeWindow::tell(const QString &message)
{
    if (m_parts.messages)
        m_parts.messages->showMessage(message);
}

void KaraokeWindow::importScripts()
{
    const QStringList files = m_parts.chooseFiles
                                  ? m_parts.chooseFiles(u"导入卡拉OK歌词文件 (KSC) (*.ksc)"_s,
                                                        sampleMediaFile(m_program, u"甜蜜蜜.ksc"_s))
                                  : QStringList();
    for (const QString &file : files)
        appendKaraokeRow(m_model.form1.suiListView_ksc, file);
    showScriptList();
    // Rebuilding the list drops its selection; the parsed script stays on its row.
    if (m_scriptRow && *m_scriptRow < m_list->topLevelItemCount())
        m_list->topLevelItem(*m_scriptRow)->setSelected(true);
}

void KaraokeWindow::selectScript()
{
    const StringTable &karaoke = m_model.form1.suiListView_ksc;
    if (karaoke.rowCount() == 0) {
        tell(u"没有导入卡拉OK歌词！"_s);
        return;
    }
    QTreeWidgetItem *current = m_list->currentItem();
    if (current == nullptr || !current->isSelected()) {
        const QList<int> rows = selectedRows(m_list);
        if (rows.isEmpty()) {
            tell(u"没有选中卡拉OK歌词！"_s);
            return;
        }
        current = m_list->topLevelItem(rows.first());
    }
    const int row = m_list->indexOfTopLevelItem(current);
    if (row < 0 || row >= karaoke.rowCount())
        return;
    stopClock();
    if (m_parts.player && !m_songName->text().isEmpty())
        m_parts.player->stop();
    m_currentTime->setText(kKaraokeTimeZero);
    setEditingEnabled(true);
    // The preview plays a script only over its own song: another song chosen is let go.
    const int song = m_songBox->currentIndex();
    if (parseScript(row) && song >= 0
        && karaokeRowOfSong(m_model.form1.ListView_daoru_yinyue, karaoke, song) != row) {
        m_songBox->setCurrentIndex(-1);
        m_songName->clear();
        m_totalTime->setText(kKaraokeTimeZero);
    }
}

bool KaraokeWindow::parseScript(int row)
{
    m_scriptRow.reset();
    m_scriptName->clear();
    m_panel->setDisplay(nullptr);
    clearPreviewTables(m_model.form46);
    try {
        const StringTable &karaoke = m_model.form1.suiListView_ksc;
        const KaraokeStyle style = karaokeStyleOfRow(karaoke, row);
        copyKaraokeStyleToEdits(style, m_model.form46);
        const QString path = karaoke.cell(row, ksc_col::Path);
        const KscScript script = readKscFile(path);
        auto display = std::make_shared<KaraokeDisplay>(prepareKaraokeDisplay(script, style, karaokeFont(style, KaraokePanel::kSize), m_chinese.get()));
        fillPreviewTables(m_model.form46, script);
        m_panel->setDisplay(std::move(display));
        m_scriptRow = row;
        m_scriptName->setText(QFileInfo(path).completeBaseName());
        return true;
    } catch (const Failure &failure) {
        clearPreviewTables(m_model.form46);
        tell(failure.message());
        return false;
    }
}

void KaraokeWindow::clearPreview()
{
    stopClock();
    if (m_parts.player && !m_songName->text().isEmpty())
        m_parts.player->stop();
    clearPreviewTables(m_model.form46);
    m_panel->setDisplay(nullptr);
    m_currentTime->setText(kKaraokeTimeZero);
    m_totalTime->setText(kKaraokeTimeZero);
    resetSelection();
    setEditingEnabled(true);
}

void KaraokeWindow::resetSelection()
{
    m_songBox->setCurrentIndex(-1);
    m_songName->clear();
    m_scriptName->clear();
    m_scriptRow.reset();
}

void KaraokeWindow::deleteSelected()
{
    const QList<int> rows = selectedRows(m_list);
    if (const std::optional<QString> refusal = karaokeDeleteRefusal(m_model.form1.suiListView_ksc, rows)) {
        tell(*refusal);
        return;
    }
    clearPreview();
    deleteKaraokeRows(m_model.form1.ListView_daoru_yinyue, m_model.form1.suiListView_ksc,
                      m_model.form46.suiListView_ksc, rows);
    showRows(m_list, m_model.form46.suiListView_ksc);
    tell(kKaraokeDeleted);
}

void KaraokeWindow::deleteAll()
{
    if (const std::optional<QString> refusal = karaokeDeleteAllRefusal(m_model.form1.suiListView_ksc)) {
        tell(*refusal);
        return;
    }
    clearPreview();
    deleteAllKaraokeRows(m_model.form1.ListView_daoru_yinyue, m_model.form1.suiListView_ksc,
                         m_model.form46.suiListView_ksc);
    showRows(m_list, m_model.form46.suiListView_ksc);
    tell(kKaraokeAllDeleted);
}

void KaraokeWindow::showMatches()
{
    if (m_parts.matchWindow)
        m_parts.matchWindow->showMatches(
            karaokeMatchRows(m_model.form1.ListView_daoru_yinyue, m_model.form1.suiListView_ksc));
}

void KaraokeWindow::editStyle()
{
    if (m_model.form1.suiListView_ksc.rowCount() == 0) {
        tell(u"没有导入卡拉OK歌词文件！"_s);
        return;
    }
    if (m_scriptName->text().isEmpty() || !m_scriptRow || m_parts.styleWindow == nullptr) {
        tell(u"没有选中卡拉OK歌词文件！"_s);
        return;
    }
    KaraokeStyleDialog &window = *m_parts.styleWindow;
    window.load(karaokeStyleOfEdits(m_model.form46));
    window.centreOnScreen();
    if (window.exec() != QDialog::Accepted)
        return;
    const int row = *m_scriptRow;
    storeKaraokeStyle(window.chosenStyle(), row, m_model.form1.suiListView_ksc, m_model.form46.suiListView_ksc,
                      m_model.form46);
    showRows(m_list, m_model.form46.suiListView_ksc);
    // The script is parsed again, in its new style, when it is selected next.
    clearPreview();
}

void KaraokeWindow::chooseSong(int index)
{
    const StringTable &music = m_model.form1.ListView_daoru_yinyue;
    if (index < 0 || index >= music.rowCount() || m_parts.player == nullptr)
        return;
    MediaPlayer &player = *m_parts.player;
    stopClock();
    m_panel->clearLines();
    m_currentTime->setText(kKaraokeTimeZero);
    m_totalTime->setText(kKaraokeTimeZero);
    m_songName->clear();
    try {
        player.stop();
        player.setFileName(music.cell(index, music_col::Path));
        player.open();
    } catch (const Failure &failure) {
        m_songBox->setCurrentIndex(-1);
        tell(failure.message());
        return;
    }
    m_songBox->setCurrentIndex(index);
    m_songName->setText(music.cell(index, music_col::Name));
    m_totalTime->setText(karaokeTimeText(player.length()));
    showScriptOfSong(index);
}

// The chosen song's own script is parsed and selected; a song without one leaves nothing to
// preview over it.
void KaraokeWindow::showScriptOfSong(int song)
{
    const std::optional<int> row =
        karaokeRowOfSong(m_model.form1.ListView_daoru_yinyue, m_model.form1.suiListView_ksc, song);
    m_list->clearSelection();
    if (!row) {
        m_scriptRow.reset();
        m_scriptName->clear();
        m_panel->setDisplay(nullptr);
        clearPreviewTables(m_model.form46);
        return;
    }
    if (*row < m_list->topLevelItemCount()) {
        m_list->setCurrentItem(m_list->topLevelItem(*row));
        m_list->topLevelItem(*row)->setSelected(true);
    }
    if (m_scriptRow != row)
        parseScript(*row);
}

// 播放 and 暂停 need a chosen song and a parsed script; otherwise they say which is missing.
bool KaraokeWindow::readyToPlay()
{
    if (m_songName->text().isEmpty() || m_parts.player == nullptr) {
        tell(u"没有选择音乐文件！"_s);
        return false;
    }
    if (m_scriptName->text().isEmpty()) {
        tell(u"没有导入卡拉OK歌词文件！"_s);
        return false;
    }
    return true;
}

void KaraokeWindow::play()
{
    if (!readyToPlay())
        return;
    MediaPlayer &player = *m_parts.player;
    setEditingEnabled(false);
    if (player.position() >= player.length())
        player.seek(0);
    player.play();
    tick();
    m_clock->start();
}

void KaraokeWindow::pause()
{
    if (!readyToPlay())
        return;
    m_parts.player->stop();
    stopClock();
    setEditingEnabled(true);
}

void KaraokeWindow::stop()
{
    stopClock();
    if (!m_songName->text().isEmpty() && m_parts.player) {
        MediaPlayer &player = *m_parts.player;
        player.stop();
        // At its end, so the next 播放 starts the song from the beginning.
        player.seek(player.length());
    }
    m_panel->clearLines();
    m_currentTime->setText(kKaraokeTimeZero);
    setEditingEnabled(true);
}

void KaraokeWindow::tick()
{
    MediaPlayer &player = *m_parts.player;
    const qint64 position = player.position();
    m_currentTime->setText(karaokeTimeText(position));
    m_panel->showMoment(position);
    if (player.mode() != MediaMode::Playing)
        stop();
}

void KaraokeWindow::stopClock()
{
    m_clock->stop();
}

void KaraokeWindow::setEditingEnabled(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{m_list, m_songBox, m_import, m_delete, m_deleteAll,
                                                              m_style})
        control->setEnabled(enabled);
}

void KaraokeWindow::done(int result)
{
    // Closing the window ends the preview; the player is free for the other windows.
    if (m_clock->isActive()) {
        stopClock();
        m_parts.player->stop();
        setEditingEnabled(true);
    }
    SkinnedDialog::done(result);
}

bool KaraokeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_list->isEnabled()) {
        // After the list has handled the press, so the selection is the clicked row's.
        QTimer::singleShot(0, this, &KaraokeWindow::selectScript);
    }
    return SkinnedDialog::eventFilter(watched, event);
}

} // namespace velumo
