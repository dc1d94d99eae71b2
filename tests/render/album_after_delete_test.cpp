// An album made after photos were deleted and one was replaced: the album file is decoded and
// every frame's centre tells which photo it shows (each photo is one flat colour).
#include "core/project/photo_columns.h"
#include "media/photo_delete.h"
#include "media/photo_replacement.h"
#include "render/album_session.h"
#include "render/encoder/ffmpeg_mcl.h"
#include "tests/encoder/media_probe.h"
#include "tests/media/photo_album_fixture.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/qt_printers.h"
#include "tools/template_author/composer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using namespace velumo::test;

namespace {

constexpr int kFramesPerTemplate = 40;
const QColor kClosing(250, 250, 250);

// Templates whose slots show one at a time, full size at the stage centre: a two-slot template
// shows slot 1 for its first half and slot 2 for its second.
QByteArray movie(const QString &name, int slotCount)
{
    const QSize slot = name == u"t3.rar"_s ? QSize(480, 640) : QSize(640, 480);
    author::Composer composer(kFramesPerTemplate, std::vector<QSize>(size_t(slotCount), slot));
    const int share = kFramesPerTemplate / slotCount;
    for (int s = 1; s <= slotCount; ++s)
        composer.photo(s).at(960, 540).visibleDuring((s - 1) * share, s == slotCount ? composer.last() : s * share - 1);
    const swf::writer::Bytes bytes = composer.finish();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// The photos in the order the album shows them, each run of frames of one photo once.
QStringList photosShown(const QString &album, const PhotoAlbumFixture &fixture)
{
    QStringList shown;
    for (const QImage &frame : decodeVideoBand(album, QRect(156, 84, 8, 8))) {
        const QColor centre(frame.pixel(4, 4));
        for (const QString &name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"N"_s, u"P"_s}) {
            if (near(centre, fixture.colour(name), 35) && (shown.isEmpty() || shown.last() != name))
                shown << name;
        }
    }
    return shown;
}

class AlbumAfterDeleteTest : public ::testing::Test, protected PhotoAlbumFixture
{
protected:
    AlbumAfterDeleteTest()
        : PhotoAlbumFixture(movie, closingTemplate(30, kClosing))
    {
    }

    QString render()
    {
        FfmpegMcl library;
        AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, {});
        AlbumRequest request;
        request.kind = OutputKind::Dvd;
        request.videoOut = request.audioOut = tree.abs(u"相册.mpg"_s);
        request.shownName = u"相册"_s;
        request.width = 320;
        request.height = 176;
        session.run(request);
        return request.videoOut;
    }
};

TEST_F(AlbumAfterDeleteTest, EveryRemainingPhotoPlaysOnceInItsNewPlace)
{
    QStringList files;
    for (const QString &name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"P"_s})
        files << photo(name, colour(name));
    // A and B share a two-slot template, C has one of its own, D and E share one, P has one.
    import(files, {1, 0, 1, 0});
    ASSERT_EQ(column(photo_column::kInstance), QStringList({u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(photosShown(render(), *this), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"P"_s}));

    deletePhoto(model.form1, program, 2);  // C
    deletePhoto(model.form1, program, 4);  // P
    replacePhoto(model.form1, program, {}, {0, ReplacementSource::NewFile, photo(u"N"_s, colour(u"N"_s))}); // A
    ASSERT_EQ(column(photo_column::kName), QStringList({u"B"_s, u"D"_s, u"E"_s, u"N"_s}));

    // N took A's slot, so the first template shows N, then B; D and E's template moved up.
    EXPECT_EQ(photosShown(render(), *this), QStringList({u"N"_s, u"B"_s, u"D"_s, u"E"_s}));
}

} // namespace
