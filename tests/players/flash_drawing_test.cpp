// Movies written byte by byte (not by the project's writer), read, played and painted: the
// pixels must be what the Flash format's drawing rules give.
#include "tests/players/loaded_movie.h"
#include "tests/swf_reader/swf_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using namespace velumo::swf;
using namespace velumo::swf::test;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rect kWholeStage{0, 4000, 0, 2000}; // 200 x 100 px

struct Probe
{
    int x;
    int y;
    QColor colour;
    int tolerance = 3;
};

QImage paintMovie(const Bytes &movie, int frame = 0, QSize size = {200, 100})
{
    velumo::test::LoadedMovie loaded(movie);
    return loaded.frame(frame, size);
}

void expectProbes(const QImage &image, const std::vector<Probe> &probes, const char *what)
{
    for (const Probe &p : probes) {
        const QColor seen = image.pixelColor(p.x, p.y);
        EXPECT_TRUE(velumo::test::closeRgb(seen, p.colour, p.tolerance))
            << what << " at (" << p.x << ", " << p.y << "): " << seen.name().toStdString() << ", expected "
            << p.colour.name().toStdString();
    }
}

Bytes placeAtDepth(std::uint16_t depth, std::uint16_t id, const Matrix &m = {})
{
    return tag(kPlaceObject2, cat({Bytes{0x06}, le16(depth), le16(id), matrix(m)}));
}

// The records of a rectangle filled with fill style 1 (and stroked with line style `line`).
ShapeRecords rectangleRecords(Rect r, unsigned line = 0)
{
    ShapeRecords records(1, line == 0 ? 0 : 1);
    StyleChange start{Point{r.xMin, r.yMin}, std::nullopt, 1u, std::nullopt};
    if (line != 0)
        start.line = line;
    records.change(start)
        .line(r.xMax - r.xMin, 0)
        .line(0, r.yMax - r.yMin)
        .line(r.xMin - r.xMax, 0)
        .line(0, r.yMin - r.yMax);
    return records;
}

// DefineShape4 body: id, shape and edge bounds, flags, styles, records.
Bytes shape4Body(std::uint16_t id, Rect bounds, const Bytes &fills, const Bytes &lines, ShapeRecords &records,
                 std::uint8_t flags = 0)
{
    return cat({le16(id), rect(bounds), rect(bounds), Bytes{flags}, fills, lines, records.end()});
}

// A gradient FILLSTYLE with RGBA records; `focal` only for type 0x13.
Bytes gradientFill(std::uint8_t type, const Matrix &m, unsigned spread, unsigned interpolation,
                   const std::vector<std::pair<std::uint8_t, Rgba>> &records, double focal = 0)
{
    Bytes out{type};
    const Bytes mat = matrix(m);
    out.insert(out.end(), mat.begin(), mat.end());
    out.push_back(std::uint8_t(spread << 6 | interpolation << 4 | records.size()));
    for (const auto &[ratio, c] : records) {
        const Bytes record{ratio, c.r, c.g, c.b, c.a};
        out.insert(out.end(), record.begin(), record.end());
    }
    if (type == 0x13) {
        const Bytes point = le16(std::uint16_t(std::int16_t(focal * 256)));
        out.insert(out.end(), point.begin(), point.end());
    }
    return out;
}

// A movie whose whole stage is one rectangle filled with `fill`, drawn by DefineShape4.
Bytes filledStage(const Bytes &fill)
{
    ShapeRecords records = rectangleRecords(kWholeStage);
    const Bytes shape = shape4Body(1, kWholeStage, cat({Bytes{1}, fill}), Bytes{0}, records);
    return movieBytes(cat({tag(kDefineShape4, shape), placeAtDepth(1, 1), kShowFrameTag, kEndTag}));
}

// The gradient square (-16384..16384 twips) stretched over `widthPx` pixels centred at
// (`centreX`, `centreY`) px, the same scale on both axes.
Matrix gradientSquare(double widthPx, double centreX, double centreY)
{
    Matrix m;
    m.a = m.d = widthPx * 20 / 32768.0;
    m.tx = centreX * 20;
    m.ty = centreY * 20;
    return m;
}

QColor grey(int level)
{
    return QColor(level, level, level);
}

} // namespace

// A linear gradient across the whole 200 px stage: ratio r sits at x = r / 255 * 200 px.
TEST(FlashDrawing, GradientStopsInFileOrderWithHardEdges)
{
    const Matrix across = gradientSquare(200, 100, 50);
    struct Case
    {
        const char *what;
        std::vector<std::pair<std::uint8_t, Rgba>> records;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases{
        {"two stops at one ratio make a hard edge",
         {{128, kRed}, {128, kBlue}},
         {{10, 50, Qt::red}, {99, 50, Qt::red}, {102, 50, Qt::blue}, {190, 50, Qt::blue}}},
        {"a hard edge inside a ramp",
         {{0, kBlack}, {128, kWhite}, {128, kRed}, {255, kBlue}},
         {{50, 50, grey(128), 4}, {99, 50, grey(253), 4}, {102, 50, QColor(250, 0, 5), 4}, {150, 50, QColor(127, 0, 128), 4}}},
        {"a ratio below an earlier one is passed over: blue holds to 200, then green",
         {{0, kRed}, {200, kBlue}, {100, kGreen}},
         {{78, 50, QColor(127, 0, 128), 4}, {150, 50, QColor(10, 0, 245), 4}, {160, 50, QColor(0, 255, 0)},
          {195, 50, QColor(0, 255, 0)}}},
        {"a first stop above the second holds its colour up to where the ramp starts",
         {{100, kRed}, {50, kBlue}, {255, kGreen}},
         {{20, 50, Qt::red}, {37, 50, Qt::red}, {41, 50, QColor(0, 4, 251), 4}, {199, 50, QColor(0, 254, 1), 4}}},
    };
    for (const Case &c : cases)
        expectProbes(paintMovie(filledStage(gradientFill(0x10, across, 0, 0, c.records))), c.probes, c.what);
}

TEST(FlashDrawing, LinearRgbGradientsMixInLinearLight)
{
    const Matrix across = gradientSquare(200, 100, 50);
    // Half-way from red to blue, each channel is at half its linear light: sRGB 188, not 128.
    expectProbes(paintMovie(filledStage(gradientFill(0x10, across, 0, 1, {{0, kRed}, {255, kBlue}}))),
                 {{50, 50, QColor(224, 0, 138), 4}, {100, 50, QColor(187, 0, 188), 4}, {150, 50, QColor(136, 0, 225), 4}},
                 "linear RGB");
    expectProbes(paintMovie(filledStage(gradientFill(0x10, across, 0, 0, {{0, kRed}, {255, kBlue}}))),
                 {{100, 50, QColor(127, 0, 128), 3}}, "sRGB");
}

TEST(FlashDrawing, FocalGradientStartsAtItsFocalPoint)
{
    // A circle of radius 50 px centred at (100, 50), focal point half-way to the right rim
    // (125, 50); black at the focal point to white on the circle, so grey = ratio.
    const Bytes fill = gradientFill(0x13, gradientSquare(100, 100, 50), 0, 0, {{0, kBlack}, {255, kWhite}}, 0.5);
    expectProbes(paintMovie(filledStage(fill)),
                 {{125, 50, grey(6), 4},
                  {100, 50, grey(83), 4},
                  {75, 50, grey(168), 4},
                  {140, 50, grey(158), 4},
                  {125, 30, grey(117), 4},
                  {100, 20, grey(157), 4},
                  {10, 10, grey(255)}}, // outside the circle: padded with the last stop
                 "focal gradient");
}

TEST(FlashDrawing, SpreadModesBeyondTheGradientSquare)
{
    // Black to white over 40 px, x = 80..120; probes 10 px outside on each side.
    struct Case
    {
        const char *what;
        unsigned spread;
        int left;  // grey at x = 70
        int right; // grey at x = 130
    };
    for (const Case &c : {Case{"pad", 0, 0, 255}, Case{"reflect", 1, 61, 188}, Case{"repeat", 2, 194, 67}}) {
        const Bytes fill = gradientFill(0x10, gradientSquare(40, 100, 50), c.spread, 0, {{0, kBlack}, {255, kWhite}});
        expectProbes(paintMovie(filledStage(fill)), {{70, 50, grey(c.left), 4}, {130, 50, grey(c.right), 4}}, c.what);
    }
}

namespace {

struct Line2
{
    std::uint16_t width = 20; // twips
    CapStyle startCap = CapStyle::Round;
    CapStyle endCap = CapStyle::Round;
    JoinStyle join = JoinStyle::Round;
    double miterLimit = 3;
    bool noHScale = false;
    bool noVScale = false;
    bool pixelHinting = false;
    bool noClose = false;
};

// A LINESTYLE2 with an RGBA colour: black.
Bytes lineStyle2(const Line2 &l)
{
    const auto flags1 = std::uint8_t(unsigned(l.startCap) << 6 | unsigned(l.join) << 4 | unsigned(l.noHScale) << 2
                                     | unsigned(l.noVScale) << 1 | unsigned(l.pixelHinting));
    const auto flags2 = std::uint8_t(unsigned(l.noClose) << 2 | unsigned(l.endCap));
    Bytes out = cat({le16(l.width), Bytes{flags1, flags2}});
    if (l.join == JoinStyle::Miter)
        out = cat({out, le16(std::uint16_t(l.miterLimit * 256))});
    return cat({out, Bytes{0, 0, 0, 255}});
}

// A movie with one DefineShape4 stroking the polyline `points` (pixels) with `line`, placed
// with `placement`.
Bytes strokedPolyline(const Line2 &line, const std::vector<QPoint> &points, const Matrix &placement = {})
{
    ShapeRecords records(0, 1);
    records.change({Point{points[0].x() * 20, points[0].y() * 20}, std::nullopt, std::nullopt, 1u});
    for (std::size_t i = 1; i < points.size(); ++i)
        records.line((points[i].x() - points[i - 1].x()) * 20, (points[i].y() - points[i - 1].y()) * 20);
    const Bytes shape = shape4Body(1, kWholeStage, Bytes{0}, cat({Bytes{1}, lineStyle2(line)}), records);
    return movieBytes(cat({tag(kDefineShape4, shape), placeAtDepth(1, 1, placement), kShowFrameTag, kEndTag}));
}

Matrix scaledAt(double sx, double sy, double tyTwips)
{
    Matrix m;
    m.a = sx;
    m.d = sy;
    m.ty = tyTwips;
    return m;
}

const QColor kInk = Qt::black;
const QColor kPaper = Qt::white;

} // namespace

TEST(FlashDrawing, LineWidthsAndTheNoScaleFlags)
{
    // A horizontal line 50 px long in the shape, at y = 0, scaled and moved down to y = 50 px
    // (50.5 px, a pixel centre, for the one-pixel cases).
    const std::vector<QPoint> line{{0, 0}, {50, 0}};
    struct Case
    {
        const char *what;
        Line2 style;
        Matrix placement;
        std::vector<Probe> probes;
    };
    Line2 hairline;
    hairline.width = 0;
    Line2 fixed;
    fixed.noHScale = fixed.noVScale = true;
    Line2 noH;
    noH.noHScale = true;
    Line2 noV;
    noV.noVScale = true;
    const std::vector<Case> cases{
        {"a width of 0 stays one pixel under a 4x scale", hairline, scaledAt(4, 4, 1010),
         {{100, 50, kInk}, {100, 49, kPaper}, {100, 51, kPaper}}},
        {"a 1 px line scales to 4 px", Line2{}, scaledAt(4, 4, 1000),
         {{100, 48, kInk}, {100, 51, kInk}, {100, 46, kPaper}, {100, 53, kPaper}}},
        {"with both no-scale flags it stays 1 px", fixed, scaledAt(4, 4, 1010),
         {{100, 50, kInk}, {100, 49, kPaper}, {100, 51, kPaper}}},
        {"no horizontal scale: the vertical scale 2 makes it 2 px", noH, scaledAt(4, 2, 1000),
         {{100, 49, kInk}, {100, 50, kInk}, {100, 47, kPaper}, {100, 52, kPaper}}},
        {"no vertical scale: the horizontal scale 4 makes it 4 px", noV, scaledAt(4, 2, 1000),
         {{100, 48, kInk}, {100, 51, kInk}, {100, 46, kPaper}, {100, 53, kPaper}}},
    };
    for (const Case &c : cases)
        expectProbes(paintMovie(strokedPolyline(c.style, line, c.placement)), c.probes, c.what);
}

TEST(FlashDrawing, CapsJoinsAndNoClose)
{
    auto styled = [](CapStyle start, CapStyle end, JoinStyle join = JoinStyle::Round, bool noClose = false) {
        Line2 l;
        l.width = 400; // 20 px
        l.startCap = start;
        l.endCap = end;
        l.join = join;
        l.noClose = noClose;
        return l;
    };
    const std::vector<QPoint> bar{{50, 50}, {150, 50}};
    // Right, then up: the outer corner of the join lies below and right of (100, 70).
    const std::vector<QPoint> corner{{40, 70}, {100, 70}, {100, 20}};
    const std::vector<QPoint> square{{50, 20}, {150, 20}, {150, 80}, {50, 80}, {50, 20}};
    struct Case
    {
        const char *what;
        Line2 style;
        std::vector<QPoint> points;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases{
        {"round caps", styled(CapStyle::Round, CapStyle::Round), bar, {{45, 50, kInk}, {41, 42, kPaper}, {155, 50, kInk}}},
        {"square caps", styled(CapStyle::Square, CapStyle::Square), bar, {{45, 50, kInk}, {41, 42, kInk}, {158, 57, kInk}}},
        {"no caps", styled(CapStyle::None, CapStyle::None), bar, {{45, 50, kPaper}, {55, 50, kInk}, {155, 50, kPaper}}},
        {"a round start and no end cap", styled(CapStyle::Round, CapStyle::None), bar,
         {{45, 50, kInk}, {41, 42, kPaper}, {155, 50, kPaper}}},
        {"no start cap and a square end", styled(CapStyle::None, CapStyle::Square), bar,
         {{45, 50, kPaper}, {158, 42, kInk}, {158, 57, kInk}}},
        {"round join", styled(CapStyle::None, CapStyle::None, JoinStyle::Round), corner,
         {{106, 75, kInk}, {108, 78, kPaper}}},
        {"bevel join", styled(CapStyle::None, CapStyle::None, JoinStyle::Bevel), corner,
         {{103, 73, kInk}, {106, 75, kPaper}, {108, 78, kPaper}}},
        {"miter join", styled(CapStyle::None, CapStyle::None, JoinStyle::Miter), corner,
         {{106, 75, kInk}, {108, 78, kInk}}},
        {"a closed outline joins where it starts", styled(CapStyle::None, CapStyle::None, JoinStyle::Miter), square,
         {{43, 13, kInk}, {157, 13, kInk}}},
        {"NoClose leaves the start corner open", styled(CapStyle::None, CapStyle::None, JoinStyle::Miter, true), square,
         {{43, 13, kPaper}, {157, 13, kInk}, {45, 25, kInk}}},
    };
    for (const Case &c : cases)
        expectProbes(paintMovie(strokedPolyline(c.style, c.points)), c.probes, c.what);
}

TEST(FlashDrawing, PixelHintingSnapsAOnePixelLineToARow)
{
    // A 1 px line a quarter pixel below the centre of row 50: spread over rows 49 and 50
    // unhinted, all in row 50 hinted.
    const std::vector<QPoint> line{{20, 0}, {180, 0}};
    Line2 hinted;
    hinted.pixelHinting = true;
    expectProbes(paintMovie(strokedPolyline(hinted, line, scaledAt(1, 1, 1005))),
                 {{100, 50, kInk}, {100, 49, kPaper}, {100, 51, kPaper}}, "hinted");
    const QImage plain = paintMovie(strokedPolyline(Line2{}, line, scaledAt(1, 1, 1005)));
    EXPECT_GT(qGray(plain.pixel(100, 49)), 100) << "unhinted: row 49 partly covered";
    EXPECT_LT(qGray(plain.pixel(100, 49)), 240) << "unhinted: row 49 partly covered";
}
