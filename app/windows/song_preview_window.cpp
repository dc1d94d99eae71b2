/*
 * Dialog around a SongPreview that plays a chosen song and lyric, with times and the current lyric
 * line shown. setParts builds the SongPreview from the media player; until then every action and
 * tick does nothing. Each box choice and the play button runs through runChecked. runChecked
 * closes the window on a Failure, and after each step showState copies names and times into the
 * widgets. A 10 ms timer started by play calls tick and stops once the preview stops playing.
 * Every way out, whether 返回, the close label, Escape or a failure, goes through done, which stops
 * playback.
 */
#include "app/windows/song_preview_window.h"

#include "app/windows/lyric_line_panel.h"
#include "core/base/failure.h"
#include "ui/message_box.h"
#include "ui/settings_controls.h"
#include "ui/skinned_combo_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// The time label changes once a second and a line at its tag: looking ten times as often
// never shows either late.
constexpr int kTickMs = 10;

QPushButton *commandButton(QWidget *parent, const QString &name, const QString &text)
{
    QPushButton *button = ui::skinnedButton(parent, name, text);
    // All three buttons in the time row share this size.
    button->setFixedSize(96, 30);
    return button;
}

QLabel *timeLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(u"00:00"_s, parent);
    label->setObjectName(name);
    QFont font(u"Arial"_s);
    font.setPixelSize(16);
    label->setFont(font);
    return label;
}

QLineEdit *nameBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // Read-only and unfocusable: the names are changed only by choosing in the combo boxes.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

SongPreviewWindow::SongPreviewWindow(SongPreviewKind kind, Form1State &form1, const ui::SkinPictures &skin,
                                     QWidget *parent)
    : SkinnedDialog(kind == SongPreviewKind::Music ? u"Form28"_s : u"Form29"_s,
                    kind == SongPreviewKind::Music ? u"音乐预览"_s : u"歌词预览"_s, skin, parent)
    , m_form1(form1)
    , m_kind(kind)
{
    ui::applySettingsLook(body());
    buildControls(kind);
    // The extra 28 is the layout's 14 px left and right margins around the panel.
    setClientSize(SongPreview::kPanelSize.width() + 28, 620);

    m_positionTimer.setObjectName(u"Timer_xianshi_yinyue_dangqian_shijian"_s);
    m_positionTimer.setInterval(kTickMs);
    // The timer is started only by play; every other command stops it.
    connect(&m_positionTimer, &QTimer::timeout, this, &SongPreviewWindow::tick);
}

SongPreviewWindow::~SongPreviewWindow()
{
    // The panel draws the preview's line: it must not outlive it.
    m_panel->setLine(nullptr);
}

void SongPreviewWindow::buildControls(SongPreviewKind kind)
{
    // Created first because setParts and the destructor dereference m_panel.
    m_panel = new LyricLinePanel(SongPreview::kPanelSize, body());

    m_songBox = new ui::SkinnedComboBox(body());
    m_songBox->setObjectName(u"suiComboBox_yinyue"_s);
    m_songBox->setFixedWidth(240);
    m_lyricBox = new ui::SkinnedComboBox(body());
    m_lyricBox->setObjectName(u"suiComboBox_geci"_s);
    m_lyricBox->setFixedWidth(240);
    // activated is sent only for a user's choice, so the setCurrentIndex(-1) calls in showPreview
    // and showState do not run chooseSong or chooseLyric.
    connect(m_songBox, &QComboBox::activated, this, &SongPreviewWindow::chooseSong);
    connect(m_lyricBox, &QComboBox::activated, this, &SongPreviewWindow::chooseLyric);
    m_songName = nameBox(body(), u"suiEdit_xuanzhongyinyue"_s);
    m_lyricName = nameBox(body(), u"suiEdit_xuanzhonggeci"_s);
    m_currentTime = timeLabel(body(), u"Label_dangqianshijian"_s);
    m_totalTime = timeLabel(body(), u"Label_xianshi_zongshijian"_s);

    m_play = commandButton(body(), u"suiButton_bofang"_s, kind == SongPreviewKind::Music ? u"播放音乐"_s : u"预览歌词"_s);
    m_stop = commandButton(body(), u"suiButton_tingzhi"_s, u"停止播放"_s);
    m_back = commandButton(body(), u"suiButton_fanhui"_s, u"返        回"_s);
    connect(m_play, &QPushButton::clicked, this, &SongPreviewWindow::play);
    connect(m_stop, &QPushButton::clicked, this, &SongPreviewWindow::stopPlaying);
    connect(m_back, &QPushButton::clicked, this, &SongPreviewWindow::goBack);

    const auto choiceRow = [this](const QString &caption, QComboBox *box, QLineEdit *name) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new QLabel(caption, body()));
        row->addWidget(box);
        // Stretch 1 lets the name box take whatever width the fixed 240 px box leaves.
        row->addWidget(name, 1);
        return row;
    };

    auto *times = new QHBoxLayout;
    times->setSpacing(6);
    times->addWidget(new QLabel(u"播放时间："_s, body()));
    times->addWidget(m_currentTime);
    QLabel *slash = timeLabel(body(), u"Label_xiegang"_s);
    slash->setText(u"/"_s);
    times->addWidget(slash);
    times->addWidget(m_totalTime);
    times->addStretch(1);
    times->addWidget(m_play);
    times->addWidget(m_stop);
    times->addWidget(m_back);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(m_panel, 0, Qt::AlignHCenter);
    layout->addLayout(choiceRow(u"选择音乐："_s, m_songBox, m_songName));
    layout->addLayout(choiceRow(u"选择歌词："_s, m_lyricBox, m_lyricName));
    layout->addLayout(times);
}

void SongPreviewWindow::setParts(MediaPlayer *player, ui::MessageBox *messages)
{
    m_messages = messages;
    // The panel lets go of the old preview's line before m_preview is replaced, which destroys
    // that line.
    m_panel->setLine(nullptr);
    // A null player leaves m_preview empty, so every later action returns at once.
    m_preview = player != nullptr ? std::make_unique<SongPreview>(m_kind, m_form1, *player) : nullptr;
    if (m_preview)
        m_panel->setLine(&m_preview->line());
}

void SongPreviewWindow::showPreview()
{
    if (!m_preview)
        return;
    m_preview->reset();
    // The songs and lyrics may have changed since the last opening.
    m_songBox->clear();
    m_songBox->addItems(m_preview->songNames());
    // Index -1 means no choice is shown.
    m_songBox->setCurrentIndex(-1);
    m_lyricBox->clear();
    m_lyricBox->addItems(m_preview->lyricNames());
    m_lyricBox->setCurrentIndex(-1);
    showState();
    centreOnScreen();
    // Blocks until done ends the modal loop.
    exec();
}

// Shared error path. On a Failure the timer and the preview stop, the widgets are refreshed, the
// message is told if a box is set, and the window closes as Rejected; done stops playback once
// more.
template <typename Step> void SongPreviewWindow::runChecked(Step step)
{
    if (!m_preview)
        return;
    try {
        step();
    } catch (const Failure &failure) {
        m_positionTimer.stop();
        m_preview->stop();
        showState();
        if (m_messages != nullptr)
            m_messages->showMessage(failure.message());
        done(QDialog::Rejected);
        return;
    }
    showState();
}

void SongPreviewWindow::chooseSong(int index)
{
    runChecked([this, index] {
        // After a new song is chosen the timer stays stopped; only play starts it again.
        m_positionTimer.stop();
        m_preview->chooseSong(index);
    });
}

void SongPreviewWindow::chooseLyric(int index)
{
    runChecked([this, index] { m_preview->chooseLyric(index); });
}

void SongPreviewWindow::play()
{
    runChecked([this] {
        m_positionTimer.stop();
        // A non-empty result names what is missing, so no play starts and the timer stays stopped.
        if (const std::optional<QString> missing = m_preview->play()) {
            showState();
            if (m_messages != nullptr)
                m_messages->showMessage(*missing);
            return;
        }
        m_positionTimer.start();
    });
}

void SongPreviewWindow::tick()
{
    if (!m_preview)
        return;
    // Compared after the tick so the panel is repainted only when the line text changed, not on
    // every 10 ms tick.
    const QString lineBefore = m_preview->line().text();
    m_preview->tick();
    // Playback has ended: the timer stops, but the final times are still shown below.
    if (!m_preview->isPlaying())
        m_positionTimer.stop();
    showState(m_preview->line().text() != lineBefore);
}

void SongPreviewWindow::stopPlaying()
{
    m_positionTimer.stop();
    if (m_preview)
        m_preview->stop();
    showState();
}

void SongPreviewWindow::goBack()
{
    // accept goes on to done, which calls stopPlaying again; stopping twice only refreshes the
    // widgets.
    stopPlaying();
    accept();
}

void SongPreviewWindow::closeLabelClicked()
{
    goBack();
}

void SongPreviewWindow::reject()
{
    // Escape leaves as 返回 does.
    goBack();
}

void SongPreviewWindow::done(int result)
{
    // However the window closes, the song stops and the player is free for the other windows.
    stopPlaying();
    SkinnedDialog::done(result);
}

void SongPreviewWindow::showState(bool panelChanged)
{
    if (!m_preview)
        return;
    m_songName->setText(m_preview->songName());
    m_lyricName->setText(m_preview->lyricName());
    // An empty name, for example after a reset, also clears the box's choice so box and name
    // agree.
    if (m_preview->songName().isEmpty())
        m_songBox->setCurrentIndex(-1);
    if (m_preview->lyricName().isEmpty())
        m_lyricBox->setCurrentIndex(-1);
    m_currentTime->setText(m_preview->currentTime());
    m_totalTime->setText(m_preview->totalTime());
    if (panelChanged)
        m_panel->update();
}

QWidget *SongPreviewWindow::lyricPanel() const
{
    return m_panel;
}

QString SongPreviewWindow::currentTimeText() const
{
    return m_currentTime->text();
}

QString SongPreviewWindow::totalTimeText() const
{
    return m_totalTime->text();
}

} // namespace velumo
