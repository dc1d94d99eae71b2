#include "bench/bench_inputs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velumo::bench {

QImage photoLike(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator grain{quint32(seed)};
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double u = x * 0.004 + seed;
            const double v = y * 0.005;
            const int noise = int(grain.bounded(24)) - 12;
            line[x] = qRgb(std::clamp(int(128 + 90 * std::sin(u + v)) + noise, 0, 255),
                           std::clamp(int(128 + 90 * std::cos(u * 1.3 - v)) + noise, 0, 255),
                           std::clamp(int(128 + 90 * std::sin(v * 1.7)) + noise, 0, 255));
        }
    }
    return image;
}

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            copyTree(entry.filePath(), to + u'/' + entry.fileName());
        else
            QFile::copy(entry.filePath(), to + u'/' + entry.fileName());
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int turns()
{
    const int fromEnvironment = qEnvironmentVariableIntValue("VELUMO_BENCH_TURNS");
    return fromEnvironment > 0 ? fromEnvironment : 3;
}

QStringList dvdToolCodecs()
{
    return {u"-c:v"_s, u"mpeg2video"_s, u"-b:v"_s, u"8000k"_s, u"-maxrate"_s, u"9800k"_s, u"-bufsize"_s, u"1835008"_s,
            u"-g"_s, u"15"_s, u"-bf"_s, u"0"_s, u"-c:a"_s, u"mp2"_s, u"-b:a"_s, u"224k"_s, u"-ar"_s, u"48000"_s,
            u"-ac"_s, u"2"_s, u"-f"_s, u"dvd"_s, u"-muxrate"_s, u"10080000"_s, u"-packetsize"_s, u"2048"_s};
}

QStringList aviToolCodecs()
{
    return {u"-c:v"_s, u"mpeg4"_s, u"-vtag"_s, u"XVID"_s, u"-b:v"_s, u"8000k"_s, u"-g"_s, u"50"_s, u"-bf"_s, u"0"_s,
            u"-c:a"_s, u"libmp3lame"_s, u"-b:a"_s, u"192k"_s, u"-ar"_s, u"44100"_s, u"-ac"_s, u"2"_s, u"-f"_s, u"avi"_s};
}

// libx264 as the album writes it.
QStringList mp4ToolCodecs(int crf)
{
    return {u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"faster"_s, u"-crf"_s, QString::number(crf), u"-profile:v"_s,
            u"high"_s, u"-pix_fmt"_s, u"yuv420p"_s, u"-g"_s, u"125"_s, u"-bf"_s, u"3"_s, u"-colorspace"_s, u"bt709"_s,
            u"-color_primaries"_s, u"bt709"_s, u"-color_trc"_s, u"bt709"_s, u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"192k"_s,
            u"-ar"_s, u"48000"_s, u"-ac"_s, u"2"_s, u"-movflags"_s, u"+faststart"_s, u"-f"_s, u"mp4"_s};
}

} // namespace velumo::bench
