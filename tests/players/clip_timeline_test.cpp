// Clips inside a movie play on their own timelines, one frame per tick, and setting a frame
// shows the picture of playing the movie from its start. Movies written byte by byte.
#include "tests/players/action_bytes.h"
#include "tests/players/loaded_movie.h"
#include "tests/swf_reader/swf_fixture.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <map>

using namespace velumo;
using namespace velumo::swf;
using namespace velumo::swf::test;
using velumo::test::ActionBytes;
using velumo::test::LoadedMovie;

namespace {

constexpr std::uint16_t kSquareId = 1;
constexpr std::uint16_t kClipId = 2;
constexpr int kClipFrames = 4;
constexpr int kSlotPixels = 20;

Bytes clipPlace(std::uint16_t depth, std::uint16_t id, double txPixels, double tyPixels)
{
    Matrix m;
    m.tx = txPixels * 20;
    m.ty = tyPixels * 20;
    return tag(kPlaceObject2, cat({Bytes{0x06}, le16(depth), le16(id), matrix(m)}));
}

Bytes clipMove(std::uint16_t depth, double txPixels)
{
    Matrix m;
    m.tx = txPixels * 20;
    return tag(kPlaceObject2, cat({Bytes{0x05}, le16(depth), matrix(m)}));
}

// A red 20 x 20 px square at the shape's origin.
Bytes redSquare()
{
    ShapeRecords records(1, 0);
    records.change({Point{0, 0}, std::nullopt, 1u, std::nullopt})
        .line(kSlotPixels * 20, 0)
        .line(0, kSlotPixels * 20)
        .line(-kSlotPixels * 20, 0)
        .line(0, -kSlotPixels * 20);
    const Bytes fills = cat({Bytes{1}, solidRgba({255, 0, 0, 255})});
    return tag(kDefineShape3, shapeBody(kSquareId, {0, 400, 0, 400}, fills, Bytes{0}, records));
}

Bytes doAction(const std::vector<std::uint8_t> &actions)
{
    return tag(kDoAction, actions);
}

struct ClipMovie
{
    int rootFrames = 1;
    std::vector<std::uint8_t> rootFrame0Actions;          // empty: none
    std::map<int, std::vector<std::uint8_t>> clipActions; // by clip frame
};

// The clip shows the square in slot k (x = 20·k px) on its frame k; it sits at y = 40 px.
Bytes movieWithClip(const ClipMovie &layout)
{
    Bytes clipTags;
    for (int f = 0; f < kClipFrames; ++f) {
        clipTags = cat({clipTags, f == 0 ? clipPlace(1, kSquareId, 0, 0) : clipMove(1, f * kSlotPixels)});
        if (const auto found = layout.clipActions.find(f); found != layout.clipActions.end())
            clipTags = cat({clipTags, doAction(found->second)});
        clipTags = cat({clipTags, kShowFrameTag});
    }
    const Bytes clip = tag(kDefineSprite, cat({le16(kClipId), le16(kClipFrames), clipTags, kEndTag}));

    Bytes rootTags = cat({redSquare(), clip, clipPlace(1, kClipId, 0, 40)});
    if (!layout.rootFrame0Actions.empty())
        rootTags = cat({rootTags, doAction(layout.rootFrame0Actions)});
    for (int f = 0; f < layout.rootFrames; ++f)
        rootTags = cat({rootTags, kShowFrameTag});
    return movieBytes(cat({rootTags, kEndTag}), std::uint16_t(layout.rootFrames));
}

// Which slot shows the red square: -1 when none or several do.
int slotShown(const QImage &image)
{
    int slot = -1;
    for (int s = 0; s < 6; ++s) {
        if (!velumo::test::closeRgb(image.pixelColor(s * kSlotPixels + 10, 50), Qt::red))
            continue;
        if (slot >= 0)
            return -1;
        slot = s;
    }
    return slot;
}

std::vector<std::uint8_t> gotoFrame(std::uint16_t frame, bool play)
{
    ActionBytes actions;
    actions.record(0x81, {std::uint8_t(frame & 0xFF), std::uint8_t(frame >> 8)});
    if (play)
        actions.op(0x06);
    return actions.end();
}

const std::vector<std::uint8_t> kStop = ActionBytes().op(0x07).end();

} // namespace

TEST(ClipTimeline, ClipsPlayOnTheirOwnTimelines)
{
    struct Step
    {
        int frameNum;
        int slot;
    };
    struct Case
    {
        const char *what;
        ClipMovie layout;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"a one-frame root: the clip plays and loops", {1, {}, {}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {6, 2}, {1, 1}}},
        {"a root stopped by its own script does not stop the clip", {2, kStop, {}}, {{0, 0}, {3, 3}, {5, 1}}},
        {"stop() in the clip's frame 2 holds the clip there", {1, {}, {{2, kStop}}}, {{1, 1}, {2, 2}, {5, 2}, {9, 2}, {1, 1}}},
        {"gotoAndStop(3) in the clip's frame 1", {1, {}, {{1, gotoFrame(3, false)}}}, {{0, 0}, {1, 3}, {4, 3}}},
        {"gotoAndPlay(1) in the clip's frame 3 loops frames 1 to 3",
         {1, {}, {{3, gotoFrame(1, true)}}},
         {{2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 2}}},
    };
    for (const Case &c : cases) {
        LoadedMovie movie(movieWithClip(c.layout));
        movie.player().stop();
        for (const Step &step : c.steps)
            EXPECT_EQ(slotShown(movie.frame(step.frameNum)), step.slot) << c.what << ", frame " << step.frameNum;
    }
}

TEST(ClipTimeline, ClipScriptsActOnTheClipNotTheRoot)
{
    LoadedMovie movie(movieWithClip({3, {}, {{1, kStop}}}));
    EXPECT_EQ(slotShown(movie.frame(2)), 1);
    EXPECT_EQ(movie.player().frameNum(), 2) << "the clip's stop() left the root alone";
}

TEST(ClipTimeline, SettingAFrameShowsThePictureOfPlayingFromTheStart)
{
    // Frames set in order, then out of order, in a one-frame root and in a three-frame root whose
    // first frame has a script.
    const auto rootScript = ActionBytes().setVariable("seen", "1").end();
    for (const ClipMovie &layout : {ClipMovie{1, {}, {{3, gotoFrame(1, true)}}}, ClipMovie{3, rootScript, {{3, gotoFrame(1, true)}}}}) {
        LoadedMovie played(movieWithClip(layout));
        std::vector<QImage> inOrder;
        for (int f = 0; f < 8; ++f)
            inOrder.push_back(played.frame(f));
        EXPECT_EQ(slotShown(inOrder[5]), 1) << layout.rootFrames << "-frame root";

        LoadedMovie jumped(movieWithClip(layout));
        for (const int f : {5, 2, 7, 0, 3, 3, 4, 5, 6}) {
            const QImage image = jumped.frame(f);
            EXPECT_TRUE(image == inOrder[std::size_t(f)]) << "frame " << f << " set out of order, " << layout.rootFrames
                                                          << "-frame root";
        }
    }
}

TEST(ClipTimeline, TraceDoesNotEndTheActionBlock)
{
    const auto actions = ActionBytes().pushStrings({"a message"}).op(0x26).setVariable("after", "yes").end();
    LoadedMovie movie(movieWithClip({1, actions, {}}));
    EXPECT_EQ(movie.player().getVariable(QStringLiteral("after")), QStringLiteral("yes"));
}

TEST(ClipTimeline, Swf2pngPaintsTheFrameAfterThatManyTicks)
{
    LoadedMovie movie(movieWithClip({1, {}, {}}));
    const QString out = movie.path() + QStringLiteral(".png");
    QProcess tool;
    tool.start(QStringLiteral(VELUMO_SWF2PNG), {movie.path(), QStringLiteral("2"), QStringLiteral("200"),
                                                QStringLiteral("100"), out});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(slotShown(QImage(out)), 2);
}
