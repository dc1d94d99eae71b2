#include "tests/encoder/media_probe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace velumo::test {

QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

double psnr(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull()) {
        ADD_FAILURE() << "pictures of different sizes";
        return 0;
    }
    double squares = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            for (const int d : {qRed(p[col]) - qRed(q[col]), qGreen(p[col]) - qGreen(q[col]), qBlue(p[col]) - qBlue(q[col])})
                squares += double(d) * d;
        }
    }
    const double mse = squares / (3.0 * x.width() * x.height());
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

const ProbedStream *ProbedFile::first(const QString &type) const
{
    for (const ProbedStream &stream : streams) {
        if (stream.type == type)
            return &stream;
    }
    return nullptr;
}

ProbedFile probeMedia(const QString &path)
{
    const QByteArray json = runTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-count_frames"_s, u"-print_format"_s,
                                                    u"json"_s, u"-show_format"_s, u"-show_streams"_s, path});
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    ProbedFile file;
    file.format = root[u"format"_s][u"format_name"_s].toString();
    file.duration = root[u"format"_s][u"duration"_s].toString().toDouble();
    for (const QJsonValue &value : root[u"streams"_s].toArray()) {
        const QJsonObject s = value.toObject();
        ProbedStream stream;
        stream.type = s[u"codec_type"_s].toString();
        stream.codec = s[u"codec_name"_s].toString();
        stream.codecTag = s[u"codec_tag_string"_s].toString();
        stream.width = s[u"width"_s].toInt();
        stream.height = s[u"height"_s].toInt();
        stream.frameRate = s[u"r_frame_rate"_s].toString();
        stream.sampleRate = s[u"sample_rate"_s].toString().toInt();
        stream.channels = s[u"channels"_s].toInt();
        stream.duration = s[u"duration"_s].toString().toDouble();
        stream.startTime = s[u"start_time"_s].toString().toDouble();
        stream.frames = s[u"nb_read_frames"_s].toString().toLongLong();
        file.streams.push_back(stream);
    }
    return file;
}

QImage decodeFrame(const QString &path, int index)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(u"frame.png"_s);
    runTool(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, path, u"-vf"_s, u"select=eq(n\\,%1)"_s.arg(index),
                          u"-frames:v"_s, u"1"_s, u"-y"_s, png});
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

std::vector<qint16> decodeAudio(const QString &path, int sampleRate)
{
    const QByteArray raw = runTool(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, path, u"-map"_s, u"0:a:0"_s, u"-ac"_s,
                                                 u"1"_s, u"-ar"_s, QString::number(sampleRate), u"-f"_s, u"s16le"_s,
                                                 u"-"_s});
    std::vector<qint16> samples(size_t(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

std::vector<QImage> decodeVideoBand(const QString &path, QRect band)
{
    const QByteArray raw = runTool(
        u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, path, u"-map"_s, u"0:v:0"_s, u"-vsync"_s, u"passthrough"_s,
                      u"-vf"_s, u"crop=%1:%2:%3:%4"_s.arg(band.width()).arg(band.height()).arg(band.x()).arg(band.y()),
                      u"-pix_fmt"_s, u"rgb24"_s, u"-f"_s, u"rawvideo"_s, u"-"_s});
    const qsizetype frameBytes = qsizetype(band.width()) * band.height() * 3;
    std::vector<QImage> frames;
    for (qsizetype at = 0; at + frameBytes <= raw.size(); at += frameBytes) {
        QImage frame(reinterpret_cast<const uchar *>(raw.constData() + at), band.width(), band.height(),
                     band.width() * 3, QImage::Format_RGB888);
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    }
    return frames;
}

void zeroSongMiddle(const QString &path)
{
    QFile song(path);
    ASSERT_TRUE(song.open(QIODevice::ReadWrite)) << path.toStdString();
    QByteArray bytes = song.readAll();
    bytes.replace(bytes.size() / 2, bytes.size() / 10, QByteArray(bytes.size() / 10, '\0'));
    song.seek(0);
    song.write(bytes);
}

void makeTone(const QString &path, double seconds, int sampleRate, int channels, int frequency)
{
    runTool(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                          u"sine=frequency=%1:duration=%2:sample_rate=%3"_s.arg(frequency).arg(seconds).arg(sampleRate),
                          u"-ac"_s, QString::number(channels), u"-c:a"_s, u"libmp3lame"_s, u"-y"_s, path});
}

double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                 + std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    return double(sum) / (3.0 * x.width() * x.height());
}

} // namespace velumo::test
