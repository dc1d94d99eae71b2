// The selection preview box under the command column shows a photo as it is meant to be seen,
// whatever orientation its pixels are stored in.
#include "app/windows/selection_preview.h"

#include "tests/support/jpeg_fixtures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

using test::encodeJpeg;
using test::JpegColour;
using test::near;
using test::quadrantPicture;

// Each stored picture has four coloured quadrants. An orientation tag of 5 or more swaps width and
// height for display: a 300 x 200 picture tagged 6 shows as 200 x 300 and fits the box as 100 x
// 150. Unrotated, 300 x 200 scales by 160/300 to 160 x 106.
TEST(SelectionPreviewTest, APhotoStoredSidewaysKeepsItsShownShapeAndCorners)
{
    const struct
    {
        const char *what;
        QSize stored;
        int orientation;
        QSize shown; // fitted into the 160 x 150 box
        QColor topLeft;
        QColor topRight;
    } cases[] = {
        {"portrait stored sideways (6)", {300, 200}, 6, {100, 150}, test::kBottomLeft, test::kTopLeft},
        {"landscape stored sideways (8)", {200, 300}, 8, {160, 106}, test::kTopRight, test::kBottomRight},
        {"portrait stored upright", {200, 300}, 1, {100, 150}, test::kTopLeft, test::kTopRight},
        {"landscape stored upright", {300, 200}, 0, {160, 106}, test::kTopLeft, test::kTopRight},
    };
    test::TempTree tree;
    QWidget window;
    SelectionPreview preview(&window);
    // The widget is bigger than the 160 x 150 fitting box, and the expected sizes follow that box,
    // not this size.
    preview.resize(170, 186);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = tree.abs(u"photo.jpg"_s);
        tree.writeFile(u"photo.jpg"_s, encodeJpeg(quadrantPicture(c.stored), {JpegColour::Rgb, false, c.orientation}));
        // Landscape is taken from the expected shown size, width at least height, as a caller
        // would take it from the displayed size.
        const bool landscape = c.shown.width() >= c.shown.height();
        // The photo table keeps the displayed size, as the import measured it.
        const QSize displayed = c.orientation >= 5 ? c.stored.transposed() : c.stored;

        // The last argument is empty, so there is no thumbnail to fall back on and the picture
        // must come from the JPEG itself.
        preview.showPhoto(file, displayed, landscape, QString());

        // Corners are sampled 5 pixels in from the top and side edges, well inside the quadrants.
        // They are compared with near() so JPEG colour loss does not fail them.
        const QImage shown = preview.picture()->pixmap().toImage();
        EXPECT_EQ(shown.size(), c.shown);
        EXPECT_TRUE(near(QColor(shown.pixel(5, 5)), c.topLeft)) << QColor(shown.pixel(5, 5)).name().toStdString();
        EXPECT_TRUE(near(QColor(shown.pixel(shown.width() - 6, 5)), c.topRight));
    }
}

TEST(SelectionPreviewTest, APhotoThatHasGoneIsShownByItsThumbnail)
{
    test::TempTree tree;
    QImage thumbnail(200, 150, QImage::Format_RGB32);
    thumbnail.fill(QColor(40, 160, 90));
    ASSERT_TRUE(thumbnail.save(tree.abs(u"thumb.bmp"_s)));
    QWidget window;
    SelectionPreview preview(&window);
    // The JPEG path does not exist, so the preview must use the thumbnail file. The 200 x 150
    // thumbnail fits the box as 160 x 120, and its centre pixel keeps the fill colour.
    preview.showPhoto(tree.abs(u"gone.jpg"_s), QSize(400, 300), true, tree.abs(u"thumb.bmp"_s));
    const QImage shown = preview.picture()->pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(160, 120));
    EXPECT_TRUE(near(QColor(shown.pixel(80, 60)), QColor(40, 160, 90)));
}

} // namespace
} // namespace velumo
