#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace velumo::test {

struct ProbedStream
{
    QString type;         // "video", "audio", …
    QString codec;
    QString codecTag;
    int width = 0;
    int height = 0;
    QString frameRate;    // r_frame_rate, "25/1"
    int sampleRate = 0;
    int channels = 0;
    double duration = 0;
    double startTime = 0; // the first time stamp, in seconds
    qint64 frames = 0;    // decoded frames (counted)
};

struct ProbedFile
{
    QString format;       // format_name
    double duration = 0;
    std::vector<ProbedStream> streams;

    const ProbedStream *first(const QString &type) const;
};

// ffprobe of a media file with its frames counted; fails the test when ffprobe fails.
ProbedFile probeMedia(const QString &path);

// Frame `index` of a video decoded by the ffmpeg tool.
QImage decodeFrame(const QString &path, int index);

// The first audio stream decoded by the ffmpeg tool to mono 16-bit samples at `sampleRate`,
// from its first time stamp.
std::vector<qint16> decodeAudio(const QString &path, int sampleRate);

// Every frame of the first video stream decoded by the ffmpeg tool, cut to `band` (in the
// video's own pixels), in decoding order.
std::vector<QImage> decodeVideoBand(const QString &path, QRect band);

// A sine tone made by the ffmpeg tool: MP3 at the given rate and channel count.
void makeTone(const QString &path, double seconds, int sampleRate, int channels, int frequency = 440);

// Overwrites a tenth of the MP3 at `path`, from its middle, with zeros: a song damaged in the
// middle whose start and end still play.
void zeroSongMiddle(const QString &path);

// Mean absolute difference of the RGB channels of two pictures of one size (0 … 255).
double meanDifference(const QImage &a, const QImage &b);

// Peak signal-to-noise ratio of two pictures of one size over their RGB channels, in dB.
double psnr(const QImage &a, const QImage &b);

// Runs a tool and returns what it printed; fails the test when the tool fails.
QByteArray runTool(const QString &program, const QStringList &arguments);

} // namespace velumo::test
