#pragma once

#include "render/encoder/av_handles.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace velumo {

// A stretch of a song, in samples at the song's own rate from its first sound sample.
struct SongStretch
{
    qint64 start = 0;
    qint64 length = 0;
};

// Where a song's sound lies: its length at its own rate, damaged stretches included. The album's
// sound track gives every song exactly this length, so the songs after it start where the
// render plan expects them, whatever the decoder makes of the damage.
struct SongLayout
{
    int sampleRate = 0;
    qint64 samples = 0;
    std::vector<SongStretch> damaged; // bytes that could not be read, filled with silence

    double seconds() const { return sampleRate > 0 ? double(samples) / sampleRate : 0.0; }
};

// Places a song's packets on its time line. Damaged bytes reach us glued to a packet: bytes
// after the frame its header describes, or a packet with no valid header at all. The time they
// stood for is estimated from the stream's bytes per sample and becomes a damaged stretch
// after the frame before them. Measuring and decoding place packets with this one rule.
class PacketPlacer
{
public:
    // The longest gap or damaged stretch believed; beyond it a time stamp is broken.
    static constexpr int kMaxGapSeconds = 60;

    explicit PacketPlacer(const AVStream &stream);

    // Every packet of the song's stream, in order.
    void add(const AVPacket &packet);
    // Where the first sample of a decoded frame with time stamp `pts` belongs.
    std::optional<qint64> framePosition(int64_t pts);
    // After the last packet.
    SongLayout layout() const;

private:
    qint64 toSamples(int64_t ts) const;
    qint64 unreadSamples(const AVPacket &packet, int soundBytes) const;

    AVRational m_timeBase;
    int m_rate;
    bool m_mpegAudio;
    double m_defaultSamplesPerByte = 0; // from the stream's bit rate
    qint64 m_goodSamples = 0;           // packets without damaged bytes, for the byte rate
    qint64 m_goodBytes = 0;

    std::optional<qint64> m_origin; // the first packet's first sound sample, at m_rate
    qint64 m_end = 0;                // end of the last packet's sound, before damage is added
    qint64 m_skippedAtEnd = 0;
    qint64 m_nextPts = 0;
    qint64 m_damage = 0;              // damaged samples before the last packet added
    // Damage after the last packet added: counted only once another packet follows, as the end
    // of a file holds tags rather than sound. `shownFrom` includes a damaged packet's own time.
    qint64 m_pendingDamage = 0;
    qint64 m_pendingShownFrom = 0;
    std::vector<SongStretch> m_damaged;
    struct Placed
    {
        qint64 pts;    // at m_rate
        qint64 offset; // damaged samples before this packet
    };
    std::deque<Placed> m_placed; // packets whose frames may still come out of the decoder
};

// Measures a song by reading its packets, without decoding. Throws EncoderFailure
// (MclErrorAudioSource) when it cannot be read.
SongLayout measureSong(const QString &path);

// Opens a song file with its stream information, or nothing.
InputFormatPtr openSongFile(const QString &path);

} // namespace velumo
