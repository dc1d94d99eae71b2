// Making whole albums from the fixed test set: 20 photos of 4000 x 3000 (6 portrait, 2 of
// them stored sideways with EXIF orientation 6) and one 60-second song, imported with the
// shipped template library, then rendered and encoded as DVD 1280 x 720, DVD 1920 x 1080,
// AVI 1280 x 720 and a JPG sequence 1280 x 720. Beside each, in the same run, the ffmpeg tool
// encodes the same number of generated frames to the same codecs, size and rates (encode
// only). The album and the tool take turns three times (VELUMO_BENCH_TURNS). Reports the
// medians of album frames per second, the tool's and their ratio, the lowest and highest
// ratio, the mean luma PSNR of the first album against its composed frames, and the peak
// memory of the process so far.
//
// Run one target per process for its own peak memory:
//   bench_album --benchmark_filter=DVD_1280

#include "assign/random_source.h"
#include "bench/bench_inputs.h"
#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "effects/effect_catalogue.h"
#include "effects/text_effect.h"
#include "lyrics/karaoke_rows.h"
#include "media/music_import.h"
#include "media/photo_import.h"
#include "players/audio/ffmpeg_media_player.h"
#include "render/album_session.h"
#include "render/encoder/ffmpeg_mcl.h"
#include "templates/template_catalogue.h"
#include "tests/encoder/media_probe.h"
#include "tests/support/jpeg_fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>
#include <cstdio>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

using velumo::bench::aviToolCodecs;
using velumo::bench::copyTree;
using velumo::bench::dvdToolCodecs;
using velumo::bench::median;
using velumo::bench::mp4ToolCodecs;
using velumo::bench::photoLike;
using velumo::bench::turns;

// The test set and an album made of it, once per process.
struct Album
{
    QTemporaryDir folder;
    velumo::ProgramFolder program{folder.path() + u"/program"_s};
    velumo::ProjectModel model;

    Album()
    {
        QStringList photos;
        for (int i = 0; i < 20; ++i) {
            const bool sideways = i == 7 || i == 15;
            const bool portrait = sideways || i % 5 == 2;
            const QSize stored = portrait && !sideways ? QSize(3000, 4000) : QSize(4000, 3000);
            const QString path = folder.path() + u"/photo_%1.jpg"_s.arg(i, 2, 10, QChar(u'0'));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(velumo::test::encodeJpeg(photoLike(stored, i), {velumo::test::JpegColour::Rgb, false, sideways ? 6 : 0}));
            photos << path;
        }
        const QString song = folder.path() + u"/song.mp3"_s;
        velumo::test::makeTone(song, 60, 44100, 2);

        velumo::working_tree::prepare(program);
        copyTree(QStringLiteral(VELUMO_PROGRAM_DIR) + u"/smxcwjj/wj_0_or_2"_s, program.resolve(u"smxcwjj\\wj_0_or_2"_s));
        QFile::copy(QStringLiteral(VELUMO_PROGRAM_DIR) + u"/smxcwjj/wj_0_or_1/wj_1.rar"_s,
                    program.resolve(u"smxcwjj\\wj_0_or_1\\wj_1.rar"_s));
        velumo::buildTemplateCatalogue(program, model.form1);
        velumo::SeededRandomSource random(1);
        velumo::importPhotos(program, model, random, photos, {[](int) {}, [] {}, [] {}});
        velumo::FfmpegMediaPlayer player;
        velumo::importSongs(model.form1, program, player, {song});
    }
};

Album &album()
{
    static Album instance;
    return instance;
}

struct Target
{
    velumo::OutputKind kind;
    QSize size;
    QString token;       // the encoder's kind
    QString extension;
    QStringList cliCodecs;
};

// The tool encodes the album's own frames for MP4 (decoded from the album just made) because
// x264's speed depends on the pictures; the decoding is timed on its own and taken off.
const std::map<int, Target> &targets()
{
    static const std::map<int, Target> all = {
        {0, {velumo::OutputKind::Dvd, {1280, 720}, u"DVD"_s, u"mpg"_s, dvdToolCodecs()}},
        {1, {velumo::OutputKind::Dvd, {1920, 1080}, u"DVD"_s, u"mpg"_s, dvdToolCodecs()}},
        {2, {velumo::OutputKind::Avi, {1280, 720}, u"AVI"_s, u"avi"_s, aviToolCodecs()}},
        {3, {velumo::OutputKind::PictureSequence, {1280, 720}, u"XLTP"_s, u"jpg"_s,
             {u"-c:v"_s, u"mjpeg"_s, u"-q:v"_s, u"2"_s, u"-an"_s}}},
        {4, {velumo::OutputKind::Mp4, {1280, 720}, u"MP4"_s, u"mp4"_s, mp4ToolCodecs(18)}},
        {5, {velumo::OutputKind::Mp4, {1280, 720}, u"MP4"_s, u"mp4"_s, mp4ToolCodecs(23)}},
    };
    return all;
}

// The frame's luma (BT.601 weights) in 1/256 steps: half the memory of the frame, so that
// keeping frames for the comparison does not weigh on the peak memory measured.
std::vector<std::uint16_t> lumaOf(const QImage &picture)
{
    const QImage x = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint16_t> luma;
    luma.reserve(std::size_t(x.width()) * std::size_t(x.height()));
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            luma.push_back(std::uint16_t(std::lround(256 * (0.299 * qRed(p[col]) + 0.587 * qGreen(p[col]) + 0.114 * qBlue(p[col])))));
    }
    return luma;
}

double lumaPsnr(const std::vector<std::uint16_t> &composed, const QImage &decoded, QSize size)
{
    const std::vector<std::uint16_t> other = lumaOf(decoded.scaled(size));
    double squared = 0;
    for (std::size_t i = 0; i < composed.size() && i < other.size(); ++i) {
        const double d = (double(composed[i]) - double(other[i])) / 256.0;
        squared += d * d;
    }
    const double mse = squared / double(composed.size());
    return mse <= 1e-9 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// User and system time of every thread of the process: what a frame costs, whatever the load.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The sample karaoke script of the program folder for the album's song, and three captions
// crossing the frame at once from the tenth second: what the overlays add to a frame.
void addOverlays(velumo::ProjectModel &model)
{
    velumo::appendKaraokeRow(model.form1.suiListView_ksc, QStringLiteral(VELUMO_PROGRAM_DIR) + u"/yinyuegeci/甜蜜蜜.ksc"_s);
    for (int position : {1, 10, 20}) {
        velumo::TextEffect caption;
        const velumo::EffectMotionChoice motion = velumo::effectMotionAt(position);
        caption.text = u"生日快乐，一路顺风"_s;
        caption.start = u"00:10"_s;
        caption.motion = motion.token;
        caption.x = motion.x;
        caption.y = motion.y;
        caption.size = 20;
        model.form1.ListView_Label.appendRow(velumo::textEffectCells(caption));
    }
}

void makeAlbum(benchmark::State &state, int which, const QString &quality, bool overlays)
{
    Album &made = album();
    made.model.form1.suiListView_ksc.clear();
    made.model.form1.ListView_Label.clear();
    if (overlays)
        addOverlays(made.model);
    const Target &target = targets().at(which);
    made.model.form1.Edit_huanmian_zhiliang.setText(quality);
    std::vector<double> albumFps;
    std::vector<double> cliFps;
    std::vector<double> ratios;
    std::vector<double> cpuMsPerFrame;
    double psnr = 0;
    double albumFrames = 0;
    for (auto _ : state) {
        QTemporaryDir out;
        velumo::AlbumRequest request;
        request.kind = target.kind;
        request.width = target.size.width();
        request.height = target.size.height();
        if (target.kind == velumo::OutputKind::PictureSequence) {
            QDir().mkpath(out.path() + u"/pictures"_s);
            request.videoOut = request.audioOut = out.path() + u"/pictures/01.JPG"_s;
            request.pictureFormat = u"JPG"_s;
        } else {
            request.videoOut = request.audioOut = out.path() + u"/album."_s + target.extension;
        }
        for (int turn = 0; turn < turns(); ++turn) {
            std::map<qint64, std::vector<std::uint16_t>> kept; // composed frames' luma, to compare with the output
            qint64 frames = 0;
            velumo::AlbumSessionHooks hooks;
            hooks.frameComposed = [&](qint64 index, const QImage &frame) {
                frames = index + 1;
                if (index % 97 == 0)
                    kept[index] = lumaOf(frame);
            };
            velumo::FfmpegMcl library;
            velumo::AlbumSession session(made.program, made.model, velumo::defaultTemplatePlayerFactory(), library,
                                         hooks);
            QElapsedTimer clock;
            const double cpuBefore = processCpuSeconds();
            clock.start();
            session.run(request);
            albumFps.push_back(double(frames) / (double(clock.nsecsElapsed()) / 1e9));
            cpuMsPerFrame.push_back(frames > 0 ? (processCpuSeconds() - cpuBefore) * 1000.0 / double(frames) : 0);
            albumFrames = double(frames);

            const bool ownFrames = target.kind == velumo::OutputKind::Mp4;
            double decodingSeconds = 0;
            QStringList arguments{u"-v"_s, u"error"_s, u"-y"_s};
            if (ownFrames) {
                clock.restart();
                QProcess::execute(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, request.videoOut, u"-f"_s, u"null"_s, u"-"_s});
                decodingSeconds = double(clock.nsecsElapsed()) / 1e9;
                arguments << u"-i"_s << request.videoOut;
            } else {
                arguments << u"-f"_s << u"lavfi"_s << u"-i"_s
                          << u"testsrc2=size=%1x%2:rate=25"_s.arg(target.size.width()).arg(target.size.height());
                if (target.kind != velumo::OutputKind::PictureSequence)
                    arguments << u"-f"_s << u"lavfi"_s << u"-i"_s << u"sine=frequency=440:sample_rate=44100"_s;
            }
            arguments << u"-frames:v"_s << QString::number(frames) << u"-s"_s
                      << u"%1x%2"_s.arg(target.size.width()).arg(target.size.height()) << target.cliCodecs;
            if (target.kind != velumo::OutputKind::PictureSequence)
                arguments << u"-shortest"_s << out.path() + u"/tool."_s + target.extension;
            else
                arguments << out.path() + u"/tool_%02d.jpg"_s;
            clock.restart();
            if (QProcess::execute(u"ffmpeg"_s, arguments) != 0)
                state.SkipWithError("the ffmpeg tool failed");
            cliFps.push_back(double(frames) / std::max(0.001, double(clock.nsecsElapsed()) / 1e9 - decodingSeconds));
            ratios.push_back(albumFps.back() / cliFps.back());

            if (turn == 0 && target.kind != velumo::OutputKind::PictureSequence) {
                double sum = 0;
                for (const auto &[index, frame] : kept)
                    sum += lumaPsnr(frame, velumo::test::decodeFrame(request.videoOut, int(index)), target.size);
                psnr = kept.empty() ? 0 : sum / double(kept.size());
            }
        }
    }
    state.counters["album_fps"] = median(albumFps);
    state.counters["ffmpeg_fps"] = median(cliFps);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_lowest"] = ratios.empty() ? 0 : *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_highest"] = ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end());
    state.counters["luma_psnr_db"] = psnr;
    state.counters["peak_mb"] = peakMemoryMb();
    state.counters["frames"] = albumFrames;
    state.counters["cpu_ms_per_frame"] = median(cpuMsPerFrame);
}

} // namespace

BENCHMARK_CAPTURE(makeAlbum, DVD_1280_high, 0, u"gaoqing_huazhi"_s, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(makeAlbum, DVD_1280_normal, 0, u"yiban_huazhi"_s, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(makeAlbum, DVD_1920_high, 1, u"gaoqing_huazhi"_s, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(makeAlbum, AVI_1280_high, 2, u"gaoqing_huazhi"_s, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(makeAlbum, JPG_1280_high, 3, u"gaoqing_huazhi"_s, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(makeAlbum, MP4_1280_high, 4, u"gaoqing_huazhi"_s, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(makeAlbum, MP4_1280_normal, 5, u"yiban_huazhi"_s, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
// The DVD album with karaoke lines and moving captions over every frame.
BENCHMARK_CAPTURE(makeAlbum, DVD_1280_overlays, 0, u"gaoqing_huazhi"_s, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
