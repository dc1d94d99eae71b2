#pragma once

#include "render/encoder/av_handles.h"
#include "render/encoder/song_layout.h"

#include <QString>

#include <optional>

namespace velumo {

// One song, decoded and resampled to the output's sound format (stereo). Every decoded frame
// is placed where its time stamp says, so a stretch the decoder could not read becomes silence
// of its own length instead of pulling the rest of the song earlier.
class SongInput
{
public:
    // Opens and measures the song; throws EncoderFailure (MclErrorAudioSource) when it cannot
    // be read.
    SongInput(const QString &path, int sampleRate, AVSampleFormat format);

    const QString &path() const { return m_path; }
    const SongLayout &layout() const { return m_layout; }
    // The samples at the output rate that the song fills in the album: its sound is cut there
    // or padded with silence up to there. Without it the song gives what it decodes to.
    void setOutputLength(qint64 samples) { m_outputLength = samples; }

    // Appends the next decoded samples to `fifo`; false once the song has given all its samples.
    bool decodeMore(AVAudioFifo *fifo);

private:
    void place(const AVFrame *frame);
    void resampleInto(AVAudioFifo *fifo, const AVFrame *frame);
    void write(AVAudioFifo *fifo, uint8_t **samples, int count);
    void padWithSilence(AVAudioFifo *fifo);
    void openResampler(const AVFrame *frame);
    bool resamplerTakes(const AVFrame *frame) const;

    QString m_path;
    int m_sampleRate;
    AVSampleFormat m_format;
    SongLayout m_layout;
    InputFormatPtr m_input;
    CodecContextPtr m_decoder;
    SwrPtr m_resampler;
    PacketPtr m_packet;
    FramePtr m_frame;
    std::optional<PacketPlacer> m_placer;
    int m_stream = -1;
    int m_inRate = 0; // what the resampler was opened for
    int m_inFormat = -1;
    int m_inChannels = 0;
    qint64 m_fed = 0;            // samples at the song's rate given to the resampler
    qint64 m_written = 0;        // samples at the output rate written to the fifo
    qint64 m_outputLength = -1;
    bool m_inputEnded = false;
    bool m_ended = false;
};

} // namespace velumo
