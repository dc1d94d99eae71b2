// Song file bytes in: measured packet by packet and decoded into the album's sound track, or
// refused as unreadable. The song must fill exactly the length it was measured at, whatever
// its time stamps, frame headers and damaged stretches claim.
#include "render/encoder/encoder_failure.h"
#include "render/encoder/song_input.h"
#include "render/encoder/song_layout.h"
#include "tests/fuzz/fuzz_entry.h"

#include <QTemporaryFile>

#include <cstdlib>

namespace {

constexpr int kRate = 44100;
constexpr qint64 kMaxSamples = qint64(kRate) * 60 * 10;

void decodeAnySong(std::span<const std::uint8_t> input)
{
    QTemporaryFile file;
    if (!file.open())
        std::abort();
    file.write(reinterpret_cast<const char *>(input.data()), qint64(input.size()));
    file.flush();
    try {
        const velumo::SongLayout layout = velumo::measureSong(file.fileName());
        if (layout.samples < 0 || layout.sampleRate <= 0)
            std::abort();
        velumo::SongInput song(file.fileName(), kRate, AV_SAMPLE_FMT_FLTP);
        const qint64 length = std::min<qint64>(
            av_rescale(song.layout().samples, kRate, song.layout().sampleRate), kMaxSamples);
        song.setOutputLength(length);
        const velumo::AudioFifoPtr fifo(av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, 2, 4096));
        qint64 taken = 0;
        std::vector<float> left(4096), right(4096);
        void *planes[] = {left.data(), right.data()};
        while (song.decodeMore(fifo.get()))
            taken += av_audio_fifo_read(fifo.get(), planes, 4096);
        while (av_audio_fifo_size(fifo.get()) > 0)
            taken += av_audio_fifo_read(fifo.get(), planes, 4096);
        if (taken != length)
            std::abort();
    } catch (const velumo::EncoderFailure &) {
        // not a song FFmpeg can read: refused with a message
    }
}

} // namespace

VELUMO_FUZZ_ENTRY(song_file, decodeAnySong);
