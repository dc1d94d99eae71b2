/*
 * Runs one conversion job of the MclLibrary from a ConversionRequest. run() creates the job and
 * its callbacks, fills a video list and an audio list from the request lines, reads their totals,
 * applies the settings and output names, and converts. A scope guard frees the job and both lists
 * on every exit, exceptions included. During MclConvert the library asks for sources by index,
 * which are resolved from the lists, and for each video frame, which goes to the renderStep hook.
 * stop() aborts only while MclConvert is running. Every hook is optional, and a missing one is
 * skipped.
 */
#include "render/conversion/conversion_sequence.h"

#include "render/conversion/progress_line.h"

#include <QScopeGuard>

#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// (format, standard) of the disc kinds and MP4; AVI and picture sequences have no preset.
std::optional<std::pair<int, int>> presetOf(const ConversionRequest &request)
{
    // The standard is worked out first, but any token other than "PAL" or "NTSC" gives no preset
    // at all.
    const int standard = request.tvStandard == u"NTSC"_s ? MclStandardNtsc : MclStandardPal;
    if (request.tvStandard != u"PAL"_s && request.tvStandard != u"NTSC"_s)
        return std::nullopt;
    if (request.outputKind == u"VCD"_s)
        return std::pair(MclPresetVcd, standard);
    if (request.outputKind == u"SVCD"_s)
        return std::pair(MclPresetSvcd, standard);
    if (request.outputKind == u"DVD"_s)
        return std::pair(MclPresetDvd, standard);
    if (request.outputKind == u"MP4"_s)
        return std::pair(MclPresetMp4, standard);
    // Kinds without a preset, such as "AVI" or "XLTP", keep only the settings applied below.
    return std::nullopt;
}

bool isHighQuality(const ConversionRequest &request)
{
    // Only the exact token counts; any other text gives normal quality.
    return request.quality == u"gaoqing_huazhi"_s;
}

} // namespace

ConversionSequence::ConversionSequence(MclLibrary &library, ConversionHooks hooks)
    : m_library(library)
    , m_hooks(std::move(hooks))
{
}

void ConversionSequence::log(const QString &line) const
{
    if (m_hooks.log)
        m_hooks.log(line);
}

void ConversionSequence::processEvents() const
{
    if (m_hooks.processEvents)
        m_hooks.processEvents();
}

void ConversionSequence::stop()
{
    // m_converting is true only inside convert()'s MclConvert call, so a stop at any other time
    // does nothing.
    if (m_converting)
        m_library.MclAbort(m_job);
}

void ConversionSequence::assignCallbacks()
{
    MclLibrary &library = m_library;
    // The list handles are read through this when the callback runs, so lists created after this
    // assignment are used.
    m_library.MclAssignVideoSource(m_job, [this, &library](MclHandle source, int index) {
        QString name;
        // An index past the list's end makes MclListGetName fail, and the source is then marked
        // finished.
        if (library.MclListGetName(m_videoList, index, &name))
            library.MclSourceSetFile(source, name);
        else
            library.MclSourceFinished(source);
    });
    // The frame name and number pass straight through to renderStep.
    m_library.MclAssignVideoFunc(m_job, [this](MclHandle job, const QString &frameName, qint64 frame) {
        if (m_hooks.renderStep)
            m_hooks.renderStep(job, frameName, frame);
    });
    m_library.MclAssignAudioSource(m_job, [this, &library](MclHandle source, int index) {
        QString name;
        if (library.MclListGetName(m_audioList, index, &name))
            library.MclSourceSetFile(source, name);
        else
            library.MclSourceFinished(source);
    });
    m_library.MclAssignAudioFunc(m_job, [](MclHandle, int, int) {});
    m_library.MclAssignProgress(m_job, [this, &library](MclHandle job, int status, qint64 frame, qint64 sample,
                                                        int percent) {
        // The totals read in run() let the progress line relate the current frame and sample to
        // the whole job.
        log(progressLine(library, job, {status, frame, sample, percent}, m_totalFrames, m_totalSamples));
    });
    m_library.MclAssignError(m_job, [this, &library](MclHandle, int, int *reply) {
        *reply = MclReplyCancel;
        log(library.MclGetErrorStr());
    });
}

void ConversionSequence::loadList(MclHandle list, const QStringList &lines, int kind)
{
    // listLoadingStarted gets the line count, and listLineLoaded then fires once per line, so a
    // progress display can reach its end.
    if (m_hooks.listLoadingStarted)
        m_hooks.listLoadingStarted(int(lines.size()));
    for (const QString &line : lines) {
        m_library.MclListAdd(list, line, kind, 0, 0);
        // Events are processed after each line, so the host window stays responsive while long
        // lists load.
        processEvents();
        if (m_hooks.listLineLoaded)
            m_hooks.listLineLoaded();
    }
}

void ConversionSequence::applySettings(const ConversionRequest &request)
{
    // The preset is applied first, and the size, bit rate and codec calls below always follow it.
    if (const auto preset = presetOf(request))
        m_library.MclSetFormatPreset(m_job, preset->first, preset->second);
    m_library.MclVideoSetKeepDuration(m_job, request.keepDuration ? -1 : 0);
    // The audio truncation is set only in photo-length mode; otherwise it is left unchanged.
    if (request.photoLengthMode)
        m_library.MclAudioSetTruncateToVideo(m_job, -1);
    // Every kind gets the chosen size, picture sequences at normal quality too: without it
    // each picture would keep the size of its own frame, the opening picture 1920 x 1080.
    m_library.MclVideoSetFormat(m_job, request.width, request.height, 32);
    if (isHighQuality(request))
        m_library.MclVideoSetBitRate(m_job, 99999, 2500, 100000);
    m_library.MclAudioSetCodec(m_job, MclAudioUsual);
}

void ConversionSequence::convert()
{
    // With neither frames nor samples, MclConvert is not called and conversionEnded does not fire.
    if (m_totalFrames <= 0 && m_totalSamples <= 0) {
        log(u"Nothing to convert."_s);
        return;
    }
    log(u"Starting conversion..."_s);
    m_converting = true;
    m_library.MclConvert(m_job);
    m_converting = false;
    // The error state is only logged here; AlbumSession::run reads MclGetError itself after run()
    // returns.
    if (m_library.MclGetError() != 0)
        log(m_library.MclGetErrorStr());
    log(u"Conversion ended."_s);
    if (m_hooks.conversionEnded)
        m_hooks.conversionEnded();
}

void ConversionSequence::run(const ConversionRequest &request)
{
    m_job = m_library.MclCreate();
    assignCallbacks();
    m_videoList = m_library.MclListCreate();
    m_audioList = m_library.MclListCreate();
    // It also clears the handles to 0 and turns the busy cursor off, even when loading or
    // converting throws.
    const auto release = qScopeGuard([this] {
        m_converting = false;
        m_library.MclListFree(m_videoList);
        m_library.MclListFree(m_audioList);
        m_library.MclFree(m_job);
        m_job = m_videoList = m_audioList = 0;
        if (m_hooks.busyCursor)
            m_hooks.busyCursor(false);
    });

    if (m_hooks.busyCursor)
        m_hooks.busyCursor(true);
    loadList(m_videoList, request.videoLines, MclKindVideo);
    loadList(m_audioList, request.audioLines, MclKindAudio);
    // The totals are read only after both lists have been filled.
    m_totalFrames = m_library.MclListGetFrameCount(m_videoList);
    m_totalSamples = m_library.MclListGetSampleCount(m_audioList);
    log(u"Total frames:  "_s + QString::number(m_totalFrames));
    log(u"Total samples: "_s + QString::number(m_totalSamples));

    applySettings(request);
    if (m_hooks.conversionStarting)
        m_hooks.conversionStarting();
    m_library.MclVideoSetFileName(m_job, request.videoOut);
    m_library.MclAudioSetFileName(m_job, request.audioOut);
    if (!request.discCopyOut.isEmpty())
        m_library.MclVideoSetDiscCopyFileName(m_job, request.discCopyOut);
    // The busy cursor covers list loading and setup only, not the conversion itself.
    if (m_hooks.busyCursor)
        m_hooks.busyCursor(false);
    convert();
}

} // namespace velumo
