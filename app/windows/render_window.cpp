/*
 * Runs one album render inside a modal window. prepare() resets the face and arms a one-second
 * single-shot timer, and that timer's timeout calls renderStart(). renderStart() builds an
 * AlbumSession whose hooks feed the two progress bars, the pace line and the capped log, then runs
 * it. The hooks pump events, so the stop button and the finish timer still work during the run.
 * finish() re-arms itself every 50 ms while the session is converting or making a disc image. Only
 * then does it remove scratch files, optionally open the output folder and accept the dialog.
 * After exec(), tellOutcome() reports m_outcome and m_failure.
 */
#include "app/windows/render_window.h"

#include "app/windows/confirm_dialog.h"
#include "core/base/failure.h"
#include "core/project/project_model.h"
#include "render/album_session.h"
#include "render/conversion/render_scratch_files.h"
#include "render/encoder/ffmpeg_mcl.h"
#include "render/encoder/time_text.h"
#include "render/output/output_kind.h"
#include "templates/template_catalogue.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// Interval passed to RenderPace::dueForRedraw in frameMade, so the pace line is not rewritten on
// every single frame.
constexpr qint64 kPaceRedrawMs = 250;

// Set on body() so that every label, the check box and the read-only name field under it share the
// face's colours and font.
QString faceStyle()
{
    return u"QLabel, QCheckBox { color: #f3e3bd; font-family: '宋体'; font-size: 12px; }"
           "QLineEdit { color: #f3e3bd; background: #120f0b; border: 1px solid #8a6d3b; padding: 2px 4px;"
           " font-family: '宋体'; font-size: 12px; }"_s;
}

// Steps the bar by one but clamps at its maximum. For example, a bar at 10 of 0..10 stays at 10
// however many more frames arrive.
void advance(QProgressBar *bar)
{
    bar->setValue(std::min(bar->value() + 1, bar->maximum()));
}

} // namespace

// The folder opener and the MCL library get working defaults here. Tests can swap them through
// setFolderOpener and setMclLibrary before a render.
RenderWindow::RenderWindow(const ui::SkinPictures &skin, const ProgramFolder &program, ProjectModel &model,
                           TemplatePlayerFactory playerFactory, QWidget *parent)
    : SkinnedDialog(u"frmMain"_s, u"制作相册"_s, skin, parent)
    , m_program(program)
    , m_model(model)
    , m_playerFactory(std::move(playerFactory))
    , m_library(std::make_unique<FfmpegMcl>())
    , m_openFolder([](const QString &folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); })
{
    setClientSize(663, 192);
    buildFace();
    // The start timer's timeout can only fire once an event loop runs, that is inside exec() after
    // prepare(), so the window is up before the session starts.
    m_start = new QTimer(this);
    m_start->setObjectName(u"Timer1"_s);
    m_start->setSingleShot(true);
    m_start->setInterval(1000);
    connect(m_start, &QTimer::timeout, this, &RenderWindow::renderStart);
    // Started by the stop button, by conversionEnded and by a failure. finish() later calls
    // start(50), which also sets the interval, so any later plain start() waits 50 ms.
    m_finish = new QTimer(this);
    m_finish->setObjectName(u"Timer2"_s);
    m_finish->setSingleShot(true);
    m_finish->setInterval(1000);
    connect(m_finish, &QTimer::timeout, this, &RenderWindow::finish);
}

RenderWindow::~RenderWindow() = default;

// Takes ownership. The session built in renderStart uses whichever library is held at that moment.
void RenderWindow::setMclLibrary(std::unique_ptr<MclLibrary> library)
{
    m_library = std::move(library);
}

void RenderWindow::buildFace()
{
    body()->setStyleSheet(faceStyle());
    m_phase = new QProgressBar(body());
    m_phase->setObjectName(u"ProgressBar2"_s);
    m_phase->setFixedWidth(105);
    m_overall = new QProgressBar(body());
    m_overall->setObjectName(u"ProgressBar1"_s);
    m_overall->setFixedWidth(489);
    for (QProgressBar *bar : {m_phase, m_overall}) {
        bar->setStyleSheet(ui::skinnedProgressStyle());
        bar->setFixedHeight(22);
        bar->setRange(0, 100);
        bar->setValue(0);
    }
    m_paceLine = new QLabel(body());
    m_paceLine->setObjectName(u"Label_jindu"_s);
    m_openFolderWhenDone = new QCheckBox(u"完成后打开保存文件夹"_s, body());
    m_openFolderWhenDone->setObjectName(u"CheckBox_daikai_wenjianjia"_s);
    auto *nameLabel = new QLabel(u"文件名:"_s, body());
    m_shownName = new QLineEdit(body());
    m_shownName->setObjectName(u"suiEdit_baocunwenjianming"_s);
    m_shownName->setReadOnly(true);
    m_openLocation = new QPushButton(u"打开位置"_s, body());
    m_openLocation->setObjectName(u"suiButton2"_s);
    m_stop = new QPushButton(u"停止制作"_s, body());
    m_stop->setObjectName(u"suiButton1"_s);
    // Stays disabled until the conversionStarting hook enables it, so stopping is only offered
    // once frames are being made.
    m_stop->setEnabled(false);
    for (QPushButton *button : {m_openLocation, m_stop}) {
        button->setStyleSheet(ui::skinnedButtonStyle());
        button->setFixedSize(80, 26);
    }
    // outputFolder() is empty until prepare() has stored a request.
    connect(m_openLocation, &QPushButton::clicked, this, [this] { m_openFolder(outputFolder()); });
    connect(m_stop, &QPushButton::clicked, this, [this] {
        m_stop->setEnabled(false);
        m_stopPressed = true;
        // The disc image's tool ends at once, not a second later with the finish.
        if (m_session && m_session->isMakingDiscImage())
            m_session->stop();
        // Stopping goes through finish(). finish() tells a converting session to stop and keeps
        // polling until run() has returned, instead of tearing anything down here.
        m_finish->start();
    });

    auto *bars = new QHBoxLayout;
    bars->addWidget(m_phase);
    bars->addSpacing(12);
    bars->addWidget(m_overall);
    auto *controls = new QHBoxLayout;
    controls->addWidget(m_openFolderWhenDone);
    controls->addSpacing(10);
    controls->addWidget(nameLabel);
    controls->addWidget(m_shownName, 1);
    controls->addWidget(m_openLocation);
    controls->addWidget(m_stop);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addLayout(bars);
    layout->addSpacing(8);
    layout->addWidget(m_paceLine);
    layout->addStretch(1);
    layout->addLayout(controls);
}

// Resets everything left from a previous run so the same window can be reused. The outcome starts
// as Failed, so a run that never reaches its outcome is reported as a failure.
void RenderWindow::prepare(const AlbumRequest &request)
{
    m_request = request;
    m_log.clear();
    m_failure.clear();
    // Failed stays the outcome if run() throws a Failure.
    m_outcome = RenderOutcome::Failed;
    m_paceLine->setText(u"正在准备……"_s);
    m_finished = false;
    m_stopPressed = false;
    m_openFolderWhenDone->setChecked(false);
    m_shownName->setText(request.shownName);
    m_overall->setRange(0, 100);
    m_overall->setValue(0);
    m_phase->setRange(0, 100);
    m_phase->setValue(0);
    m_stop->setEnabled(false);
    m_start->start();
}

void RenderWindow::appendLog(const QString &line)
{
    // At 32000 lines the oldest line is dropped before the new one is added.
    if (m_log.size() >= kMaxLogLines)
        m_log.removeFirst();
    m_log << line;
    // Pumping events after each line keeps the window responsive and lets the stop button and the
    // finish timer act during a long session.
    QCoreApplication::processEvents();
}

void RenderWindow::renderStart()
{
    // Without a prepared request nothing is rendered.
    if (!m_request)
        return;
    AlbumSessionHooks hooks;
    hooks.conversion.log = [this](const QString &line) { appendLog(line); };
    hooks.conversion.processEvents = [] { QCoreApplication::processEvents(); };
    hooks.conversion.listLoadingStarted = [this](int lines) {
        // max(lines, 1) avoids a 0..0 range, which QProgressBar would draw as a busy indicator.
        m_phase->setRange(0, std::max(lines, 1));
        m_phase->setValue(0);
    };
    hooks.conversion.listLineLoaded = [this] { advance(m_phase); };
    hooks.conversion.busyCursor = [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    hooks.conversion.conversionStarting = [this] {
        m_phase->setRange(0, 100);
        m_phase->setValue(0);
        // Stop becomes available only now, once conversion is under way.
        m_stop->setEnabled(true);
    };
    hooks.conversion.conversionEnded = [this] {
        // m_finished stops a second finish from being queued after one has already completed.
        if (!m_finished)
            m_finish->start();
    };
    hooks.planMade = [this](int maximum) {
        // The video source lines count for the first half of the whole render.
        m_overall->setRange(0, std::max(maximum, 1));
        // Integer halving sets the bar's starting point. For example, maximum 2000 sets the range
        // to 0..2000 with the bar at 1000, and each frame then adds one. Maximum 1 starts at 0 of
        // 0..1.
        m_overall->setValue(maximum / 2);
        m_pace.start(maximum / 2);
        m_paceLine->setText(m_pace.text());
    };
    hooks.frameMade = [this] {
        m_pace.frameDone();
        if (m_pace.dueForRedraw(kPaceRedrawMs))
            m_paceLine->setText(m_pace.text());
        advance(m_overall);
        QCoreApplication::processEvents();
        // The phase bar cycles rather than filling once. At 100 it is reset to 0 and then
        // advanced, so it shows 1..100 again for each hundred frames.
        if (m_phase->value() >= 100)
            m_phase->setValue(0);
        advance(m_phase);
    };
    hooks.discImageProgress = [this](int percent) {
        m_phase->setRange(0, 100);
        m_phase->setValue(percent);
        m_paceLine->setText(u"相册已制作完成，正在生成 DVD 光盘映像：%1%"_s.arg(percent));
    };
    // Held in m_session so that finish() and the stop button can reach the running session while
    // run() is still on the stack.
    m_session = std::make_unique<AlbumSession>(m_program, m_model, m_playerFactory, *m_library, hooks);
    try {
        m_session->run(*m_request);
        // albumMade() alone decides between Made and Stopped. While a disc image is still being
        // made, its own progress text stays on the pace line.
        m_outcome = m_session->albumMade() ? RenderOutcome::Made : RenderOutcome::Stopped;
        if (m_outcome == RenderOutcome::Made && !m_session->isMakingDiscImage())
            m_paceLine->setText(m_pace.text());
        // The album is made; only its disc image may be missing.
        if (!m_session->discImageProblem().isEmpty())
            m_failure = m_session->discImageProblem();
    } catch (const TemplateMarkerMissing &) {
        m_session.reset();
        // Returns before the stop button is disabled and without starting the finish. The program
        // is expected to end on this signal.
        emit foreignTemplate();
        return;
    } catch (const Failure &failure) {
        m_failure = failure.message();
        appendLog(failure.message());
        if (!failure.detail().isEmpty())
            appendLog(failure.detail());
        // The finish is queued here so the window still closes after a failure.
        if (!m_finished)
            m_finish->start();
    }
    // Once the session is gone, finish() no longer sees it converting or making a disc image, so a
    // pending poll completes.
    m_session.reset();
    m_stop->setEnabled(false);
}

void RenderWindow::finish()
{
    if (m_finished)
        return;
    // Set first so a repeated timeout does nothing. It is cleared again in each waiting branch
    // below, so the next poll can run.
    m_finished = true;
    if (m_session && m_session->isMakingDiscImage()) {
        // The album is complete and its disc image on the way: wait for it, unless stopped.
        if (m_stopPressed)
            m_session->stop();
        m_finished = false;
        m_finish->start(50);
        return;
    }
    if (m_session && m_session->isConverting()) {
        // The conversion ends at its next frame; the finish completes once it has returned.
        m_session->stop();
        m_finished = false;
        m_finish->start(50);
        return;
    }
    // Reached only when no session is busy. The dialog is accepted only here, because
    // closeLabelClicked and reject do nothing.
    removeRenderScratchFiles(m_program);
    if (m_openFolderWhenDone->isChecked())
        m_openFolder(outputFolder());
    accept();
}

void RenderWindow::tellOutcome(ui::MessageBox &messages, ConfirmDialog &question)
{
    switch (m_outcome) {
    case RenderOutcome::Failed:
        // A failure with no message shows nothing at all.
        if (!m_failure.isEmpty())
            messages.showMessage(m_failure);
        return;
    case RenderOutcome::Stopped:
        messages.showMessage(u"已停止制作，没有生成相册。"_s);
        return;
    case RenderOutcome::Made:
        break;
    }
    const QString made = u"相册已制作完成：\n%1\n用时 %2。"_s.arg(
        QDir::toNativeSeparators(m_request->kind == OutputKind::PictureSequence ? outputFolder() : m_request->videoOut),
        conversionTimeText(std::max<qint64>(1, (m_pace.elapsedMs() + 500) / 1000)));
    // With a disc image problem only a message is shown. If the folder was already opened by
    // finish(), a plain message is shown. Otherwise the user is asked whether to open the
    // location.
    if (!m_failure.isEmpty())
        messages.showMessage(made + u"\n"_s + m_failure);
    else if (m_openFolderWhenDone->isChecked())
        messages.showMessage(made);
    else if (question.ask(made, u"打开位置"_s, u"关闭"_s))
        m_openFolder(outputFolder());
}

QString RenderWindow::outputFolder() const
{
    // For a picture sequence this folder is also the path shown in the completion message.
    return m_request ? QFileInfo(m_request->videoOut).absolutePath() : QString();
}

} // namespace velumo
