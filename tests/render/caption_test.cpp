// Moving captions in the album, measured on the decoded frames: when each caption comes in,
// how far it has moved two seconds later, and that a second render shows the same.
#include "render/album_session.h"

#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "effects/effect_catalogue.h"
#include "effects/text_effect.h"
#include "tests/encoder/media_probe.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

constexpr int kCaptionWidth = 640; // a third of 1920: captions move 1 pixel a frame
constexpr int kCaptionHeight = 360;

struct Caption
{
    int position;     // in the effect list
    QString start;
    QString colourName;
    int colourNumber;
    std::function<bool(QColor)> isColour;
};

const Caption kCaptions[] = {
    {1, u"00:01"_s, u"clAqua"_s, 0xFFFF00, [](QColor c) { return c.red() < 90 && c.green() > 170 && c.blue() > 170; }},
    {2, u"00:02"_s, u"clFuchsia"_s, 0xFF00FF, [](QColor c) { return c.red() > 170 && c.green() < 90 && c.blue() > 170; }},
    {3, u"00:03"_s, u"clLime"_s, 0x00FF00, [](QColor c) { return c.red() < 90 && c.green() > 170 && c.blue() < 90; }},
};

// The extent of a caption's colour in a frame: leftmost and rightmost column, top and bottom row.
struct Extent
{
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
    bool found() const { return right >= 0; }
};

Extent extentOf(const QImage &frame, const std::function<bool(QColor)> &isColour)
{
    Extent extent;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (!isColour(QColor(frame.pixel(x, y))))
                continue;
            extent.left = extent.left < 0 ? x : std::min(extent.left, x);
            extent.right = std::max(extent.right, x);
            extent.top = extent.top < 0 ? y : extent.top;
            extent.bottom = std::max(extent.bottom, y);
        }
    }
    return extent;
}

class CaptionAlbumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(30, Qt::black));
        test::addInstance(tree, model, 1, 300, Qt::black, test::slotTemplate(300));
        for (const Caption &c : kCaptions)
            addCaption(c, 14);
    }

    void addCaption(const Caption &c, int size)
    {
        TextEffect effect;
        const EffectMotionChoice motion = effectMotionAt(c.position);
        effect.text = u"字幕字幕"_s;
        effect.start = c.start;
        effect.motion = motion.token;
        effect.x = motion.x;
        effect.y = motion.y;
        effect.name = effectNames().at(c.position);
        effect.colourName = c.colourName;
        effect.colourNumber = c.colourNumber;
        effect.size = size;
        effect.bold = true;
        model.form1.ListView_Label.appendRow(textEffectCells(effect));
    }

    QString render(const QString &name)
    {
        return test::renderDvdAlbum(program, model, tree.abs(name), {kCaptionWidth, kCaptionHeight});
    }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
};

TEST_F(CaptionAlbumTest, CaptionsComeInAtTheirTimeAndMoveAtTheirSpeedAndASecondRenderIsTheSame)
{
    const QString album = render(u"first.mpg"_s);
    for (const Caption &c : kCaptions) {
        SCOPED_TRACE(c.colourName.toStdString());
        const int start = c.start.right(2).toInt() * 25; // the first frame that shows its second
        EXPECT_FALSE(extentOf(test::decodeFrame(album, start - 1), c.isColour).found()) << "not before its time";
        const Extent early = extentOf(test::decodeFrame(album, start + 25), c.isColour);
        const Extent late = extentOf(test::decodeFrame(album, start + 75), c.isColour);
        ASSERT_TRUE(early.found());
        ASSERT_TRUE(late.found());
        // Two seconds, 50 frames, at 3 pixels a frame on 1920 pixels: 50 pixels here.
        if (c.position == 1) {
            EXPECT_NEAR(late.right - early.right, 50, 2) << "left to right";
            EXPECT_GT(early.bottom, kCaptionHeight * 256 / 289) << "along the foot of the frame";
        } else if (c.position == 2) {
            EXPECT_NEAR(late.bottom - early.bottom, 50, 2) << "top to bottom";
            EXPECT_NEAR(early.left, 144 * kCaptionWidth / 513, 4) << "on its fixed line";
        } else {
            EXPECT_NEAR(early.left - late.left, 50, 2) << "right to left";
        }
    }
    for (const Caption &c : kCaptions) {
        // Half a second in, every caption has come a dozen pixels into the frame.
        const int start = c.start.right(2).toInt() * 25;
        const Extent first = extentOf(test::decodeFrame(album, start + 12), c.isColour);
        EXPECT_TRUE(first.found()) << c.colourName.toStdString() << " shows half a second in";
    }

    const QString again = render(u"second.mpg"_s);
    for (int frame : {30, 60, 100, 160}) {
        EXPECT_LT(test::meanDifference(test::decodeFrame(album, frame), test::decodeFrame(again, frame)), 0.2)
            << "frame " << frame;
    }
    for (int row = 0; row < model.form1.ListView_Label.rowCount(); ++row)
        EXPECT_EQ(model.form1.ListView_Label.cell(row, 3), u"tingzhi"_s) << "states reset after the render";
}

// The left-to-right motion runs along the line stored for small captions near the foot of the
// frame; a large caption there is drawn whole, as high as the same caption drawn in the middle.
TEST_F(CaptionAlbumTest, ALargeCaptionOnTheFootLineIsDrawnWhole)
{
    model.form1.ListView_Label.clear();
    const Caption &alongTheFoot = kCaptions[2];
    Caption fromTheTop = kCaptions[1];
    Caption alongTheFootNow = alongTheFoot;
    alongTheFootNow.position = 1;
    alongTheFootNow.start = fromTheTop.start = u"00:01"_s;
    addCaption(alongTheFootNow, 28);
    addCaption(fromTheTop, 28);

    const QImage frame = test::decodeFrame(render(u"large.mpg"_s), 125);
    const Extent foot = extentOf(frame, alongTheFoot.isColour);
    const Extent middle = extentOf(frame, fromTheTop.isColour);
    ASSERT_TRUE(foot.found());
    ASSERT_TRUE(middle.found());
    ASSERT_GT(middle.top, 2) << "the reference caption has come wholly into the frame";
    EXPECT_LT(foot.bottom, kCaptionHeight - 2) << "clear of the frame's bottom edge";
    EXPECT_NEAR(foot.bottom - foot.top, middle.bottom - middle.top, 2) << "as high as the whole caption";
}

} // namespace
