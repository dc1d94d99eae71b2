/*
 * Checks PhotoFile against JPEGs that the fixtures build in a temporary tree. Each EXIF
 * orientation must put the quadrant colours of quadrantPicture into the right corners, at both
 * full and reduced render size. Grey, CMYK and progressive files must decode to the expected
 * colours. Unusable files must be refused with a Failure that names the file and the reason. The
 * stored size is the size in the file, while the displayed size is taken after orientation, so
 * orientations 5 to 8 swap width and height.
 */
#include "core/photo/photo_file.h"

#include "core/base/failure.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/temp_tree.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using namespace velumo::test;

namespace {

// Reads one pixel as a QColor so that near can compare it with the fixture's quadrant colours.
QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Where the stored quadrants end up once each EXIF orientation is applied.
TEST(PhotoFile, AppliesEveryStoredOrientationAtFullAndReducedScale)
{
    struct Case
    {
        int orientation;
        bool sideways;
        QColor topLeft;
        QColor topRight;
    };
    const Case cases[] = {
        {1, false, kTopLeft, kTopRight},     {2, false, kTopRight, kTopLeft},
        {3, false, kBottomRight, kBottomLeft}, {4, false, kBottomLeft, kBottomRight},
        {5, true, kTopLeft, kBottomLeft},    {6, true, kBottomLeft, kTopLeft},
        {7, true, kBottomRight, kTopRight},  {8, true, kTopRight, kBottomRight},
    };
    TempTree tree;
    const QSize stored(400, 240);
    // The same 400 × 240 picture is written to one file name for every case, encoded each time
    // with a different orientation tag.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.orientation);
        tree.writeFile(u"p.jpg"_s, encodeJpeg(quadrantPicture(stored), {JpegColour::Rgb, false, c.orientation}));
        const PhotoFile photo = PhotoFile::open(tree.abs(u"p.jpg"_s));
        EXPECT_EQ(photo.storedSize(), stored);
        const QSize displayed = c.sideways ? stored.transposed() : stored;
        ASSERT_EQ(photo.displayedSize(), displayed);
        // Renders at full size and at a quarter. A 400 × 240 picture displays as 400 × 240 or 100
        // × 60, and a sideways one as 240 × 400 or 60 × 100.
        for (const QSize size : {displayed, displayed / 4}) {
            const QImage image = photo.render(size);
            ASSERT_EQ(image.size(), size);
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
            // Samples sit 3 pixels in from the top corners, well inside the top quadrants even
            // when the image is only 60 pixels wide.
            EXPECT_TRUE(near(pixel(image, 3, 3), c.topLeft));
            EXPECT_TRUE(near(pixel(image, size.width() - 4, 3), c.topRight));
        }
    }
}

TEST(PhotoFile, DecodesGreyCmykAndProgressivePhotos)
{
    TempTree tree;
    struct Case
    {
        const char *name;
        JpegOptions options;
        QColor topLeft;
    };
    // A grey JPEG keeps only luminance, so the expected top-left colour is qGray of the fixture
    // colour repeated in all three channels.
    const int grey = qGray(kTopLeft.rgb());
    const Case cases[] = {
        {"grey", {JpegColour::Grey}, QColor(grey, grey, grey)},
        {"cmyk", {JpegColour::Cmyk}, kTopLeft},
        {"progressive", {JpegColour::Rgb, true}, kTopLeft},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tree.writeFile(u"p.jpg"_s, encodeJpeg(quadrantPicture(QSize(200, 100)), c.options));
        // A 200 × 100 picture is rendered at half size. The points (5, 5) and (95, 45) fall inside
        // the top-left and bottom-right quadrants.
        const QImage image = PhotoFile::open(tree.abs(u"p.jpg"_s)).render(QSize(100, 50));
        EXPECT_TRUE(near(pixel(image, 5, 5), c.topLeft)) << QColor(image.pixel(5, 5)).name().toStdString();
        EXPECT_TRUE(near(pixel(image, 95, 45), c.options.colour == JpegColour::Grey ? QColor(qGray(kBottomRight.rgb()), qGray(kBottomRight.rgb()), qGray(kBottomRight.rgb())) : kBottomRight));
    }
}

TEST(PhotoFile, RefusesUnusableFilesNamingFileAndReason)
{
    TempTree tree;
    const QByteArray good = encodeJpeg(quadrantPicture(QSize(64, 64)));
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString reason;
    };
    // Every case writes to the same name, which contains a space and non-ASCII characters; the
    // message must repeat that name exactly.
    const Case cases[] = {
        {"empty", QByteArray(), u"文件是空的"_s},
        {"cut off", good.first(good.size() / 2), u"文件不完整"_s},
        {"not a JPEG", "GIF89a not really", u"不是JPG图片"_s},
        {"decompression bomb", jpegClaimingSize(QSize(60000, 60000)), u"图片尺寸过大"_s},
        {"few bytes for a big frame", jpegClaimingSize(QSize(4000, 3000)), u"图片数据已损坏"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tree.writeFile(u"我的 相片.jpg"_s, c.bytes);
        try {
            PhotoFile::open(tree.abs(u"我的 相片.jpg"_s));
            ADD_FAILURE() << "accepted";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.message().contains(u"我的 相片.jpg"_s)) << failure.message().toStdString();
            EXPECT_TRUE(failure.message().contains(c.reason)) << failure.message().toStdString();
        }
    }
    // A file that does not exist is refused as well.
    EXPECT_THROW(PhotoFile::open(tree.abs(u"missing.jpg"_s)), Failure);
}

} // namespace
