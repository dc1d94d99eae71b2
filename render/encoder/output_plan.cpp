/*
 * Turns a job's settings into an OutputPlan. makeOutputPlan picks the output kind from the preset
 * or, without one, from the file's extension, and lets planDisc, planMp4 or planPictures fill in
 * container, codec, frame rate and GOP. It then takes the video rates from the kind's table and
 * the audio from planAudio. makeDiscCopyPlan builds a fixed DVD plan for the copy, and
 * pictureFileName names each picture of a sequence. Settings that fit no output end in an
 * EncoderFailure with MclErrorSettings.
 */
#include "render/encoder/output_plan.h"

#include "render/encoder/encoder_failure.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// Video rates per kind. Normal quality uses each disc's own rates (VCD's constant 1150 kbit/s,
// SVCD's 2040/2516, DVD's 6000/9000) and 4 Mbit/s for AVI. High quality keeps photos sharp at
// the chosen frame size: DVD stays within the disc's 9.8 Mbit/s video peak, VCD and SVCD go
// past their discs' rates (their frame sizes already do), AVI doubles.
struct RateTable
{
    VideoRates normal;
    VideoRates high;
};

constexpr int kDiscBuffer = 1835008; // 224 KiB, the SVCD/DVD VBV buffer
constexpr int kVcdBuffer = 327680;   // 40 KiB

RateTable ratesOf(OutputKind kind)
{
    switch (kind) {
    case OutputKind::Vcd:
        return {{1150, 1150, 1150, kVcdBuffer}, {3500, 4500, 0, kDiscBuffer}};
    case OutputKind::Svcd:
        return {{2040, 2516, 0, kDiscBuffer}, {6000, 8000, 0, kDiscBuffer}};
    case OutputKind::Dvd:
        return {{6000, 9000, 0, kDiscBuffer}, {8000, 9800, 0, kDiscBuffer}};
    case OutputKind::Avi:
        return {{4000, 0, 0, 0}, {8000, 0, 0, 0}};
    // MP4 and pictures keep all-zero rates: MP4 is driven by constant quality, and pictures carry
    // no rates.
    case OutputKind::Mp4:
    case OutputKind::Pictures:
        break;
    }
    return {};
}

// Caps the high-quality rates by the request. The target, held under the requested peak and over
// the requested floor, lowers the average, and the peak is cut to the requested one but never
// below the new average. For DVD, {8000, 9800} with target 7000 and peak 9000 gives {7000, 9000};
// a zero target leaves the average alone, and AVI's zero peak stays zero.
VideoRates boundedHighRates(const VideoRates &high, const BitRateRequest &request)
{
    VideoRates rates = high;
    int target = request.targetKbps;
    if (request.peakKbps > 0)
        target = std::min(target, request.peakKbps);
    target = std::max(target, request.floorKbps);
    if (target > 0)
        rates.averageKbps = std::min(rates.averageKbps, target);
    if (rates.peakKbps > 0 && request.peakKbps > 0)
        rates.peakKbps = std::max(rates.averageKbps, std::min(rates.peakKbps, request.peakKbps));
    return rates;
}

[[noreturn]] void unsupported(const QString &path)
{
    throw EncoderFailure(MclErrorSettings, u"不支持的输出文件类型：“%1”。"_s.arg(path));
}

void planPictures(OutputPlan &plan)
{
    const QFileInfo info(plan.path);
    const QString ext = info.suffix().toLower();
    // The extension, in any letter case, picks the picture encoder; any other extension is not a
    // supported output.
    if (ext == u"jpg"_s || ext == u"jpeg"_s)
        plan.pictureFormat = PictureFormat::Jpg;
    else if (ext == u"bmp"_s)
        plan.pictureFormat = PictureFormat::Bmp;
    else if (ext == u"tga"_s)
        plan.pictureFormat = PictureFormat::Tga;
    else if (ext == u"pcx"_s)
        plan.pictureFormat = PictureFormat::Pcx;
    else
        unsupported(plan.path);

    // The base name must be a plain non-negative number. It gives the first picture's number and,
    // by its length, the zero-padded width of every name, so 007.jpg starts at 7 with three
    // digits.
    const QString number = info.completeBaseName();
    bool isNumber = false;
    const int first = number.toInt(&isNumber);
    if (!isNumber || first < 0 || number.startsWith(u'+') || number.startsWith(u'-'))
        unsupported(plan.path);
    plan.kind = OutputKind::Pictures;
    plan.firstPictureNumber = first;
    plan.pictureDigits = int(number.size());
    plan.pictureExtension = info.suffix();
    plan.pictureFolder = info.path();
    plan.hasAudio = false;
    plan.muxer.clear();
    // Indexed by PictureFormat, so this order must follow the enum's: Jpg, Bmp, Tga, Pcx.
    static const char *const codecs[] = {"mjpeg", "bmp", "targa", "pcx"};
    plan.videoCodec = QString::fromLatin1(codecs[int(plan.pictureFormat)]);
    plan.jpegQuality = plan.highQuality ? 2 : 5;
}

void planDisc(OutputPlan &plan, int preset, int standard)
{
    const bool ntsc = standard == MclStandardNtsc;
    // NTSC runs at 29.97 fps with 18-frame GOPs and PAL at 25 fps with 15-frame GOPs, both about
    // 0.6 s per GOP.
    plan.fpsNum = ntsc ? 30000 : 25;
    plan.fpsDen = ntsc ? 1001 : 1;
    plan.gop = ntsc ? 18 : 15;
    if (preset == MclPresetVcd) {
        plan.kind = OutputKind::Vcd;
        plan.muxer = u"vcd"_s;
        plan.videoCodec = u"mpeg1video"_s;
        plan.packetSize = 2324;
        // The 75 sectors a second of a VCD carry the normal rates only.
        plan.muxRate = plan.highQuality ? 0 : 1411200;
        plan.preloadMicroseconds = 440000;
    } else if (preset == MclPresetSvcd) {
        plan.kind = OutputKind::Svcd;
        plan.muxer = u"svcd"_s;
        plan.videoCodec = u"mpeg2video"_s;
        // SVCD keeps muxRate 0 and preload -1, so the muxer's defaults apply.
        plan.packetSize = 2324;
    } else {
        plan.kind = OutputKind::Dvd;
        plan.muxer = u"dvd"_s;
        plan.videoCodec = u"mpeg2video"_s;
        plan.packetSize = 2048;
        plan.muxRate = 10080000;
    }
    // A frame size from the settings is kept; only an empty one takes the disc's standard size.
    if (plan.frameSize.isEmpty())
        plan.frameSize = preset == MclPresetVcd ? QSize(352, ntsc ? 240 : 288)
                       : preset == MclPresetSvcd ? QSize(480, ntsc ? 480 : 576)
                                                 : QSize(720, ntsc ? 480 : 576);
}

// H.264 High and AAC-LC for phones and televisions. Quality is constant rather than a bit rate:
// CRF 18 is visually lossless on the templates, 23 (libx264's default) a smaller file.
void planMp4(OutputPlan &plan, int standard)
{
    const bool ntsc = standard == MclStandardNtsc;
    plan.kind = OutputKind::Mp4;
    plan.muxer = u"mp4"_s;
    plan.videoCodec = u"libx264"_s;
    plan.fpsNum = ntsc ? 30000 : 25;
    plan.fpsDen = ntsc ? 1001 : 1;
    plan.gop = ntsc ? 150 : 125; // a key frame every five seconds keeps seeking quick
    plan.maxBFrames = 3;
    plan.constantQuality = plan.highQuality ? 18 : 23;
    plan.encoderPreset = u"faster"_s;
    plan.fastStart = true;
    // Without a size from the settings, MP4 is 1280 x 720, which then gets BT.709 flags.
    if (plan.frameSize.isEmpty())
        plan.frameSize = QSize(1280, 720);
    // HD pictures are BT.709 by convention, smaller ones BT.601; players go by the flags.
    plan.colours = plan.frameSize.height() >= 720 && plan.frameSize.width() >= 1280 ? YuvColours::Bt709 : YuvColours::Bt601;
}

void planAudio(OutputPlan &plan, int codec)
{
    const bool mp2 = codec == MclAudioMp2;
    switch (plan.kind) {
    case OutputKind::Vcd:
    case OutputKind::Svcd:
        plan.audioCodec = u"mp2"_s;
        plan.sampleRate = 44100;
        plan.audioKbps = 224;
        break;
    case OutputKind::Dvd: {
        // MPEG audio is DVD audio on PAL discs only; NTSC discs carry AC-3. DVD audio is
        // sampled at 48 kHz whatever the codec.
        const bool mpegAudio = mp2 || plan.fpsNum == 25;
        plan.audioCodec = mpegAudio ? u"mp2"_s : u"ac3"_s;
        plan.sampleRate = 48000;
        plan.audioKbps = mpegAudio ? 224 : 448;
        break;
    }
    case OutputKind::Avi:
        plan.audioCodec = mp2 ? u"mp2"_s : u"libmp3lame"_s;
        plan.sampleRate = 44100;
        plan.audioKbps = mp2 ? 224 : 192;
        break;
    case OutputKind::Mp4:
        plan.audioCodec = u"aac"_s;
        plan.sampleRate = 48000;
        plan.audioKbps = 192;
        break;
    case OutputKind::Pictures:
        break;
    }
}

} // namespace

OutputPlan makeOutputPlan(const JobSettings &settings)
{
    OutputPlan plan;
    plan.path = settings.videoFile;
    if (plan.path.isEmpty())
        throw EncoderFailure(MclErrorSettings, u"没有指定输出文件。"_s);
    // The audio file may be left empty or name the video file; a separate audio file is refused.
    if (!settings.audioFile.isEmpty() && settings.audioFile != settings.videoFile)
        throw EncoderFailure(MclErrorSettings, u"声音只能与画面写入同一个文件。"_s);
    // Any requested bit rate switches to the high-quality table, which is then bounded by that
    // request below.
    plan.highQuality = settings.bitRate.has_value();
    plan.truncateAudio = settings.truncateAudio;
    if (settings.frameSize)
        plan.frameSize = *settings.frameSize;

    const QString ext = QFileInfo(plan.path).suffix().toLower();
    // MP4 is chosen by its preset or, with no preset at all, by the .mp4 extension, which then
    // runs at PAL's 25 fps.
    if (settings.preset == MclPresetMp4 || (!settings.preset && ext == u"mp4"_s)) {
        planMp4(plan, settings.preset ? settings.standard : MclStandardPal);
        plan.repeatForNtsc = settings.standard == MclStandardNtsc && settings.keepDuration;
    } else if (settings.preset) {
        planDisc(plan, *settings.preset, settings.standard);
        plan.repeatForNtsc = settings.standard == MclStandardNtsc && settings.keepDuration;
    } else if (ext == u"avi"_s) {
        plan.kind = OutputKind::Avi;
        plan.muxer = u"avi"_s;
        plan.videoCodec = u"mpeg4"_s;
        plan.gop = 50;
    } else if (ext == u"mpg"_s || ext == u"mpeg"_s) {
        // .mpg and .mpeg without a preset become a PAL DVD stream.
        planDisc(plan, MclPresetDvd, MclStandardPal);
    } else {
        // Anything else must name a picture sequence; planPictures throws otherwise, and pictures
        // skip the rates and audio below.
        planPictures(plan);
        return plan;
    }

    const RateTable table = ratesOf(plan.kind);
    plan.rates = settings.bitRate ? boundedHighRates(table.high, *settings.bitRate) : table.normal;
    planAudio(plan, settings.audioCodec);
    return plan;
}

OutputPlan makeDiscCopyPlan(const JobSettings &settings)
{
    OutputPlan plan;
    plan.path = settings.discCopyFile;
    plan.highQuality = true;
    plan.truncateAudio = settings.truncateAudio;
    const bool ntsc = settings.standard == MclStandardNtsc;
    planDisc(plan, MclPresetDvd, settings.standard);
    plan.frameSize = QSize(720, ntsc ? 480 : 576);
    // 16:9 on a 720-wide frame: PAL pixels are 64:45, NTSC pixels 32:27.
    plan.sampleAspectNum = ntsc ? 32 : 64;
    plan.sampleAspectDen = ntsc ? 27 : 45;
    plan.closedGops = true;
    plan.repeatForNtsc = ntsc && settings.keepDuration;
    // The DVD high rates apply unbounded; the settings' bit rate is not consulted.
    plan.rates = ratesOf(OutputKind::Dvd).high;
    // The usual codec gives MP2 at 224 kbit/s on PAL and AC-3 at 448 kbit/s on NTSC.
    planAudio(plan, MclAudioUsual);
    return plan;
}

QString pictureFileName(const OutputPlan &plan, qint64 number)
{
    // The number is zero-padded to pictureDigits and widens past it when longer: with three
    // digits, 12 gives 012 and 1234 gives 1234.
    return plan.pictureFolder + u'/' + u"%1"_s.arg(number, plan.pictureDigits, 10, QChar(u'0')) + u'.'
         + plan.pictureExtension;
}

} // namespace velumo
