/*
 * Places a song's packets on a time line counted in samples at the song's own rate, and estimates
 * how much sound any damaged bytes stood for. PacketPlacer::add must see every packet of the
 * stream in order. It keeps a running origin, the next expected stamp, the damage counted so far
 * and damage still waiting for a following packet. framePosition maps decoded frame stamps onto
 * that time line through the per-packet offsets that add records, and layout totals the result
 * after the last packet. measureSong drives add over a whole file without decoding anything.
 */
#include "render/encoder/song_layout.h"

#include "render/encoder/encoder_failure.h"
#include "render/encoder/mpeg_audio_header.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

bool isMpegAudio(AVCodecID codec)
{
    return codec == AV_CODEC_ID_MP3 || codec == AV_CODEC_ID_MP2 || codec == AV_CODEC_ID_MP1;
}

struct Skip
{
    qint64 start = 0;
    qint64 end = 0;
};

Skip skipSamples(const AVPacket &packet)
{
    size_t size = 0;
    const uint8_t *data = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    if (!data || size < 8)
        return {};
    // The side data holds two little-endian 32-bit counts: samples to skip at the start, then
    // samples to skip at the end; shorter or absent data means no skip.
    return {qint64(AV_RL32(data)), qint64(AV_RL32(data + 4))};
}

} // namespace

PacketPlacer::PacketPlacer(const AVStream &stream)
    : m_timeBase(stream.time_base)
    , m_rate(stream.codecpar->sample_rate)
    , m_mpegAudio(isMpegAudio(stream.codecpar->codec_id))
{
    // For example, 44100 Hz at 128000 bit/s gives 8 × 44100 / 128000 ≈ 2.76 samples per byte;
    // without a bit rate it stays 0 until undamaged packets give a measured rate.
    if (stream.codecpar->bit_rate > 0)
        m_defaultSamplesPerByte = 8.0 * m_rate / double(stream.codecpar->bit_rate);
}

qint64 PacketPlacer::toSamples(int64_t ts) const
{
    // A missing rate or a non-positive time base puts every stamp at 0 instead of rescaling with
    // it.
    if (m_rate <= 0 || m_timeBase.num <= 0 || m_timeBase.den <= 0)
        return 0;
    const int64_t samples = av_rescale_q(ts, m_timeBase, AVRational{1, m_rate});
    // Overflow gives INT64_MIN; keep far-off stamps far off without wrapping.
    constexpr qint64 kFar = qint64(1) << 50;
    return std::clamp<qint64>(samples, -kFar, kFar);
}

// The samples that the bytes of `packet` beyond its sound stood for. Shorter than a hundredth
// of a second is no damage: stuffing, or the decoder's own slack.
qint64 PacketPlacer::unreadSamples(const AVPacket &packet, int soundBytes) const
{
    // Once any undamaged packet has been seen, the measured samples per byte replace the bit-rate
    // estimate.
    const double perByte = m_goodBytes > 0 ? double(m_goodSamples) / double(m_goodBytes) : m_defaultSamplesPerByte;
    qint64 samples = 0;
    if (soundBytes > 0) {
        // Only the bytes past the header's frame count: 1000 extra bytes at 2.76 per byte give
        // 2760 samples.
        samples = qint64(std::llround((packet.size - soundBytes) * perByte));
    } else {
        // No frame at all: the whole packet was damage, of which its duration is counted already.
        samples = qint64(std::llround(packet.size * perByte)) - toSamples(packet.duration);
    }
    // At 44100 Hz the floor is 441 samples and the cap is 2 646 000; negative estimates also fall
    // to 0.
    return samples >= m_rate / 100 ? std::min(samples, qint64(m_rate) * kMaxGapSeconds) : 0;
}

void PacketPlacer::add(const AVPacket &packet)
{
    // Time stamps are taken as long as they move on by less than a minute; anything else is a
    // broken stamp, not a gap, and the packet follows the one before.
    const qint64 limit = qint64(m_rate) * kMaxGapSeconds;
    // A packet without a stamp simply continues from the end of the one before.
    const qint64 stamped = packet.pts != AV_NOPTS_VALUE ? toSamples(packet.pts) : m_nextPts;
    // The first packet's stamp must lie within a minute of zero; later stamps must lie within a
    // minute of where the previous packet ended.
    const bool believable = m_origin ? stamped >= m_nextPts - limit && stamped <= m_nextPts + limit
                                     : std::llabs(stamped) <= limit;
    const qint64 pts = believable ? stamped : m_nextPts;
    const qint64 duration = std::clamp<qint64>(toSamples(packet.duration), 0, m_rate);
    Skip skip = skipSamples(packet);
    skip.start = std::clamp<qint64>(skip.start, 0, limit);
    skip.end = std::clamp<qint64>(skip.end, 0, limit);
    // The origin skips the first packet's start-skip samples, so encoder delay is not counted as
    // sound.
    if (!m_origin)
        m_origin = pts + skip.start;

    // Damage after the packet before counts now that sound follows it.
    if (m_pendingDamage > 0) {
        // The start adds the damage already counted because stretches lie on the time line with
        // earlier damage included; the length runs from where the damage shows up to the previous
        // packet's end, which is the damaged packet's own duration when it had no frame, plus the
        // estimated unread samples.
        const SongStretch stretch{m_pendingShownFrom - *m_origin + m_damage,
                                  m_nextPts - m_pendingShownFrom + m_pendingDamage};
        // A stretch that begins exactly where the last one ends extends it instead of adding a new
        // one.
        if (!m_damaged.empty() && m_damaged.back().start + m_damaged.back().length == stretch.start)
            m_damaged.back().length += stretch.length;
        else
            m_damaged.push_back(stretch);
        m_damage += m_pendingDamage;
        m_pendingDamage = 0;
    }
    // The offset also carries any correction from a replaced stamp, so framePosition, which looks
    // packets up by their raw stamp, puts frames where this packet was placed.
    m_placed.push_back({stamped, m_damage + (pts - stamped)});

    int soundBytes = packet.size;
    if (m_mpegAudio) {
        // For MPEG audio the first frame header gives the sound's byte count; without a valid
        // header the whole packet counts as damage. For other codecs every byte counts as sound.
        const std::optional<int> frame = mpegAudioFrameBytes(packet.data, size_t(std::max(packet.size, 0)));
        soundBytes = frame ? std::min(*frame, packet.size) : 0;
    }
    if (soundBytes == packet.size) {
        m_goodSamples += duration;
        m_goodBytes += packet.size;
    } else {
        m_pendingDamage = unreadSamples(packet, soundBytes);
        m_pendingShownFrom = soundBytes > 0 ? pts + duration : pts;
    }
    m_end = std::max(m_end, pts + duration);
    m_skippedAtEnd += skip.end;
    m_nextPts = pts + duration;
}

std::optional<qint64> PacketPlacer::framePosition(int64_t pts)
{
    if (!m_origin || m_placed.empty() || pts == AV_NOPTS_VALUE)
        return std::nullopt;
    const qint64 at = toSamples(pts);
    while (m_placed.size() > 1 && m_placed[1].pts <= at)
        m_placed.pop_front();
    return at - *m_origin + m_placed.front().offset;
}

SongLayout PacketPlacer::layout() const
{
    SongLayout layout;
    layout.sampleRate = m_rate;
    if (m_origin)
        layout.samples = std::max<qint64>(m_end - *m_origin - m_skippedAtEnd + m_damage, 0);
    layout.damaged = m_damaged;
    return layout;
}

InputFormatPtr openSongFile(const QString &path)
{
    AVFormatContext *raw = nullptr;
    if (avformat_open_input(&raw, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return nullptr;
    InputFormatPtr input(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0)
        return nullptr;
    return input;
}

SongLayout measureSong(const QString &path)
{
    const InputFormatPtr input = openSongFile(path);
    // A file that cannot be opened leaves the index at -1 and so reaches the throw.
    const int index = input ? av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) : -1;
    if (index < 0 || input->streams[index]->codecpar->sample_rate <= 0)
        throw EncoderFailure(MclErrorAudioSource, u"无法读取音乐文件“%1”。"_s.arg(path));
    PacketPlacer placer(*input->streams[index]);
    const PacketPtr packet(av_packet_alloc());
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == index)
            placer.add(*packet);
        // Each packet is unreferenced before the next read fills it again.
        av_packet_unref(packet.get());
    }
    return placer.layout();
}

} // namespace velumo
