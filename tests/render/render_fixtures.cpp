/*
 * Builds the inputs and the one real render that the album tests share. Photos, template movies
 * and a closing movie go into a temporary program tree, and each photo also gets a row in the
 * model's photo table. Small movies are made either with the authoring composer or directly with
 * MovieWriter and ActionAssembler, and bytesOf turns the writer's buffer into a QByteArray.
 * renderDvdAlbum then runs AlbumSession over the tree and the model to produce the MPEG that the
 * tests decode.
 */
#include "tests/render/render_fixtures.h"

#include "core/project/photo_columns.h"
#include "render/album_session.h"
#include "render/encoder/ffmpeg_mcl.h"
#include "core/project/project_model.h"
#include "players/swf/writer/action_assembler.h"
#include "players/swf/writer/movie_writer.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/temp_tree.h"
#include "tools/template_author/composer.h"

#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>

namespace velumo::test {

QString renderDvdAlbum(const ProgramFolder &program, ProjectModel &model, const QString &path, QSize size)
{
    AlbumRequest request;
    request.kind = OutputKind::Dvd;
    // Video and audio share one file path, so the session writes a single muxed file. shownName is
    // the base name, so "album.mpg" becomes "album".
    request.videoOut = request.audioOut = path;
    request.shownName = QFileInfo(path).completeBaseName();
    request.width = size.width();
    request.height = size.height();
    FfmpegMcl library;
    // The session gets the default template player factory and the FFmpeg library as its encoder.
    // It renders synchronously in run, so the file is complete when this function returns the
    // path.
    AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, {});
    session.run(request);
    return path;
}
namespace {

QByteArray bytesOf(const swf::writer::Bytes &bytes)
{
    // Copies the writer's bytes, since the QByteArray must outlive the writer's buffer. The size
    // is narrowed to qsizetype.
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

} // namespace

void addInstance(TempTree &tree, ProjectModel &model, int n, int frames, QColor colour, const QByteArray &movie)
{
    // For n = 3 the folder is "smxcwjj/tp_wjj/tp_wjj/tp_wjj_3/", and the movie inside it is named
    // after the same number.
    const QString folder = QStringLiteral("smxcwjj/tp_wjj/tp_wjj/tp_wjj_%1/").arg(n);
    // With an empty movie only the photo is written, so the instance has a slot picture but no
    // movie of its own.
    if (!movie.isEmpty())
        tree.writeFile(folder + QStringLiteral("w_j_%1.rar").arg(n), movie);
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(colour);
    // The photo is always named picture_1.rar but holds JPEG bytes.
    tree.writeFile(folder + QStringLiteral("picture_1.rar"), encodeJpeg(photo));
    // The row has 22 empty cells, and only the instance and total-frame columns are filled.
    QStringList row(22);
    row[photo_column::kInstance] = QString::number(n);
    row[photo_column::kTotalFrames] = QString::number(frames);
    model.form1.ListView_daoruxiangpian.appendRow(row);
    // The sum is set to n, not raised to it. Instances must therefore be added in rising order for
    // the field to hold the instance count.
    model.form1.Edit_mobanleijia_sum.setText(QString::number(n));
}

QByteArray slotTemplate(int frames)
{
    author::Composer composer(frames, {QSize(640, 480)});
    // Photo slot 1 is centred at (960, 540).
    composer.photo(1).at(960, 540);
    return bytesOf(composer.finish());
}

QByteArray closingTemplate(int frames, QColor colour)
{
    author::Composer composer(frames, {});
    QImage square(400, 400, QImage::Format_RGB32);
    square.fill(colour);
    author::ImageOptions options;
    options.size = square.size();
    options.lossless = true;
    // The pivot is the square's own centre, (200, 200), so at(960, 540) puts the middle of the 400
    // x 400 square there.
    composer.image(square, options).pivotAt(QPointF(200, 200)).at(960, 540);
    return bytesOf(composer.finish());
}

QByteArray silentMovie(int frames, bool withMarker)
{
    swf::writer::MovieWriter movie;
    movie.setStageSize(1920, 1080);
    swf::writer::ActionAssembler actions;
    // The two strings are pushed and then set as a variable only when withMarker is true.
    if (withMarker)
        actions.push({std::string("l_x_z_f_c"), std::string("l_x_z_f_c_s_y_w_j")}).setVariable();
    actions.stop();
    movie.doAction(actions);
    // Each showFrame closes one frame, so the movie is exactly `frames` frames long.
    for (int i = 0; i < frames; ++i)
        movie.showFrame();
    return bytesOf(movie.finish());
}

QByteArray complainingTemplate(int frames, const std::string &missingPicture)
{
    swf::writer::MovieWriter movie;
    movie.setStageSize(1920, 1080);
    swf::writer::SpriteWriter placeholder;
    swf::PlaceCommand slot;
    slot.depth = 1;
    // An empty sprite is placed at depth 1 under the name p0. It is the target that every
    // loadMovie below aims at.
    slot.characterId = movie.defineSprite(placeholder);
    slot.name = "p0";
    movie.place(slot);
    swf::writer::ActionAssembler first;
    first.setVariable("l_x_z_f_c", "l_x_z_f_c_s_y_w_j").fscommand("picture_0");
    movie.doAction(first);
    // Every frame gets its own action that loads missingPicture into _root.p0, so the request
    // repeats on each frame.
    for (int i = 0; i < frames; ++i) {
        swf::writer::ActionAssembler load;
        load.loadMovie(missingPicture, "_root.p0");
        movie.doAction(load);
        movie.showFrame();
    }
    return bytesOf(movie.finish());
}

} // namespace velumo::test
