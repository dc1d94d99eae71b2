#pragma once

#include <QByteArray>
#include <QColor>

#include <string>

class QString;
class QSize;

namespace velumo {
class ProgramFolder;
struct ProjectModel;
}

namespace velumo::test {

class TempTree;

// Renders the album of `model`'s tables in `program` as a DVD MPEG of `size` into `path`,
// with the real encoder and template player; returns `path`.
QString renderDvdAlbum(const ProgramFolder &program, ProjectModel &model, const QString &path, QSize size);

// One album frame at 25 frames a second, in seconds.
inline constexpr double kFrameSeconds = 0.04;

// Photo colours that stay far apart after encoding.
inline const QColor kRedPhoto(220, 30, 30);
inline const QColor kBluePhoto(30, 30, 220);
inline const QColor kYellowPhoto(240, 220, 20);

// Template instance n of an album in the program folder `tree`: its movie (when given), a photo
// of `colour` in its slot, and one photo row with the instance's frame count.
void addInstance(TempTree &tree, ProjectModel &model, int n, int frames, QColor colour, const QByteArray &movie);

// A template movie as the library makes them: the scene picture over the stage and one
// 640 x 480 photo slot at the centre, `frames` frames long.
QByteArray slotTemplate(int frames);
// A closing template: a square of `colour` at the stage centre over the scene picture.
QByteArray closingTemplate(int frames, QColor colour);
// A template that asks, at every frame, for a picture that is not there.
QByteArray complainingTemplate(int frames, const std::string &missingPicture);
// A movie that never reports its pictures loaded; with or without the template marker.
QByteArray silentMovie(int frames, bool withMarker);

} // namespace velumo::test
