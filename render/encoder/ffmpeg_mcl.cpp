/*
 * Keeps jobs, name lists and source slots in maps keyed by integer handles, all under one mutex.
 * MclCreate gives each job three handles, one for itself and one for each of its video and audio
 * slots, and MclFree drops all three. Assign and setting calls look up the job and do nothing for
 * an unknown handle. MclConvert hands the job to runConversion with an error callback that records
 * the error for the calling thread and asks the job's own error callback for a reply. Timing
 * queries read the job's clock and its count of frames read.
 */
#include "render/encoder/ffmpeg_mcl.h"

#include "core/ffmpeg_log/ffmpeg_messages.h"

#include "render/encoder/conversion_run.h"
#include "render/encoder/time_text.h"

#include <QSize>

namespace velumo {

namespace {

struct LastError
{
    int code = MclErrorNone;
    QString text;
};

// thread_local, so MclGetError and MclGetErrorStr report the last conversion run on the calling
// thread only.
thread_local LastError lastError;

} // namespace

FfmpegMcl::FfmpegMcl()
{
    // Errors reach the user through the error callback; FFmpeg's own lines go to the
    // conversion log, never to the terminal.
    keepFfmpegMessages();
}

FfmpegMcl::~FfmpegMcl() = default;

MclHandle FfmpegMcl::newHandle()
{
    // One counter serves jobs, lists and slots, so no two live objects share a handle; it starts
    // at 0, so the first handle is 1. Callers hold m_mutex.
    return ++m_lastHandle;
}

ConversionJob *FfmpegMcl::job(MclHandle handle)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_jobs.find(handle);
    // The pointer is used after the lock is released, and stays valid until MclFree erases the
    // job.
    return found == m_jobs.end() ? nullptr : found->second.get();
}

NameList *FfmpegMcl::list(MclHandle handle)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_lists.find(handle);
    return found == m_lists.end() ? nullptr : found->second.get();
}

SourceSlot *FfmpegMcl::slot(MclHandle handle)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_slots.find(handle);
    // Slots belong to their job; this map holds plain pointers into the ConversionJob.
    return found == m_slots.end() ? nullptr : found->second;
}

MclHandle FfmpegMcl::MclCreate()
{
    std::lock_guard lock(m_mutex);
    auto created = std::make_unique<ConversionJob>();
    // Slot handles are taken before the job's: on a fresh library the first job gets slots 1 and 2
    // and job handle 3.
    created->videoSlotHandle = newHandle();
    created->audioSlotHandle = newHandle();
    // The slot addresses stay valid after the move into m_jobs, since only the unique_ptr moves,
    // not the job.
    m_slots[created->videoSlotHandle] = &created->videoSlot;
    m_slots[created->audioSlotHandle] = &created->audioSlot;
    const MclHandle handle = newHandle();
    m_jobs[handle] = std::move(created);
    return handle;
}

void FfmpegMcl::MclFree(MclHandle handle)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_jobs.find(handle);
    if (found == m_jobs.end())
        return;
    // The slot entries are erased while the job still exists to supply their handles; erasing the
    // job then destroys the slots they pointed to.
    m_slots.erase(found->second->videoSlotHandle);
    m_slots.erase(found->second->audioSlotHandle);
    m_jobs.erase(found);
}

void FfmpegMcl::MclAssignVideoSource(MclHandle h, MclSourceFunc callback)
{
    if (ConversionJob *j = job(h))
        j->videoSource = std::move(callback);
}

void FfmpegMcl::MclAssignVideoFunc(MclHandle h, MclVideoFunc callback)
{
    if (ConversionJob *j = job(h))
        j->videoFunc = std::move(callback);
}

void FfmpegMcl::MclAssignAudioSource(MclHandle h, MclSourceFunc callback)
{
    if (ConversionJob *j = job(h))
        j->audioSource = std::move(callback);
}

void FfmpegMcl::MclAssignAudioFunc(MclHandle h, MclAudioFunc callback)
{
    if (ConversionJob *j = job(h))
        j->audioFunc = std::move(callback);
}

void FfmpegMcl::MclAssignProgress(MclHandle h, MclProgressFunc callback)
{
    if (ConversionJob *j = job(h))
        j->progress = std::move(callback);
}

void FfmpegMcl::MclAssignError(MclHandle h, MclErrorFunc callback)
{
    if (ConversionJob *j = job(h))
        j->error = std::move(callback);
}

MclHandle FfmpegMcl::MclListCreate()
{
    std::lock_guard lock(m_mutex);
    const MclHandle handle = newHandle();
    m_lists[handle] = std::make_unique<NameList>();
    return handle;
}

// The start and length arguments are ignored.
void FfmpegMcl::MclListAdd(MclHandle handle, const QString &name, int kind, int, int)
{
    if (NameList *l = list(handle))
        l->add(name, kind);
}

qint64 FfmpegMcl::MclListGetFrameCount(MclHandle handle)
{
    const NameList *l = list(handle);
    // An unknown list counts as zero frames; the sample count below works the same way.
    return l ? l->frameCount() : 0;
}

qint64 FfmpegMcl::MclListGetSampleCount(MclHandle handle)
{
    const NameList *l = list(handle);
    return l ? l->sampleCount() : 0;
}

bool FfmpegMcl::MclListGetName(MclHandle handle, int index, QString *name)
{
    const NameList *l = list(handle);
    // False for an unknown list; otherwise nameAt decides.
    return l && l->nameAt(index, name);
}

void FfmpegMcl::MclListFree(MclHandle handle)
{
    std::lock_guard lock(m_mutex);
    m_lists.erase(handle);
}

void FfmpegMcl::MclSetFormatPreset(MclHandle h, int format, int standard)
{
    if (ConversionJob *j = job(h)) {
        j->settings.preset = format;
        j->settings.standard = standard;
    }
}

void FfmpegMcl::MclVideoSetKeepDuration(MclHandle h, int flag)
{
    if (ConversionJob *j = job(h))
        j->settings.keepDuration = flag != 0;
}

void FfmpegMcl::MclAudioSetTruncateToVideo(MclHandle h, int flag)
{
    if (ConversionJob *j = job(h))
        j->settings.truncateAudio = flag != 0;
}

// The bits-per-pixel argument is ignored.
void FfmpegMcl::MclVideoSetFormat(MclHandle h, int width, int height, int)
{
    if (ConversionJob *j = job(h))
        j->settings.frameSize = QSize(width, height);
}

void FfmpegMcl::MclVideoSetBitRate(MclHandle h, int peakKbps, int floorKbps, int targetKbps)
{
    if (ConversionJob *j = job(h))
        j->settings.bitRate = BitRateRequest{peakKbps, floorKbps, targetKbps};
}

void FfmpegMcl::MclAudioSetCodec(MclHandle h, int codec)
{
    if (ConversionJob *j = job(h))
        j->settings.audioCodec = codec;
}

void FfmpegMcl::MclVideoSetDiscCopyFileName(MclHandle h, const QString &path)
{
    if (ConversionJob *j = job(h))
        j->settings.discCopyFile = path;
}

void FfmpegMcl::MclVideoSetFileName(MclHandle h, const QString &path)
{
    if (ConversionJob *j = job(h))
        j->settings.videoFile = path;
}

void FfmpegMcl::MclAudioSetFileName(MclHandle h, const QString &path)
{
    if (ConversionJob *j = job(h))
        j->settings.audioFile = path;
}

void FfmpegMcl::MclConvert(MclHandle h)
{
    // Cleared before the handle check, so a call with an unknown handle leaves no earlier error
    // behind.
    lastError = LastError();
    ConversionJob *j = job(h);
    if (!j)
        return;
    runConversion(h, *j, [h, j](MclErrorCode code, const QString &text) {
        // Recorded before the callback is asked, so the error stays readable whatever the reply.
        lastError = LastError{code, text};
        // Defaults to MclReplyCancel, so a job without an error callback, or one that leaves the
        // reply untouched, answers cancel.
        int reply = MclReplyCancel;
        if (j->error)
            j->error(h, code, &reply);
        return reply;
    });
}

void FfmpegMcl::MclAbort(MclHandle h)
{
    // Called from any thread: the flag is set while the map still owns the job, so MclFree on
    // the converting thread cannot delete it in between. A freed handle is ignored.
    std::lock_guard lock(m_mutex);
    const auto found = m_jobs.find(h);
    if (found != m_jobs.end())
        found->second->abortRequested = true;
}

int FfmpegMcl::MclGetError()
{
    return lastError.code;
}

QString FfmpegMcl::MclGetErrorStr()
{
    return lastError.text;
}

void FfmpegMcl::MclSourceSetFile(MclHandle source, const QString &name)
{
    if (SourceSlot *s = slot(source)) {
        // A source handle addresses a slot inside a job, so this marks that slot as delivering the
        // named file.
        s->state = SourceSlot::State::File;
        s->name = name;
    }
}

void FfmpegMcl::MclSourceFinished(MclHandle source)
{
    if (SourceSlot *s = slot(source))
        s->state = SourceSlot::State::Finished;
}

void FfmpegMcl::MclPutFrame(MclHandle h, const QString &name, const QImage &image)
{
    if (ConversionJob *j = job(h))
        j->frames.insert(name, image);
}

double FfmpegMcl::MclGetElapsedTime(MclHandle h)
{
    const ConversionJob *j = job(h);
    // Milliseconds to seconds; 0 before the clock has been started.
    return j && j->clock.isValid() ? double(j->clock.elapsed()) / 1000.0 : 0.0;
}

double FfmpegMcl::MclGetRemainingTime(MclHandle h, qint64 totalFrames, qint64)
{
    const ConversionJob *j = job(h);
    if (!j || j->framesRead <= 0 || !j->clock.isValid())
        return 0.0;
    // Example: 50 frames read in 10 s gives 0.2 s per frame; with 300 frames in all, 250 remain
    // and 50 s is returned. The sample total is ignored.
    const double perFrame = double(j->clock.elapsed()) / 1000.0 / double(j->framesRead);
    // Clamped at zero, so a total below the frames already read gives 0, not a negative time.
    return perFrame * double(std::max<qint64>(0, totalFrames - j->framesRead));
}

QString FfmpegMcl::MclMakeTimeStr(double seconds)
{
    return conversionTimeText(seconds);
}

} // namespace velumo
