// The album as a user waits for it: velumo-cli started as a process and timed from start to
// exit, making an album of 12 photos of 1600 x 1200 (3 portrait, one of them stored sideways
// with EXIF orientation 6) with the sample song and its lyric, beside the ffmpeg tool started
// the same way and encoding as many generated frames to the same codecs, size and rates. For
// MP4 the tool encodes the album's own frames (x264's speed depends on the pictures); decoding
// them is timed on its own and taken off. The two take turns three times (VELUMO_BENCH_TURNS).
//
// Reports the medians of `whole_fps` (album frames over the whole run), `ffmpeg_fps`, `ratio`
// (each run against the tool run right after it) and the lowest and highest ratio;
// `render_fps`, the frames over the time the progress line counts (rendering and encoding);
// and `fixed_s`, the rest of the run: start-up, the template catalogue, the working folder,
// adding the photos and songs, the finish and the clean-up. `album_cpu_ms` and `tool_cpu_ms`
// are the processor time each spent per album frame (all threads, the whole run), and
// `album_cores` how many cores the album kept busy on average: when it is near the machine's
// count, only less work per frame makes the album faster. `encode_floor_cpu_ms` is the
// processor time per frame of the tool encoding the album's own frames on one thread, as the
// album's MPEG encoders do: what the album pays for encoding alone, whatever its painting
// costs (for MP4 the album's x264 runs threads of its own instead). (Processor times are read
// on systems that report them for child processes; elsewhere they are 0.)
//
//   bench_whole_job --benchmark_filter=DVD_1280
//
// VELUMO_BENCH_CLI names another velumo-cli to time (an earlier build, to compare); the
// sample song and lyric come from its folder.

#include "bench/bench_inputs.h"
#include "tests/support/jpeg_fixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using velumo::bench::median;
using velumo::bench::turns;

QString cliPath()
{
    const QString chosen = qEnvironmentVariable("VELUMO_BENCH_CLI");
    return chosen.isEmpty() ? QStringLiteral(VELUMO_PROGRAM_DIR) + u"/velumo-cli"_s : chosen;
}

struct Inputs
{
    QTemporaryDir folder;
    QStringList files;

    Inputs()
    {
        for (int i = 0; i < 12; ++i) {
            const bool sideways = i == 6;
            const bool portrait = sideways || i % 4 == 1;
            const QSize stored = portrait && !sideways ? QSize(1200, 1600) : QSize(1600, 1200);
            const QString path = folder.path() + u"/photo_%1.jpg"_s.arg(i, 2, 10, QChar(u'0'));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(velumo::test::encodeJpeg(velumo::bench::photoLike(stored, i),
                                                {velumo::test::JpegColour::Rgb, false, sideways ? 6 : 0}));
            files << path;
        }
        const QString samples = QFileInfo(cliPath()).absolutePath() + u"/yinyuegeci/"_s;
        files << samples + u"甜蜜蜜.mp3"_s << samples + u"甜蜜蜜.lrc"_s;
    }
};

const Inputs &inputs()
{
    static const Inputs instance;
    return instance;
}

struct Target
{
    QString kind;
    QString size;
    QString extension;
    QStringList toolCodecs;
};

const std::map<int, Target> &targets()
{
    using namespace velumo::bench;
    static const std::map<int, Target> all = {
        {0, {u"DVD"_s, u"1280x720"_s, u"mpg"_s, dvdToolCodecs()}},
        {1, {u"DVD"_s, u"1920x1080"_s, u"mpg"_s, dvdToolCodecs()}},
        {2, {u"AVI"_s, u"1280x720"_s, u"avi"_s, aviToolCodecs()}},
        {3, {u"MP4"_s, u"1280x720"_s, u"mp4"_s, mp4ToolCodecs(18)}},
    };
    return all;
}

// Processor time (user and system) of the child processes ended and waited for so far.
double childrenCpuSeconds()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
#else
    return 0;
#endif
}

// Runs a program to its end; the seconds it took, or a negative number when it failed.
// `cpuSeconds` receives the processor time it used.
double timedRun(const QString &program, const QStringList &arguments, QByteArray *errors = nullptr,
                double *cpuSeconds = nullptr)
{
    QProcess process;
    QElapsedTimer clock;
    const double cpuBefore = childrenCpuSeconds();
    clock.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (cpuSeconds)
        *cpuSeconds = childrenCpuSeconds() - cpuBefore;
    if (errors)
        *errors = process.readAllStandardError();
    return seconds;
}

struct Progress
{
    double frames = 0;
    double fps = 0;
};

// The last state of velumo-cli's progress line: "制作相册：DONE/TOTAL 帧  FPS 帧/秒 …".
Progress lastProgress(const QByteArray &errors)
{
    static const QRegularExpression state(u"制作相册：(\\d+)/\\d+ 帧\\s+([0-9.]+) 帧/秒"_s);
    Progress last;
    QRegularExpressionMatchIterator matches = state.globalMatch(QString::fromUtf8(errors));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        last = {match.captured(1).toDouble(), match.captured(2).toDouble()};
    }
    return last;
}

void wholeJob(benchmark::State &state, int which)
{
    const Target &target = targets().at(which);
    const QString cli = cliPath();
    std::vector<double> wholeFps, renderFps, toolFps, ratios, fixedSeconds, albumCpu, toolCpu, albumCores,
        encoderFloorCpu;
    double frames = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < turns(); ++turn) {
            QTemporaryDir out;
            const QString album = out.path() + u"/album."_s + target.extension;
            QByteArray errors;
            double cpu = 0;
            const double whole =
                timedRun(cli, QStringList{u"--kind"_s, target.kind, u"--size"_s, target.size, u"--seed"_s, u"1"_s,
                                          u"--output"_s, album} + inputs().files, &errors, &cpu);
            const Progress progress = lastProgress(errors);
            if (whole < 0 || progress.frames <= 0 || progress.fps <= 0) {
                state.SkipWithError("velumo-cli failed");
                return;
            }
            frames = progress.frames;
            wholeFps.push_back(frames / whole);
            renderFps.push_back(progress.fps);
            fixedSeconds.push_back(whole - frames / progress.fps);
            albumCpu.push_back(cpu * 1000 / frames);
            albumCores.push_back(cpu / whole);

            // Decoding the album on its own, to take off where the tool reads the album's frames.
            double decodingCpu = 0;
            const double decoding = timedRun(
                u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, album, u"-f"_s, u"null"_s, u"-"_s}, nullptr, &decodingCpu);
            if (decoding < 0) {
                state.SkipWithError("the ffmpeg tool failed");
                return;
            }

            QStringList arguments{u"-v"_s, u"error"_s, u"-y"_s};
            const bool albumFrames = target.kind == u"MP4"_s;
            if (albumFrames) {
                arguments << u"-i"_s << album;
            } else {
                arguments << u"-f"_s << u"lavfi"_s << u"-i"_s << u"testsrc2=size=%1:rate=25"_s.arg(target.size)
                          << u"-f"_s << u"lavfi"_s << u"-i"_s << u"sine=frequency=440:sample_rate=44100"_s;
            }
            arguments << u"-frames:v"_s << QString::number(qint64(frames)) << u"-s"_s << target.size
                      << target.toolCodecs << u"-shortest"_s << out.path() + u"/tool."_s + target.extension;
            double toolCpuSeconds = 0;
            const double tool = timedRun(u"ffmpeg"_s, arguments, nullptr, &toolCpuSeconds);
            if (tool < 0) {
                state.SkipWithError("the ffmpeg tool failed");
                return;
            }
            toolFps.push_back(frames / std::max(0.001, albumFrames ? tool - decoding : tool));
            toolCpu.push_back(std::max(0.0, albumFrames ? toolCpuSeconds - decodingCpu : toolCpuSeconds) * 1000 / frames);
            ratios.push_back(wholeFps.back() / toolFps.back());

            // The floor under the album's own encoder: the tool encoding the album's frames on
            // one thread, their decoding taken off.
            double floorCpu = 0;
            if (timedRun(u"ffmpeg"_s,
                         QStringList{u"-v"_s, u"error"_s, u"-y"_s, u"-i"_s, album, u"-threads"_s, u"1"_s}
                             + target.toolCodecs + QStringList{out.path() + u"/floor."_s + target.extension},
                         nullptr, &floorCpu) < 0) {
                state.SkipWithError("the ffmpeg tool failed");
                return;
            }
            encoderFloorCpu.push_back(std::max(0.0, floorCpu - decodingCpu) * 1000 / frames);
        }
    }
    state.counters["whole_fps"] = median(wholeFps);
    state.counters["ffmpeg_fps"] = median(toolFps);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_lowest"] = ratios.empty() ? 0 : *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_highest"] = ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end());
    state.counters["render_fps"] = median(renderFps);
    state.counters["fixed_s"] = median(fixedSeconds);
    state.counters["frames"] = frames;
    state.counters["album_cpu_ms"] = median(albumCpu);
    state.counters["album_cores"] = median(albumCores);
    state.counters["tool_cpu_ms"] = median(toolCpu);
    state.counters["encode_floor_cpu_ms"] = median(encoderFloorCpu);
}

} // namespace

BENCHMARK_CAPTURE(wholeJob, DVD_1280_high, 0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(wholeJob, DVD_1920_high, 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(wholeJob, AVI_1280_high, 2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(wholeJob, MP4_1280_high, 3)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
