#pragma once

#include "assign/random_source.h"
#include "core/project/project_model.h"
#include "core/workspace/program_folder.h"
#include "tests/support/temp_tree.h"

#include <QColor>
#include <QMap>
#include <QSize>
#include <QStringList>

#include <deque>
#include <functional>

namespace velumo::test {

// Template draws given in advance, then the first candidate.
class ScriptedDraws : public RandomSource
{
public:
    explicit ScriptedDraws(std::deque<int> draws = {}) : m_draws(std::move(draws)) {}
    void add(std::initializer_list<int> draws) { m_draws.insert(m_draws.end(), draws); }
    int index(int count) override;

private:
    std::deque<int> m_draws;
};

// The movie of a template as the library installs it; `slotCount` is its photo count.
using MovieMaker = std::function<QByteArray(const QString &name, int slotCount)>;

// A program folder with a small template library and photos of flat colours, so that every
// picture made from a photo (thumbnail, slot photo, album frame) tells which photo it shows.
// The library, in catalogue order: t1 one landscape slot, t2 two landscape slots, t3 one
// portrait slot, all 640 x 480 (t3 480 x 640), and the closing template.
class PhotoAlbumFixture
{
public:
    // Without a movie maker each movie is the text "movie <name>".
    explicit PhotoAlbumFixture(const MovieMaker &movies = {}, const QByteArray &closingMovie = "closing movie");

    // A JPEG of one flat colour under photos/; its absolute path.
    QString photo(const QString &name, QColor colour, QSize size = QSize(320, 240));
    // Imports `files` as one batch with the given template draws; fails the test on a failure.
    void import(const QStringList &files, std::initializer_list<int> draws = {});

    // Five landscape photos in one batch: A and B share instance 1, C has instance 2, D and E
    // share instance 3.
    void importFiveInThreeInstances();
    static QColor colour(const QString &name); // A red, B green, C blue, D yellow, E magenta, N cyan, P orange

    QStringList column(int col) const;
    QStringList listColumn(int col) const;
    // The colour at the centre of a picture file of the working tree (relative path).
    QColor centreColour(const QString &relative) const;
    // Which fixture photo a picture file shows ("?" when none).
    QString shows(const QString &relative) const;
    // The entries below a folder of the working tree by relative path, each file with the MD5
    // of its bytes.
    QMap<QString, QString> files(const QString &relativeFolder = QStringLiteral("smxcwjj/tp_wj")) const;
    QMap<QString, QString> workingFiles() const; // thumbnails and instances

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
    ScriptedDraws draws;
};

inline const QString kThumbnails = QStringLiteral("smxcwjj/tp_wj/tp_slt_1/");
inline const QString kInstances = QStringLiteral("smxcwjj/tp_wjj/tp_wjj/");

} // namespace velumo::test
