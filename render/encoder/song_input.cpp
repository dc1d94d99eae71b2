/*
 * Decodes one song's best audio stream with FFmpeg and feeds it into an audio FIFO, resampled to
 * stereo at the requested rate and sample format, one decoded frame per decodeMore call. The
 * constructor opens everything or throws an EncoderFailure with MclErrorAudioSource. A
 * PacketPlacer, fed each packet of the stream, tells where each frame belongs so that lost frames
 * become silence. m_fed counts input samples including that silence, and m_written counts samples
 * put into the FIFO. A non-negative m_outputLength caps m_written, and the song's end is padded
 * with silence up to it.
 */
#include "render/encoder/song_input.h"

#include "render/encoder/encoder_failure.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

[[noreturn]] void cannotRead(const QString &path)
{
    throw EncoderFailure(MclErrorAudioSource, u"无法读取音乐文件“%1”。"_s.arg(path));
}

} // namespace

SongInput::SongInput(const QString &path, int sampleRate, AVSampleFormat format)
    : m_path(path)
    , m_sampleRate(sampleRate)
    , m_format(format)
    , m_layout(measureSong(path))
    , m_packet(av_packet_alloc())
    , m_frame(av_frame_alloc())
{
    m_input = openSongFile(path);
    if (!m_input)
        cannotRead(path);
    // Tagged MP3s carry their cover as a video stream; the best audio stream skips it.
    const AVCodec *codec = nullptr;
    m_stream = av_find_best_stream(m_input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec)
        cannotRead(path);
    m_decoder.reset(avcodec_alloc_context3(codec));
    AVStream *stream = m_input->streams[m_stream];
    if (avcodec_parameters_to_context(m_decoder.get(), stream->codecpar) < 0)
        cannotRead(path);
    m_decoder->pkt_timebase = stream->time_base;
    if (avcodec_open2(m_decoder.get(), codec, nullptr) < 0)
        cannotRead(path);
    m_placer.emplace(*stream);
}

bool SongInput::decodeMore(AVAudioFifo *fifo)
{
    if (m_ended)
        return false;
    while (true) {
        // Checked before each step, so once the song's place is full no more is read; a negative
        // length sets no cap.
        if (m_outputLength >= 0 && m_written >= m_outputLength) {
            m_ended = true; // the song's place in the album is full
            return false;
        }
        const int received = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        if (received == 0) {
            // resamplerTakes compares the frame with the rate, format and channel count the
            // current resampler was opened for.
            if (m_resampler && !resamplerTakes(m_frame.get())) {
                // MP3 frames may change their rate or channels: the tail of the old format
                // first, then a resampler for the new one.
                resampleInto(fifo, nullptr);
                m_resampler.reset();
            }
            place(m_frame.get());
            resampleInto(fifo, m_frame.get());
            av_frame_unref(m_frame.get());
            return true;
        }
        // Either the decoder is drained, or the input has ended and the decoder fails with
        // something other than EAGAIN; either way the song ends.
        if (received == AVERROR_EOF || (received != AVERROR(EAGAIN) && m_inputEnded)) {
            if (m_resampler)
                resampleInto(fifo, nullptr); // the resampler's tail
            padWithSilence(fifo);
            m_ended = true;
            return false;
        }
        if (m_inputEnded) {
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        const int read = av_read_frame(m_input.get(), m_packet.get());
        // A read error is treated like the end of the file: the decoder is flushed, and its
        // remaining frames still come out.
        if (read < 0) {
            m_inputEnded = true;
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream) {
            m_placer->add(*m_packet);
            // A packet the decoder refuses leaves a gap that the next frame's place fills.
            avcodec_send_packet(m_decoder.get(), m_packet.get());
        }
        av_packet_unref(m_packet.get());
    }
}

// Silence up to where the frame belongs, when frames before it were lost.
void SongInput::place(const AVFrame *frame)
{
    if (!m_resampler)
        openResampler(frame);
    const int64_t pts = frame->pts != AV_NOPTS_VALUE ? frame->pts : frame->best_effort_timestamp;
    const std::optional<qint64> position = m_placer->framePosition(pts);
    // Up to one millisecond of drift is ignored, for example 44 samples at 44100 Hz.
    const qint64 tolerance = std::max(frame->sample_rate / 1000, 1);
    if (position && *position - m_fed > tolerance) {
        // A gap is capped at kMaxGapSeconds at the frame's rate. For example, with 1152 fed and a
        // position of 3456 at 44100 Hz, 2304 silent samples are injected; a frame placed at or
        // before m_fed adds none.
        const qint64 gap = std::min<qint64>(*position - m_fed, qint64(frame->sample_rate) * PacketPlacer::kMaxGapSeconds);
        swr_inject_silence(m_resampler.get(), int(gap));
        m_fed += gap;
    }
    m_fed += frame->nb_samples;
}

bool SongInput::resamplerTakes(const AVFrame *frame) const
{
    return frame->sample_rate == m_inRate && frame->format == m_inFormat
        && frame->ch_layout.nb_channels == m_inChannels;
}

void SongInput::openResampler(const AVFrame *frame)
{
    m_inRate = frame->sample_rate;
    m_inFormat = frame->format;
    m_inChannels = frame->ch_layout.nb_channels;
    AVChannelLayout inLayout;
    // An unknown layout takes the default one for its channel count, or stereo when even the count
    // is zero.
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame->ch_layout.nb_channels == 0)
        av_channel_layout_default(&inLayout, frame->ch_layout.nb_channels > 0 ? frame->ch_layout.nb_channels : 2);
    else
        av_channel_layout_copy(&inLayout, &frame->ch_layout);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext *raw = nullptr;
    const int made = swr_alloc_set_opts2(&raw, &stereo, m_format, m_sampleRate, &inLayout,
                                         AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    // Owned before init is checked, so a failed init still frees the context.
    m_resampler.reset(raw);
    if (made < 0 || swr_init(raw) < 0)
        cannotRead(m_path);
}

void SongInput::resampleInto(AVAudioFifo *fifo, const AVFrame *frame)
{
    const int inSamples = frame ? frame->nb_samples : 0;
    // An upper bound on the output for inSamples more input; a null frame drains what the
    // resampler holds.
    const int capacity = swr_get_out_samples(m_resampler.get(), inSamples);
    if (capacity <= 0)
        return;
    uint8_t **out = nullptr;
    if (av_samples_alloc_array_and_samples(&out, nullptr, 2, capacity, m_format, 0) < 0)
        return;
    const int made = swr_convert(m_resampler.get(), out, capacity,
                                 frame ? const_cast<const uint8_t **>(frame->extended_data) : nullptr, inSamples);
    // A negative result from swr_convert is dropped by write's count check.
    write(fifo, out, made);
    av_freep(&out[0]);
    av_freep(&out);
}

void SongInput::write(AVAudioFifo *fifo, uint8_t **samples, int count)
{
    if (m_outputLength >= 0)
        count = int(std::min<qint64>(count, m_outputLength - m_written));
    if (count <= 0)
        return;
    av_audio_fifo_write(fifo, reinterpret_cast<void **>(samples), count);
    m_written += count;
}

void SongInput::padWithSilence(AVAudioFifo *fifo)
{
    constexpr int kChunk = 4096;
    uint8_t **silence = nullptr;
    if (av_samples_alloc_array_and_samples(&silence, nullptr, 2, kChunk, m_format, 0) < 0)
        return;
    av_samples_set_silence(silence, 0, kChunk, 2, m_format);
    // Writes whole chunks and lets write clamp the last one, so 10000 missing samples go in as
    // 4096, 4096 and 1808; with no length set, nothing is padded.
    while (m_outputLength >= 0 && m_written < m_outputLength)
        write(fifo, silence, kChunk);
    av_freep(&silence[0]);
    av_freep(&silence);
}

} // namespace velumo
