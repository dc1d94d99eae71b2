/*
 * Drives one conversion job. It asks the caller's callbacks for song and frame file names one
 * index at a time, opens the songs, and builds the album writer, with a paired DVD-copy writer
 * when asked. Each frame is then pushed to an EncodeWorker started on the first frame. An error
 * passed to reportError continues the run when the reply is MclReplyIgnore and otherwise ends it
 * through Cancelled. runConversion() reports any EncoderFailure once and resets the job's running
 * flag, clock and framesRead, which feeds each progress report.
 */
#include "render/encoder/conversion_run.h"

#include "render/encoder/encode_worker.h"
#include "render/encoder/output_plan.h"
#include "render/encoder/paired_writer.h"
#include "render/encoder/song_input.h"
#include "render/encoder/stream_writer.h"

#include <QImageReader>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// Thrown once an error has been reported and the reply asked to cancel.
struct Cancelled
{
};

constexpr int kFramesPerProgressLine = 25;

bool askSource(const MclSourceFunc &callback, MclHandle handle, SourceSlot &slot, int index, QString *name)
{
    if (!callback)
        return false;
    // The slot is reset before each callback, so a callback that fills nothing ends the sequence
    // rather than repeating the previous name.
    slot = SourceSlot();
    callback(handle, index);
    if (slot.state != SourceSlot::State::File)
        return false;
    *name = slot.name;
    return true;
}

QImage readFrame(const ConversionJob &job, const QString &name)
{
    // Frames already held in the job's map are used directly; otherwise the file is read with its
    // orientation transform not applied.
    const auto stored = job.frames.constFind(name);
    if (stored != job.frames.constEnd())
        return *stored;
    QImageReader reader(name);
    reader.setAutoTransform(false);
    return reader.read();
}

struct OpenedSongs
{
    std::vector<std::unique_ptr<SongInput>> songs;
    QStringList names; // of the songs that opened, for a second output
};

OpenedSongs openSongs(MclHandle handle, ConversionJob &job, const OutputPlan &plan, const ErrorReporter &reportError)
{
    OpenedSongs opened;
    if (!plan.hasAudio)
        return opened;
    const AVSampleFormat format = soundFormatFor(plan);
    QString name;
    for (int index = 0; askSource(job.audioSource, job.audioSlotHandle, job.audioSlot, index, &name); ++index) {
        // A song that fails to open is skipped when the reply is ignore, and the audio callback
        // still gets the count of songs opened so far.
        try {
            opened.songs.push_back(std::make_unique<SongInput>(name, plan.sampleRate, format));
            opened.names << name;
        } catch (const EncoderFailure &failure) {
            if (reportError(failure.code(), failure.message()) != MclReplyIgnore)
                throw Cancelled();
        }
        if (job.audioFunc)
            job.audioFunc(handle, index, int(opened.songs.size()));
    }
    return opened;
}

// The album's writer, and beside it the DVD-Video copy when the job asks for one, with the
// same songs read a second time at the disc's sample rate.
std::unique_ptr<FrameWriter> makeWriters(MclHandle handle, ConversionJob &job, const OutputPlan &plan,
                                         const ErrorReporter &reportError)
{
    OpenedSongs opened = openSongs(handle, job, plan, reportError);
    std::unique_ptr<FrameWriter> album = makeFrameWriter(plan, std::move(opened.songs));
    if (job.settings.discCopyFile.isEmpty())
        return album;
    const OutputPlan discPlan = makeDiscCopyPlan(job.settings);
    std::vector<std::unique_ptr<SongInput>> discSongs;
    for (const QString &name : opened.names)
        discSongs.push_back(std::make_unique<SongInput>(name, discPlan.sampleRate, soundFormatFor(discPlan)));
    return std::make_unique<PairedWriter>(std::move(album), makeFrameWriter(discPlan, std::move(discSongs)));
}

void reportFrameProgress(MclHandle handle, const ConversionJob &job, qint64 samples)
{
    // Progress goes out on every 25th frame read, starting with frame 25.
    if (job.progress && job.framesRead % kFramesPerProgressLine == 0)
        job.progress(handle, MclStatusFrame, job.framesRead, samples, 0);
}

QImage stillFrame(const QImage &previous, const OutputPlan &plan)
{
    if (!previous.isNull())
        return previous;
    // With no earlier frame, an unreadable one becomes black at the plan's size, or 16 by 16 when
    // the plan has none.
    QImage black(plan.frameSize.isEmpty() ? QSize(16, 16) : plan.frameSize, QImage::Format_RGB32);
    black.fill(Qt::black);
    return black;
}

void convert(MclHandle handle, ConversionJob &job, const ErrorReporter &reportError)
{
    if (job.progress)
        job.progress(handle, MclStatusPreparing, 0, 0, 0);
    const OutputPlan plan = makeOutputPlan(job.settings);
    std::unique_ptr<FrameWriter> writer = makeWriters(handle, job, plan, reportError);
    // Started with the first frame, once the output has been created on this thread.
    std::optional<EncodeWorker> worker;

    QImage previous;
    QString name;
    for (qint64 index = 0; !job.abortRequested
                           && askSource(job.videoSource, job.videoSlotHandle, job.videoSlot, int(index), &name);
         ++index) {
        QImage frame = readFrame(job, name);
        if (frame.isNull()) {
            if (reportError(MclErrorVideoSource, u"无法读取画面文件“%1”。"_s.arg(name)) != MclReplyIgnore)
                throw Cancelled();
            frame = stillFrame(previous, plan);
        }
        previous = frame;
        if (!worker) {
            // The writer learns the frame size from the first frame and is then moved into the
            // worker, so later frames go only through it.
            writer->prepare(frame.size());
            worker.emplace(std::move(writer));
        }
        // A refused push rethrows the worker's stored failure on this thread.
        if (!worker->push(frame, index))
            throw *worker->failure();
        job.framesRead = index + 1;
        if (job.videoFunc)
            job.videoFunc(handle, name, index);
        reportFrameProgress(handle, job, worker->samplesWritten());
    }
    if (job.abortRequested)
        return; // ending the worker or the writer unfinished removes what was written
    qint64 samples = 0;
    if (worker) {
        worker->finish();
        samples = worker->samplesWritten();
    } else {
        writer->prepare(QSize());
        writer->finish();
        samples = writer->samplesWritten();
    }
    if (job.progress) {
        job.progress(handle, MclStatusMultiplexing, job.framesRead, samples, 100);
        job.progress(handle, MclStatusElapsed, job.framesRead, samples, 100);
    }
}

} // namespace

void runConversion(MclHandle handle, ConversionJob &job, const ErrorReporter &reportError)
{
    // An abort requested before the start skips the run and leaves running untouched.
    if (job.abortRequested)
        return;
    job.running = true;
    job.clock.start();
    job.framesRead = 0;
    try {
        convert(handle, job, reportError);
    } catch (const EncoderFailure &failure) {
        reportError(failure.code(), failure.message());
    } catch (const Cancelled &) {
    }
    job.running = false;
}

} // namespace velumo
