#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// Inputs the album and import benchmarks share.
namespace velumo::bench {

// Smooth colour fields with grain, so the files are about as large and slow to decode as
// camera photos (flat test pictures decode far faster).
QImage photoLike(QSize size, int seed);

// Copies a folder with everything in it (the installed template library into a program folder).
void copyTree(const QString &from, const QString &to);

double median(std::vector<double> values);

// How many times the album and the tool take turns (VELUMO_BENCH_TURNS, else 3): the machine's
// speed drifts over a run, so each album is compared with the tool run right after it and the
// medians are reported.
int turns();

// The ffmpeg tool's options for the codecs, rates and container an album of each kind is
// written with.
QStringList dvdToolCodecs();
QStringList aviToolCodecs();
QStringList mp4ToolCodecs(int crf);

} // namespace velumo::bench
