// A frame that starts from the pixels kept after an earlier paint must look exactly like the
// frame painted afresh, whatever changed in between.
#include "tests/swf_render/render_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

namespace velumo::swf::test {
namespace {

// The frame in two halves, each by its own renderer, as the banded painter does.
struct HalvesPainter
{
    Renderer top;
    Renderer bottom;

    QImage paint(const RenderNode &root, const Movie &movie, QSize size, QImage::Format format)
    {
        QImage image(size, format);
        image.fill(kUnpainted);
        top.paintRegion(image, root, movie, QRect(0, 0, size.width(), size.height() / 2));
        bottom.paintRegion(image, root, movie, QRect(0, size.height() / 2, size.width(), size.height()));
        return image;
    }
};

TEST(KeptPrefix, FramesStartedFromKeptPixelsLookAsPaintedAfresh)
{
    const ShapeDef backdrop = rectShape({0, 4000, 0, 3000}, solidFill(kBlue), 1);
    const ShapeDef square = rectShape({0, 1000, 0, 1000}, solidFill(kRed), 2);
    const ShapeDef disc = shapeOf(solidFill(kBlack), {circleContour(2000, 1500, 900)}, 3);
    QImage photo = blockImage(2, 2, 20, 20, {Qt::green, Qt::yellow, Qt::cyan, Qt::white});

    struct Case
    {
        const char *name;
        std::function<RenderNode(int paint)> frame;
        std::array<int, 4> reused; // drawings each of four paints takes from kept pixels
    };
    const auto masked = [&](int maskX) {
        RenderNode mask = shapeNode(disc, 2, scaleTranslate(1, 1, maskX, 0));
        mask.clipDepth = 3;
        return std::vector<RenderNode>{shapeNode(backdrop, 1), mask, shapeNode(square, 3, scaleTranslate(2, 2, 800, 600))};
    };
    const std::vector<Case> cases = {
        {"a square moving over a still backdrop",
         [&](int p) { return group({shapeNode(backdrop, 1), shapeNode(square, 2, scaleTranslate(1, 1, 300 * p, 500))}); },
         {0, 0, 1, 1}},
        {"the backdrop recoloured under a still square",
         [&](int p) {
             RenderNode back = shapeNode(backdrop, 1);
             if (p == 3)
                 back.colorTransform.gAdd = 200;
             return group({back, shapeNode(square, 2)});
         },
         {0, 0, 2, 0}},
        {"the mask moves, the masked square stays", [&](int p) { return group(masked(p == 3 ? 700 : 0)); },
         {0, 0, 2, 0}},
        {"the picture's pixels change",
         [&](int p) {
             if (p == 3)
                 photo.setPixel(5, 5, qRgb(255, 0, 255)); // changes its cacheKey too
             return group({shapeNode(backdrop, 1), pictureNode(photo, 2, scaleTranslate(1, 1, 400, 400))});
         },
         {0, 0, 2, 0}},
        {"a drawing added on top", [&](int p) {
             std::vector<RenderNode> children{shapeNode(backdrop, 1)};
             if (p == 3)
                 children.push_back(shapeNode(square, 2));
             return group(children);
         },
         {0, 0, 1, 1}},
        {"the top drawing removed", [&](int p) {
             std::vector<RenderNode> children{shapeNode(backdrop, 1)};
             if (p < 3)
                 children.push_back(shapeNode(square, 2));
             return group(children);
         },
         {0, 0, 2, 0}},
    };
    const Movie movie = stageMovie(200, 150);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(format);
            Renderer whole;
            HalvesPainter halves;
            for (int paint = 0; paint < 4; ++paint) {
                SCOPED_TRACE(paint);
                const RenderNode root = c.frame(paint);
                const QImage fresh = paintFrame(root, movie, {300, 225}, format);
                EXPECT_LE(largestDifference(paintFrame(whole, root, movie, {300, 225}, format), fresh), 2);
                EXPECT_EQ(whole.reusedDrawingCount(), c.reused[std::size_t(paint)]);
                EXPECT_LE(largestDifference(halves.paint(root, movie, {300, 225}, format), fresh), 2);
                EXPECT_EQ(halves.bottom.reusedDrawingCount(), c.reused[std::size_t(paint)]);
            }
        }
    }
}

TEST(KeptPrefix, AnotherSizeOrFormatPaintsAfresh)
{
    const ShapeDef backdrop = rectShape({0, 4000, 0, 3000}, solidFill(kBlue), 1);
    const ShapeDef square = rectShape({0, 1000, 0, 1000}, solidFill(kRed), 2);
    const RenderNode root = group({shapeNode(backdrop, 1), shapeNode(square, 2)});
    const Movie movie = stageMovie(200, 150);
    Renderer renderer;
    paintFrame(renderer, root, movie, {300, 225});
    paintFrame(renderer, root, movie, {300, 225});

    // A scene picture at another size between two frames of the output size.
    const QImage big = paintFrame(renderer, root, movie, {400, 300});
    EXPECT_EQ(renderer.reusedDrawingCount(), 0);
    EXPECT_LE(largestDifference(big, paintFrame(root, movie, {400, 300})), 0);
    const QImage premultiplied = paintFrame(renderer, root, movie, {300, 225}, QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(renderer.reusedDrawingCount(), 0);
    EXPECT_LE(largestDifference(premultiplied, paintFrame(root, movie, {300, 225})), 0);
}

} // namespace
} // namespace velumo::swf::test
