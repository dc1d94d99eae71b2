/*
 * Stands in for the conversion library by appending each call it gets, as text, to `calls`, so
 * tests can compare the exact order and arguments of what the caller did. The assign methods keep
 * the video source, video, progress and error callbacks. MclConvert then drives them: it asks the
 * video source for index 0, 1, … and passes each index on to the video function, until the source
 * calls MclSourceFinished. After that it sends one multiplexing progress report and one error, but
 * only if the test set `progressPercent` and `errorCode`. Lists are kept per handle, and
 * MclGetError reports `errorCode` only after a conversion has run.
 */
#include "tests/encoder/recording_mcl.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo::test {

namespace {
// The only job handle MclCreate hands out, so tests can expect strings such as "MclFree(7)".
constexpr MclHandle kJob = 7;
// The handle passed to the video source during MclConvert. The loop's stop check compares against
// the recorded text "MclSourceFinished(9)", so the two must agree.
constexpr MclHandle kSource = 9;
} // namespace

MclHandle RecordingMcl::MclCreate()
{
    record(u"MclCreate()"_s);
    return kJob;
}

void RecordingMcl::MclFree(MclHandle job)
{
    record(u"MclFree(%1)"_s.arg(job));
}

void RecordingMcl::MclAssignVideoSource(MclHandle, MclSourceFunc callback)
{
    record(u"MclAssignVideoSource"_s);
    // Kept for MclConvert to call; a second assignment replaces the first.
    m_videoSource = std::move(callback);
}

void RecordingMcl::MclAssignVideoFunc(MclHandle, MclVideoFunc callback)
{
    record(u"MclAssignVideoFunc"_s);
    m_videoFunc = std::move(callback);
}

// The audio callbacks are recorded but not kept, so a conversion never asks for audio.
void RecordingMcl::MclAssignAudioSource(MclHandle, MclSourceFunc)
{
    record(u"MclAssignAudioSource"_s);
}

void RecordingMcl::MclAssignAudioFunc(MclHandle, MclAudioFunc)
{
    record(u"MclAssignAudioFunc"_s);
}

void RecordingMcl::MclAssignProgress(MclHandle, MclProgressFunc callback)
{
    record(u"MclAssignProgress"_s);
    m_progress = std::move(callback);
}

void RecordingMcl::MclAssignError(MclHandle, MclErrorFunc callback)
{
    record(u"MclAssignError"_s);
    m_error = std::move(callback);
}

MclHandle RecordingMcl::MclListCreate()
{
    record(u"MclListCreate()"_s);
    // Handles count up from 101: the first list is 101 and the second 102. Assigning {} starts
    // each list empty.
    m_lists[++m_lastList] = {};
    return m_lastList;
}

void RecordingMcl::MclListAdd(MclHandle list, const QString &name, int kind, int start, int length)
{
    record(u"MclListAdd(%1, %2, %3, %4, %5)"_s.arg(list).arg(name).arg(kind).arg(start).arg(length));
    // Only the name is kept; kind, start and length appear only in the recorded text. An unknown
    // handle gets a new list here.
    m_lists[list].append(name);
}

qint64 RecordingMcl::MclListGetFrameCount(MclHandle list)
{
    record(u"MclListGetFrameCount(%1)"_s.arg(list));
    // The frame count is the number of names added: three MclListAdd calls give 3.
    return m_lists[list].size();
}

qint64 RecordingMcl::MclListGetSampleCount(MclHandle list)
{
    record(u"MclListGetSampleCount(%1)"_s.arg(list));
    // Each entry counts as 44100 samples, so two names give 88200.
    return m_lists[list].size() * 44100;
}

// Not recorded, so name lookups leave no trace in `calls`. An index out of range returns false and
// leaves `*name` as it was.
bool RecordingMcl::MclListGetName(MclHandle list, int index, QString *name)
{
    const QStringList &names = m_lists[list];
    if (index < 0 || index >= names.size())
        return false;
    *name = names.at(index);
    return true;
}

void RecordingMcl::MclListFree(MclHandle list)
{
    // The list stays in `m_lists`, so names can still be looked up after it is freed.
    record(u"MclListFree(%1)"_s.arg(list));
}

void RecordingMcl::MclSetFormatPreset(MclHandle job, int format, int standard)
{
    record(u"MclSetFormatPreset(%1, %2, %3)"_s.arg(job).arg(format).arg(standard));
}

void RecordingMcl::MclVideoSetKeepDuration(MclHandle job, int flag)
{
    record(u"MclVideoSetKeepDuration(%1, %2)"_s.arg(job).arg(flag));
}

void RecordingMcl::MclAudioSetTruncateToVideo(MclHandle job, int flag)
{
    record(u"MclAudioSetTruncateToVideo(%1, %2)"_s.arg(job).arg(flag));
}

void RecordingMcl::MclVideoSetFormat(MclHandle job, int width, int height, int bitsPerPixel)
{
    record(u"MclVideoSetFormat(%1, %2, %3, %4)"_s.arg(job).arg(width).arg(height).arg(bitsPerPixel));
}

void RecordingMcl::MclVideoSetBitRate(MclHandle job, int peakKbps, int floorKbps, int targetKbps)
{
    record(u"MclVideoSetBitRate(%1, %2, %3, %4)"_s.arg(job).arg(peakKbps).arg(floorKbps).arg(targetKbps));
}

void RecordingMcl::MclAudioSetCodec(MclHandle job, int codec)
{
    record(u"MclAudioSetCodec(%1, %2)"_s.arg(job).arg(codec));
}

void RecordingMcl::MclVideoSetDiscCopyFileName(MclHandle job, const QString &path)
{
    record(u"MclVideoSetDiscCopyFileName(%1, %2)"_s.arg(job).arg(path));
}

void RecordingMcl::MclVideoSetFileName(MclHandle job, const QString &path)
{
    record(u"MclVideoSetFileName(%1, %2)"_s.arg(job).arg(path));
}

void RecordingMcl::MclAudioSetFileName(MclHandle job, const QString &path)
{
    record(u"MclAudioSetFileName(%1, %2)"_s.arg(job).arg(path));
}

void RecordingMcl::MclConvert(MclHandle job)
{
    record(u"MclConvert(%1)"_s.arg(job));
    // Set before the loop, so MclGetError reports `errorCode` only once a conversion has started.
    m_converted = true;
    // The loop ends only when the source callback's last call is MclSourceFinished(kSource),
    // because only the newest entry of `calls` is checked. For example, a source that finishes at
    // index 2 gives frames for 0 and 1, then "video source 2", "MclSourceFinished(9)", and no
    // frame for 2.
    for (int index = 0;; ++index) {
        record(u"video source %1"_s.arg(index));
        m_videoSource(kSource, index);
        if (calls.last() == u"MclSourceFinished(9)"_s)
            break;
        // The video function gets the job, the name "frame" and the index; it is not recorded by
        // itself.
        m_videoFunc(job, u"frame"_s, index);
    }
    if (progressPercent >= 0)
        m_progress(job, MclStatusMultiplexing, 0, 0, progressPercent);
    if (errorCode != 0) {
        // Starts at 0, so an error callback that never writes its answer leaves 0 in `replyGiven`.
        int reply = 0;
        m_error(job, errorCode, &reply);
        replyGiven = reply;
    }
}

void RecordingMcl::MclAbort(MclHandle job)
{
    record(u"MclAbort(%1)"_s.arg(job));
}

int RecordingMcl::MclGetError()
{
    record(u"MclGetError()"_s);
    // Before any MclConvert this returns 0, even when `errorCode` is set.
    return m_converted ? errorCode : 0;
}

QString RecordingMcl::MclGetErrorStr()
{
    // Not recorded. The text comes from `errorCode` whether or not a conversion ran.
    return u"error %1"_s.arg(errorCode);
}

void RecordingMcl::MclSourceSetFile(MclHandle source, const QString &name)
{
    record(u"MclSourceSetFile(%1, %2)"_s.arg(source).arg(name));
}

void RecordingMcl::MclSourceFinished(MclHandle source)
{
    record(u"MclSourceFinished(%1)"_s.arg(source));
}

// Frames handed over are dropped and not recorded.
void RecordingMcl::MclPutFrame(MclHandle, const QString &, const QImage &) {}

double RecordingMcl::MclGetElapsedTime(MclHandle)
{
    // A fixed 75 seconds; through MclMakeTimeStr that reads "[75 s]".
    return 75.0;
}

double RecordingMcl::MclGetRemainingTime(MclHandle, qint64 totalFrames, qint64)
{
    // The remaining time equals the frame count passed in and ignores the samples: 250 frames give
    // 250.0.
    return double(totalFrames);
}

QString RecordingMcl::MclMakeTimeStr(double seconds)
{
    return u"[%1 s]"_s.arg(seconds);
}

} // namespace velumo::test
