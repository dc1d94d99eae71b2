/*
 * Plays one photo's template on a black stage in a modal window, next to read-only facts about the
 * photo. preview() prepares a file tree for the photo, builds a PhotoPreview, queues play for the
 * window's event loop and blocks in exec(). The frame timer then calls tick, which advances the
 * preview and shows new pictures. Each step runs through runBusy, which sets m_busy while the step
 * may pump events; play or leave requests arriving then are parked in m_pending and carried out
 * when the step ends. A missing template marker closes the window and emits foreignTemplate, while
 * other failures show a message and leave it open.
 */
#include "app/windows/photo_preview_window.h"

#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "preview/photo_preview_info.h"
#include "templates/template_catalogue.h"
#include "ui/message_box.h"
#include "ui/settings_controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// The frames follow a clock; the timer only looks at it often enough never to show one late.
constexpr int kTickMs = 10;

} // namespace

PhotoPreviewWindow::PhotoPreviewWindow(const ProgramFolder &program, TemplatePlayerFactory playerFactory,
                                       ui::MessageBox *messages, const ui::SkinPictures &skin, QWidget *parent)
    : SkinnedDialog(u"Form34"_s, u"相片使用效果预览"_s, skin, parent)
    , m_program(program)
    , m_playerFactory(std::move(playerFactory))
    , m_messages(messages)
{
    ui::applySettingsLook(body());

    m_stage = new QWidget(body());
    m_stage->setObjectName(u"ScrollBox_mobanyuelan"_s);
    m_stage->setFixedSize(kStageSize);
    m_stage->setAutoFillBackground(true);
    QPalette black = m_stage->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_stage->setPalette(black);
    m_picture = new QLabel(m_stage);
    m_picture->setObjectName(u"Image_moban_yuanlan"_s);
    m_picture->setGeometry(QRect(QPoint(0, 0), kStageSize));
    m_picture->hide();

    auto *info = new QGridLayout;
    info->setHorizontalSpacing(8);
    info->setVerticalSpacing(6);
    info->setColumnStretch(1, 1);
    info->setColumnStretch(3, 1);
    const QString captions[] = {u"相片名称："_s, u"相片类型："_s, u"相片尺寸："_s, u"横照竖照："_s, u"相片序号："_s};
    // The name has a row of its own; the other four go two by two beneath it.
    const QPoint places[] = {{0, 0}, {1, 0}, {1, 2}, {2, 0}, {2, 2}};
    for (size_t i = 0; i < m_info.size(); ++i) {
        auto *field = new QLineEdit(body());
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        m_info[i] = field;
        const QPoint place = places[i];
        info->addWidget(new QLabel(captions[i], body()), place.x(), place.y());
        // Only the name field, index 0, spans three columns, reaching across both pairs below it.
        info->addWidget(field, place.x(), place.y() + 1, 1, i == 0 ? 3 : 1);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    const QString names[] = {u"suiButton_bofang"_s, u"suiButton_tingzhi"_s, u"suiButton_fanhui"_s};
    const QString texts[] = {u"播放"_s, u"停止"_s, u"返回"_s};
    for (size_t i = 0; i < 3; ++i) {
        auto *button = new QPushButton(texts[i], body());
        button->setObjectName(names[i]);
        button->setStyleSheet(ui::skinnedButtonStyle());
        button->setFixedSize(86, 30);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
        m_buttons[i] = button;
    }
    connect(m_buttons[0], &QPushButton::clicked, this, &PhotoPreviewWindow::play);
    connect(m_buttons[1], &QPushButton::clicked, this, &PhotoPreviewWindow::stopPlaying);
    connect(m_buttons[2], &QPushButton::clicked, this, &PhotoPreviewWindow::goBack);

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(info, 1);
    bottom->addSpacing(24);
    bottom->addLayout(buttons);
    bottom->setAlignment(buttons, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(m_stage, 0, Qt::AlignHCenter);
    layout->addLayout(bottom);
    setClientSize(kStageSize.width() + 24, 650);

    m_frameTimer.setObjectName(u"Timer_ShockwaveFlash_moban"_s);
    // A precise timer so the 10 ms checks keep up with the preview's clock.
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(kTickMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &PhotoPreviewWindow::tick);
}

PhotoPreviewWindow::~PhotoPreviewWindow() = default;

void PhotoPreviewWindow::preview(const Form1State &form1, int row)
{
    // The row goes into m_state, the state handed to the PhotoPreview built below.
    m_state.Edit_xuangzhong.setText(QString::number(row));
    // The previous photo's picture is cleared so it never shows while the new one gets ready.
    m_picture->hide();
    m_picture->clear();
    showInfo(form1, row);
    try {
        m_files = preparePhotoPreviewTree(m_program, form1, row);
    } catch (const Failure &failure) {
        // The tree is removed on failure too, as leave() does on a normal exit, and the window is
        // then never shown.
        removePhotoPreviewTree(m_program);
        if (m_messages != nullptr)
            m_messages->showMessage(failure.message());
        return;
    }
    m_preview = std::make_unique<PhotoPreview>(PhotoPreviewSetup{m_playerFactory, m_program.path(), kStageSize, {}, {}},
                                               m_state);
    // Cleared so that a request left from an earlier preview cannot act on this one.
    m_pending = Pending::None;
    // Queued rather than called, so play starts once exec() runs the window's event loop.
    QTimer::singleShot(0, this, &PhotoPreviewWindow::play);
    centreOnScreen();
    exec();
    // exec() returns after leave() or a marker failure; the timer is stopped and the preview
    // dropped so nothing ticks into a closed window.
    m_frameTimer.stop();
    m_preview.reset();
}

void PhotoPreviewWindow::showInfo(const Form1State &form1, int row)
{
    const PhotoPreviewInfo info = photoPreviewInfo(form1.ListView_daoruxiangpian, row);
    const QString values[] = {info.name, info.type, info.size, info.orientation, info.number};
    for (size_t i = 0; i < m_info.size(); ++i)
        m_info[i]->setText(values[i]);
}

template <typename Step> void PhotoPreviewWindow::runBusy(Step step)
{
    m_busy = true;
    try {
        step();
    } catch (const TemplateMarkerMissing &) {
        m_busy = false;
        m_frameTimer.stop();
        done(QDialog::Rejected);
        emit foreignTemplate();
        return;
    } catch (const Failure &failure) {
        m_busy = false;
        m_frameTimer.stop();
        if (m_messages != nullptr)
            m_messages->showMessage(failure.message());
        return;
    }
    m_busy = false;
    runPending();
}

void PhotoPreviewWindow::runPending()
{
    // Taken and cleared at once, so a request made while this one is being carried out is kept for
    // later and this one is not repeated.
    const Pending pending = std::exchange(m_pending, Pending::None);
    if (pending == Pending::Play)
        startPlaying();
    else if (pending == Pending::Leave)
        leave();
}

void PhotoPreviewWindow::play()
{
    // m_busy is set only inside runBusy, so the parked play is picked up by runPending when the
    // current step returns.
    if (m_busy) {
        // A template is getting ready: end that wait, then start afresh.
        m_preview->stop();
        m_pending = Pending::Play;
        return;
    }
    startPlaying();
}

void PhotoPreviewWindow::startPlaying()
{
    if (!m_preview)
        return;
    m_frameTimer.stop();
    m_picture->clear();
    m_picture->show();
    runBusy([this] {
        // A false result counts as an error only while Edit_Exit still reads Play; the error
        // raised carries the last logged failure, or a general message when none was logged, and
        // runBusy shows it.
        if (!m_preview->play(m_files)) {
            if (m_state.Edit_Exit.text() != u"Play"_s)
                return; // stopped while the template got ready
            const QStringList failures = m_preview->log().failures;
            throw Failure(failures.isEmpty() ? u"模板无法播放。"_s : failures.last());
        }
        showPicture();
        m_frameTimer.start();
    });
}

void PhotoPreviewWindow::tick()
{
    // Ticks that arrive while a step is pumping events are skipped rather than nested.
    if (m_busy || !m_preview)
        return;
    runBusy([this] {
        if (m_preview->advance())
            showPicture();
        const PhotoPreviewPhase phase = m_preview->phase();
        // The timer stops at the end or after a stop; only startPlaying starts it again.
        if (phase == PhotoPreviewPhase::Finished || phase == PhotoPreviewPhase::Stopped)
            m_frameTimer.stop();
    });
}

void PhotoPreviewWindow::showPicture()
{
    // No picture is taken from a stopped preview, so the stage keeps what it had.
    if (m_preview && m_preview->phase() != PhotoPreviewPhase::Stopped)
        m_picture->setPixmap(QPixmap::fromImage(m_preview->picture()));
}

QImage PhotoPreviewWindow::shownPicture() const
{
    // A hidden stage counts as showing nothing and yields a null image.
    return m_picture->isVisible() ? m_picture->pixmap().toImage() : QImage();
}

void PhotoPreviewWindow::stopPlaying()
{
    m_frameTimer.stop();
    if (m_preview)
        m_preview->stop();
    // Only a parked play is cancelled; a parked leave stays.
    if (m_pending == Pending::Play)
        m_pending = Pending::None;
    m_picture->hide();
}

void PhotoPreviewWindow::goBack()
{
    stopPlaying();
    // While a step is busy the window cannot close yet: stopPlaying has ended the wait, and
    // runPending leaves when the step returns.
    if (m_busy) {
        m_pending = Pending::Leave;
        return;
    }
    leave();
}

void PhotoPreviewWindow::leave()
{
    // The preview files are removed before the window accepts, so exec() in preview() returns with
    // the tree gone.
    removePhotoPreviewTree(m_program);
    accept();
}

void PhotoPreviewWindow::closeLabelClicked()
{
    goBack();
}

void PhotoPreviewWindow::reject()
{
    // Escape and the close mark leave as "返回" does, once any wait has ended.
    goBack();
}

} // namespace velumo
