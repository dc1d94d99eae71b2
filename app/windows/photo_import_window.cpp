/*
 * Shows a modal progress window while a batch of photos is imported or one photo is replaced.
 * prepare or prepareReplacement arms a 1 ms single-shot timer before exec(), so the work starts
 * inside the window's own event loop, after the window is shown. The work pumps events to keep the
 * bar moving, and m_running stops Escape and the close mark from closing the window meanwhile.
 * Afterwards the window accepts itself, and callers read report() and failure().
 */
#include "app/windows/photo_import_window.h"

#include "core/base/failure.h"
#include "core/project/project_model.h"
#include "media/photo_replacement.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// Steps the stages do not use are filled at this pace, then the finished bar stays a moment.
constexpr int kFillStepMs = 100;
// Once the bar is full it stays on screen this long before the window closes.
constexpr int kFinishedPauseMs = 1000;
// A replacement decodes and fits one photo, renumbers the files and makes one thumbnail.
constexpr int kReplacementSteps = 4;

const QString kAdding = u"正在添加相片，请稍候……"_s;
const QString kReplacing = u"正在补充相片，请稍候……"_s;

// A local event loop keeps the window painting and responsive during the wait, which a blocking
// sleep would not.
void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

PhotoImportWindow::PhotoImportWindow(const ui::SkinPictures &skin, const ProgramFolder &program,
                                     ProjectModel &model, RandomSource &random, QWidget *parent)
    : SkinnedDialog(u"MainForm"_s, u"添加相片"_s, skin, parent)
    , m_program(program)
    , m_model(model)
    , m_random(random)
{
    setClientSize(520, 170);
    m_message = ui::skinnedMessageLabel(body(), 14);
    m_message->setText(kAdding);
    m_progress = new QProgressBar(body());
    m_progress->setObjectName(u"ProgressBar_xiangpian"_s);
    m_progress->setStyleSheet(ui::skinnedProgressStyle());
    m_progress->setFixedHeight(22);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(30, 16, 30, 26);
    layout->addWidget(m_message, 1);
    layout->addWidget(m_progress);

    m_start = new QTimer(this);
    m_start->setObjectName(u"Timer1"_s);
    m_start->setSingleShot(true);
    m_start->setInterval(1);
    connect(m_start, &QTimer::timeout, this, &PhotoImportWindow::runBatch);

    m_startReplacement = new QTimer(this);
    m_startReplacement->setObjectName(u"Timer2"_s);
    m_startReplacement->setSingleShot(true);
    m_startReplacement->setInterval(1);
    connect(m_startReplacement, &QTimer::timeout, this, &PhotoImportWindow::runReplacement);
}

void PhotoImportWindow::reset(const QString &message)
{
    m_message->setText(message);
    m_report.reset();
    m_failure.clear();
    // A 0..0 range shows a busy bar until the import reports how many steps it has.
    m_progress->setRange(0, 0);
    m_progress->setValue(0);
}

void PhotoImportWindow::prepare(const QStringList &files)
{
    m_files = files;
    reset(kAdding);
    m_start->start();
}

void PhotoImportWindow::prepareReplacement()
{
    m_files.clear();
    reset(kReplacing);
    m_startReplacement->start();
}

void PhotoImportWindow::closeLabelClicked()
{
    if (!m_running)
        SkinnedDialog::closeLabelClicked();
}

void PhotoImportWindow::reject()
{
    if (!m_running)
        SkinnedDialog::reject();
}

void PhotoImportWindow::runBatch()
{
    m_running = true;
    const ImportFeedback feedback{
        [this](int maximum) {
            m_progress->setRange(0, maximum);
            m_progress->setValue(0);
        },
        [this] { m_progress->setValue(std::min(m_progress->value() + 1, m_progress->maximum())); },
        [] { QCoreApplication::processEvents(); }};
    try {
        // When importPhotos throws, m_report keeps the empty value reset() left, so report() is
        // empty exactly for a failed batch.
        m_report = importPhotos(m_program, m_model, m_random, m_files, feedback);
        // Only a batch that added at least one photo fills the bar; e.g. a maximum of 10 reached
        // at 7 takes 3 steps of 100 ms, then the 1000 ms pause.
        if (m_report->imported > 0)
            finishProgress();
    } catch (const Failure &failure) {
        m_failure = failure.message();
    }
    m_running = false;
    accept();
}

void PhotoImportWindow::runReplacement()
{
    m_running = true;
    m_progress->setRange(0, kReplacementSteps);
    m_progress->setValue(0);
    // Lets the empty bar paint before replacePhoto, which is given no progress callbacks.
    QCoreApplication::processEvents();
    try {
        const Form17State &form17 = m_model.form17;
        replacePhoto(m_model.form1, m_program,
                     {form17.suiRadioButton_hengzhaopian_quanping, form17.suiRadioButton_shuzhaopian_jubufangda},
                     pendingReplacement(m_model));
        // Nothing moved the bar during the replacement, so this fills all four steps: 400 ms, then
        // the 1000 ms pause.
        finishProgress();
    } catch (const Failure &failure) {
        m_failure = failure.message();
    }
    m_running = false;
    accept();
}

void PhotoImportWindow::finishProgress()
{
    // Events are processed at each step so the window repaints while it fills.
    while (m_progress->value() < m_progress->maximum()) {
        QCoreApplication::processEvents();
        pause(kFillStepMs);
        m_progress->setValue(m_progress->value() + 1);
    }
    pause(kFinishedPauseMs);
}

} // namespace velumo
