// Held photos keep moving: read from every written movie, each photo clip's placed matrix
// keeps changing through the last 60 % of the template, visibly, and never rests longer
// than 1.5 s. Also: no two templates of one catalogue class open and move the same way.
#include "tools/template_author/library.h"

#include "players/swf/reader/movie_reader.h"
#include "tests/template_author/movie_bytes.h"
#include "tests/template_author/template_test_name.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using namespace velumo::author;
using velumo::test::toByteArray;

namespace {

constexpr int kLongestRestFrames = 37; // 1.5 s at 25 frames a second
constexpr double kVisibleTravelPixels = 4;

QPointF mapTwips(const swf::Matrix &m, QPointF pixel)
{
    const double x = pixel.x() * 20, y = pixel.y() * 20;
    return {(m.a * x + m.c * y + m.tx) / 20, (m.b * x + m.d * y + m.ty) / 20};
}

// The farthest any corner of a w × h picture moves between two placements, in stage pixels.
double cornerTravel(const swf::Matrix &from, const swf::Matrix &to, QSize size)
{
    double far = 0;
    for (const QPointF corner : {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()),
                                 QPointF(size.width(), size.height())}) {
        const QPointF d = mapTwips(to, corner) - mapTwips(from, corner);
        far = std::max(far, std::hypot(d.x(), d.y()));
    }
    return far;
}

// The matrix of the clip named `name` in every frame of the movie.
std::vector<swf::Matrix> matricesOf(const swf::Movie &movie, const std::string &name)
{
    int depth = -1;
    swf::Matrix now;
    std::vector<swf::Matrix> out;
    for (const swf::Frame &frame : movie.root.frames) {
        for (const swf::DisplayCommand &command : frame.commands) {
            const auto *place = std::get_if<swf::PlaceCommand>(&command);
            if (!place)
                continue;
            if (depth < 0 && place->name && *place->name == name)
                depth = place->depth;
            if (place->depth == depth && place->matrix)
                now = *place->matrix;
        }
        out.push_back(now);
    }
    return depth < 0 ? std::vector<swf::Matrix>() : out;
}

class HeldPhotos : public ::testing::TestWithParam<std::size_t>
{
};

QString classOf(const TemplateDesign &design)
{
    std::set<Orientation> kinds;
    for (const Slot &s : design.photoSlots)
        kinds.insert(s.orientation);
    return kinds.size() == 1 ? orientationWord(*kinds.begin()) : u"gaojimoban"_s;
}

} // namespace

TEST_P(HeldPhotos, KeepMovingUntilTheEnd)
{
    const TemplateDesign &t = templateLibrary()[GetParam()];
    if (t.motion.kind == MotionKind::Still)
        GTEST_SKIP() << "still by design";
    const QByteArray bytes = toByteArray(composeMovie(t));
    const swf::Movie movie =
        swf::readMovie(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())));
    const int frames = int(movie.root.frames.size());
    const int from = int(std::ceil(frames * 0.4));
    for (std::size_t slot = 1; slot <= t.photoSlots.size(); ++slot) {
        const std::vector<swf::Matrix> m = matricesOf(movie, QString::asprintf("p%zu", slot).toStdString());
        ASSERT_EQ(int(m.size()), frames) << "slot " << slot << " has no clip";
        int rest = 0, longest = 0;
        for (int f = from + 1; f < frames; ++f) {
            rest = m[std::size_t(f)] == m[std::size_t(f - 1)] ? rest + 1 : 0;
            longest = std::max(longest, rest);
        }
        EXPECT_LE(longest, kLongestRestFrames) << "slot " << slot << " rests for " << longest << " frames";
        const QSize picture = arrivalSize(t.photoSlots[slot - 1]);
        EXPECT_GE(cornerTravel(m[std::size_t(from)], m.back(), picture), kVisibleTravelPixels)
            << "slot " << slot << " hardly moves in the last 60 % of the template";
    }
}

INSTANTIATE_TEST_SUITE_P(Library, HeldPhotos, ::testing::Range<std::size_t>(0, templateLibrary().size()), test::templateTestName);

TEST(LibraryMotion, FewTemplatesAreStillAndEachClassVariesItsOpeningsAndMotions)
{
    std::size_t still = 0;
    std::map<QString, std::map<std::pair<QString, MotionKind>, std::string>> seen; // class -> (transition, motion) -> file
    for (const TemplateDesign &t : templateLibrary()) {
        still += t.motion.kind == MotionKind::Still;
        EXPECT_FALSE(t.transition.isEmpty()) << t.file;
        const auto key = std::make_pair(t.transition, t.motion.kind);
        auto &ofClass = seen[classOf(t)];
        const auto [it, fresh] = ofClass.emplace(key, t.file);
        EXPECT_TRUE(fresh) << t.file << " opens and moves like " << it->second << " ("
                           << t.transition.toStdString() << ", " << motionName(t.motion.kind).toStdString() << ")";
        if (t.motion.kind != MotionKind::Still) {
            EXPECT_TRUE(t.motion.zoom == 0 || (t.motion.zoom >= 0.04 && t.motion.zoom <= 0.10)) << t.file;
        }
    }
    EXPECT_LE(still * 5, templateLibrary().size()) << "at most a fifth of the templates hold their photos still";
}
