#include "tests/render/heard_songs.h"

#include "tests/encoder/media_probe.h"

#include <cmath>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace velumo::test {
namespace {

constexpr int kAudioRate = 48000;
constexpr int kWindow = 240; // 5 ms of decoded sound

// Which song a 5 ms window of sound belongs to, by its zero crossings; -1 for silence.
int songOf(const qint16 *samples, const std::vector<int> &frequencies)
{
    qint64 energy = 0;
    int crossings = 0;
    for (int i = 0; i < kWindow; ++i) {
        energy += qint64(samples[i]) * samples[i];
        if (i > 0 && (samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    }
    if (std::sqrt(double(energy) / kWindow) < 500)
        return -1;
    const auto expected = [&](size_t song) { return 2.0 * frequencies[song] * kWindow / kAudioRate; };
    size_t best = 0;
    for (size_t s = 1; s < frequencies.size(); ++s) {
        if (std::abs(crossings - expected(s)) < std::abs(crossings - expected(best)))
            best = s;
    }
    return int(best);
}

} // namespace

HeardSongs hearSongs(const QString &album, const std::vector<int> &frequencies)
{
    HeardSongs heard;
    const ProbedFile probed = probeMedia(album);
    const double offset = probed.first(u"audio"_s)->startTime - probed.first(u"video"_s)->startTime;
    const std::vector<qint16> sound = decodeAudio(album, kAudioRate);
    int playing = -1;
    const int count = int(frequencies.size());
    for (size_t at = 0; at + kWindow <= sound.size(); at += kWindow) {
        const int song = songOf(sound.data() + at, frequencies);
        const double time = offset + double(at) / kAudioRate;
        if (song >= 0 && song != playing && song == int(heard.starts.size()) % count)
            heard.starts.push_back(time);
        if (song >= 0)
            heard.end = time + double(kWindow) / kAudioRate;
        playing = song >= 0 ? song : playing;
    }
    return heard;
}

} // namespace velumo::test
