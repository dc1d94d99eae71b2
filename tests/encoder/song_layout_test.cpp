// A song's place in the album: its measured length against what the decoder gives, and a
// damaged stretch kept at its own length.
#include "render/encoder/song_layout.h"

#include "tests/encoder/album_fixture.h"
#include "tests/encoder/media_probe.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velumo::test {
namespace {

// Encodes a 500 Hz sine from the lavfi source to MP3 with libmp3lame. The `quality` options go
// between the codec and the output path, so each caller picks constant bitrate, variable bitrate
// or header options. A failed ASSERT here ends only this helper, not the calling test.
void encodeTone(const QString &path, double seconds, int rate, int channels, const QStringList &quality)
{
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_s, QStringList{u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                          u"sine=frequency=500:duration=%1:sample_rate=%2"_s.arg(seconds).arg(rate),
                                          u"-ac"_s, QString::number(channels), u"-c:a"_s, u"libmp3lame"_s}
                                  + quality + QStringList{u"-y"_s, path});
    // Waits up to 60 s. With "-v error", stderr holds only errors, and it is printed on failure.
    ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0) << ffmpeg.readAllStandardError().toStdString();
}

// Zeroes the bytes of a file from `from` to `to` (fractions of its size): a stretch of a song
// lost on a bad disc.
void damage(const QString &path, double from, double to)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The fractions are truncated to byte offsets: for a 100000-byte file, 0.4 and 0.5 give a =
    // 40000 and b = 50000, so 10000 zero bytes.
    const qsizetype a = qsizetype(bytes.size() * from);
    const qsizetype b = qsizetype(bytes.size() * to);
    bytes.replace(a, b - a, QByteArray(b - a, '\0'));
    // The whole buffer is written back from the start at the same size, so the file length does
    // not change.
    file.seek(0);
    file.write(bytes);
}

// Each case compares the measured sample count with what ffmpeg decodes at the song's own rate, so
// no resampling shifts the count. Stereo and mono, constant and variable bitrate, and a VBR file
// written without its Xing header ("-write_xing 0") are covered.
TEST(SongLayout, MeasuredLengthIsWhatTheDecoderGives)
{
    TempTree tree;
    const struct
    {
        const char *name;
        double seconds;
        int rate;
        int channels;
        QStringList quality;
    } cases[] = {
        {"cbr", 10.6, 44100, 2, {u"-b:a"_s, u"128k"_s}},
        {"vbr", 7.3, 48000, 1, {u"-q:a"_s, u"4"_s}},
        {"low rate", 12.9, 22050, 2, {u"-b:a"_s, u"64k"_s}},
        {"vbr without its header", 5.05, 44100, 2, {u"-q:a"_s, u"2"_s, u"-write_xing"_s, u"0"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tree.abs(QString::fromLatin1(c.name) + u".mp3"_s);
        encodeTone(path, c.seconds, c.rate, c.channels, c.quality);
        const SongLayout layout = measureSong(path);
        EXPECT_EQ(layout.sampleRate, c.rate);
        // decodeAudio gives mono samples, so its size is the per-channel sample count that
        // `samples` must match.
        EXPECT_EQ(layout.samples, qint64(decodeAudio(path, c.rate).size()));
        EXPECT_TRUE(layout.damaged.empty());
    }
}

TEST(SongLayout, ADamagedStretchKeepsItsPlaceAndLength)
{
    TempTree tree;
    const QString path = tree.abs(u"damaged.mp3"_s);
    encodeTone(path, 10.0, 44100, 2, {u"-b:a"_s, u"128k"_s});
    // At a constant 128k the bytes spread about evenly over time, so zeroing 40–50 % of the file
    // should cost about 4.0–5.0 s. The 0.1 s tolerances below allow for headers and frame edges.
    damage(path, 0.4, 0.5);
    const SongLayout layout = measureSong(path);
    EXPECT_NEAR(layout.seconds(), 10.0, 0.03) << "the song keeps its length";
    ASSERT_EQ(layout.damaged.size(), 1u);
    // `start` and `length` are in samples; dividing by the rate gives seconds, so 176400 / 44100 =
    // 4.0.
    EXPECT_NEAR(double(layout.damaged[0].start) / layout.sampleRate, 4.0, 0.1);
    EXPECT_NEAR(double(layout.damaged[0].length) / layout.sampleRate, 1.0, 0.1);
}

// A damaged 10 s song followed by a 3 s, 2000 Hz tone is rendered into a DVD album, and the
// album's sound is checked for where the silence and the second song fall.
TEST(SongLayout, TheAlbumPlaysADamagedStretchAsSilenceAndTheRestOnTime)
{
    TempTree tree;
    tree.makeFolder(u"tp_load"_s);
    const QString damaged = tree.abs(u"damaged.mp3"_s);
    const QString next = tree.abs(u"next.mp3"_s);
    encodeTone(damaged, 10.0, 44100, 2, {u"-b:a"_s, u"128k"_s});
    damage(damaged, 0.4, 0.5);
    makeTone(next, 3.0, 44100, 2, 2000);

    FfmpegMcl library;
    ConversionRequest request = albumRequest(u"DVD"_s, tree.abs(u"album.mpg"_s), 325, tree.abs(u"tp_load/tp_load_1.bmp"_s),
                                             QSize(160, 96), {damaged, next});
    renderAlbum(library, request, tree.abs(u"tp_load/tp_load_1.bmp"_s), QSize(160, 96), HandOver::InMemory);

    // 10 ms windows of the album's sound: loud or silent, and how often the tone crosses zero.
    constexpr int kRate = 48000;
    // 480 samples at 48000 Hz make one 10 ms window.
    constexpr int kWindow = 480;
    const std::vector<qint16> sound = decodeAudio(request.videoOut, kRate);
    std::vector<int> crossings; // -1 for a silent window
    // A trailing partial window is dropped.
    for (size_t at = 0; at + kWindow <= sound.size(); at += kWindow) {
        double energy = 0;
        int crossed = 0;
        for (size_t i = at; i < at + kWindow; ++i) {
            energy += double(sound[i]) * sound[i];
            // Sign changes are counted only between samples of the same window, so a crossing at a
            // window edge is not counted.
            crossed += i > at && (sound[i - 1] < 0) != (sound[i] < 0);
        }
        // An RMS below 300 marks the window silent (-1). Otherwise the window keeps its count:
        // about 10 crossings for 500 Hz in 10 ms, about 40 for 2000 Hz.
        crossings.push_back(std::sqrt(energy / kWindow) < 300 ? -1 : crossed);
    }
    // Where the first run of 50 ms of windows that `matches` begins, from `from` seconds on.
    const auto firstRun = [&](double from, auto matches) {
        // The first window is `from` × 100 (48000 / 480). A run is 5 windows in a row (50 ms); it
        // returns the run's start in seconds, or -1 when there is none.
        for (size_t w = size_t(from * kRate / kWindow); w + 5 <= crossings.size(); ++w) {
            if (std::all_of(crossings.begin() + qsizetype(w), crossings.begin() + qsizetype(w) + 5, matches))
                return double(w) * kWindow / kRate;
        }
        return -1.0;
    };
    // The search starts at 0.5 s so silence at the start of the album is not taken for the damage.
    const double gap = firstRun(0.5, [](int c) { return c < 0; });
    const double resumed = firstRun(gap, [](int c) { return c >= 0; });
    // The threshold of 30 separates the first song's tone (about 10 a window) from the next song's
    // (about 40).
    const double nextSong = firstRun(resumed, [](int c) { return c > 30; }); // 2000 Hz: 40 a window
    EXPECT_NEAR(gap, 4.0, 0.15) << "the damage is heard as silence where it lies";
    EXPECT_NEAR(resumed - gap, 1.0, 0.15) << "for as long as it lasted";
    // The tight 0.03 s tolerance shows that the damaged stretch kept the first song at its full 10
    // s.
    EXPECT_NEAR(nextSong, 10.0, 0.03) << "and the next song starts where the first would have ended";
}

} // namespace
} // namespace velumo::test
