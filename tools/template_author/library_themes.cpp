// Themed sets: weddings, birthdays, travel, a baby growing up, festivals, graduation and the
// four seasons. Each theme has its palette, a still backdrop (kept still so the player's
// still-picture caches keep working), vector ornaments and a title; the templates combine a
// theme with a layout, an opening from the previous scene and a motion for the held photos.
#include "tools/template_author/library_parts.h"
#include "tools/template_author/ornaments.h"
#include "tools/template_author/pieces.h"
#include "tools/template_author/shapes.h"

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace velumo::author::parts {

namespace {

// ------------------------------------------------------------------------------- ornaments

constexpr int kOrnamentsIn = 20;
constexpr int kOrnamentsShown = 40;

Element &ornament(Composer &c, const QPainterPath &path, const QColor &colour, QPointF at, double turn = 0)
{
    Element &e = c.shape(shapes::path(path, colour));
    e.at(at).turn(turn).fade(kOrnamentsIn, kOrnamentsShown, 0, 1);
    return e;
}

void weddingOrnaments(Composer &c, unsigned seed)
{
    ornament(c, ornaments::weddingRings(70), QColor(232, 196, 120), {1760, 930}, -12);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> turn(-25, 25);
    const QPointF spots[] = {{140, 150}, {250, 90}, {110, 300}, {150, 900}, {1800, 160}};
    const double sizes[] = {90, 50, 40, 70, 56};
    for (int i = 0; i < 5; ++i) {
        const double s = sizes[i];
        ornament(c, shapes::heartPath(QRectF(-s / 2, -s * 0.45, s, s * 0.9)), QColor(236, 120, 150, 210), spots[i], turn(rng));
    }
}

void birthdayOrnaments(Composer &c, unsigned seed)
{
    const QColor colours[] = {QColor(240, 80, 100), QColor(255, 190, 60), QColor(80, 170, 230), QColor(140, 200, 90)};
    const QPointF balloons[] = {{120, 200}, {230, 150}, {180, 330}, {1800, 190}, {1700, 140}};
    for (int i = 0; i < 5; ++i)
        ornament(c, ornaments::balloon(i % 2 ? 52 : 62), colours[i % 4], balloons[i], i % 2 ? 8 : -6);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> x(60, 1860), y(40, 1040), turn(0, 180);
    for (int i = 0; i < 18; ++i) {
        const QPointF at(x(rng), y(rng));
        // Confetti keeps to the margins, around whatever the layout puts in the middle.
        if (at.x() > 330 && at.x() < 1590 && at.y() > 120 && at.y() < 960)
            continue;
        ornament(c, ornaments::confettiPiece(26), colours[i % 4], at, turn(rng));
    }
}

void travelOrnaments(Composer &c, unsigned)
{
    ornament(c, ornaments::dashedRoute(1300, 160), QColor(120, 90, 60, 170), {300, 110});
    ornament(c, ornaments::paperPlane(110), QColor(250, 250, 246), {1680, 96}, 8);
    ornament(c, ornaments::postmark(70), QColor(150, 60, 50, 190), {190, 940}, -10);
    ornament(c, shapes::starPath({0, 0}, 60, 16, 4), QColor(200, 120, 60, 200), {1790, 940});
}

void babyOrnaments(Composer &c, unsigned seed)
{
    ornament(c, ornaments::crescent(70), QColor(255, 224, 140), {1790, 140}, -20);
    ornament(c, ornaments::cloud(200), QColor(255, 255, 255, 230), {190, 130});
    ornament(c, ornaments::cloud(150), QColor(255, 255, 255, 200), {1600, 960});
    const QColor blocks[] = {QColor(255, 170, 180), QColor(150, 200, 240), QColor(255, 220, 120)};
    for (int i = 0; i < 3; ++i)
        ornament(c, ornaments::buildingBlock(74), blocks[i], {110 + i * 84.0, i == 1 ? 896.0 : 980.0}, i == 1 ? 8 : 0);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> x(60, 1860), y(40, 1040);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(x(rng), y(rng));
        if (at.x() > 330 && at.x() < 1590 && at.y() > 120 && at.y() < 960)
            continue;
        ornament(c, shapes::starPath({0, 0}, 18, 8, 5), QColor(255, 236, 170), at);
    }
}

void festivalOrnaments(Composer &c, unsigned)
{
    const QColor red(222, 74, 62), gold(250, 200, 90);
    for (const QPointF at : {QPointF(120, 150), QPointF(250, 110), QPointF(1670, 110), QPointF(1800, 150)}) {
        ornament(c, ornaments::lantern(150), red, at);
        ornament(c, ornaments::lanternTrim(150), gold, at);
    }
    ornament(c, ornaments::firework(90, 16), QColor(255, 214, 120, 220), {180, 880});
    ornament(c, ornaments::firework(70, 12), QColor(255, 120, 110, 220), {1760, 900});
}

void graduationOrnaments(Composer &c, unsigned)
{
    ornament(c, ornaments::mortarboard(190), QColor(24, 26, 34), {180, 150}, -12);
    ornament(c, ornaments::diploma(220), QColor(246, 236, 210), {1740, 940}, -18);
    for (const QPointF at : {QPointF(1780, 120), QPointF(1680, 210), QPointF(130, 900), QPointF(240, 990)})
        ornament(c, shapes::starPath({0, 0}, 26, 11, 5), QColor(236, 200, 100), at);
}

void seasonsOrnaments(Composer &c, unsigned)
{
    // Spring flowers, summer leaves, autumn leaves and winter snow, one corner each.
    ornament(c, ornaments::flower(56, 5), QColor(250, 170, 190), {130, 140});
    ornament(c, ornaments::flower(36, 5), QColor(255, 210, 220), {240, 220});
    ornament(c, ornaments::leaf(120), QColor(90, 170, 80), {1770, 160}, -30);
    ornament(c, ornaments::leaf(90), QColor(120, 190, 90), {1660, 110}, 20);
    ornament(c, ornaments::leaf(120), QColor(226, 120, 50), {150, 930}, 40);
    ornament(c, ornaments::leaf(90), QColor(240, 170, 60), {260, 1000}, -10);
    ornament(c, ornaments::snowflake(56), QColor(255, 255, 255, 230), {1780, 930});
    ornament(c, ornaments::snowflake(34), QColor(255, 255, 255, 200), {1660, 1000});
}

// ----------------------------------------------------------------------------------- themes

struct Theme
{
    QString name;
    QString title;
    QColor titleColour;
    QImage (*backdrop)(unsigned seed);
    void (*decorate)(Composer &c, unsigned seed);
    PhotoLook look;
};

QImage weddingBackdrop(unsigned seed)
{
    return art::bokehBackground({QColor(120, 64, 76), QColor(226, 168, 178), QColor(255, 242, 244), QColor(236, 196, 130)},
                                seed);
}
QImage birthdayBackdrop(unsigned seed)
{
    return art::watercolourBackground(
        {QColor(200, 120, 60), QColor(255, 196, 120), QColor(255, 246, 222), QColor(250, 110, 120)}, seed);
}
QImage travelBackdrop(unsigned seed)
{
    return art::paperBackground(QColor(232, 220, 190), seed);
}
QImage babyBackdrop(unsigned seed)
{
    return art::watercolourBackground(
        {QColor(110, 140, 200), QColor(180, 208, 240), QColor(250, 248, 255), QColor(255, 196, 210)}, seed);
}
QImage festivalBackdrop(unsigned seed)
{
    // Amber and copper silk under red lanterns: warm and festive, and no shade of it is the
    // saturated red of a photo.
    return art::silkBackground({QColor(104, 62, 34), QColor(200, 112, 64), QColor(255, 222, 164), QColor(255, 200, 80)}, seed);
}
QImage graduationBackdrop(unsigned seed)
{
    return art::silkBackground({QColor(12, 22, 54), QColor(40, 70, 130), QColor(220, 230, 250), QColor(230, 190, 90)}, seed);
}
QImage seasonsBackdrop(unsigned seed)
{
    return art::watercolourBackground(art::forestPalette(), seed);
}

const Theme &wedding()
{
    static const Theme t{u"婚礼"_s, u"执子之手"_s, QColor(255, 236, 222), weddingBackdrop, weddingOrnaments,
                         {FrameStyle::White, 18, QColor(255, 253, 250), true, 0.45, 30}};
    return t;
}
const Theme &birthday()
{
    static const Theme t{u"生日"_s, u"生日快乐"_s, QColor(214, 64, 84), birthdayBackdrop, birthdayOrnaments,
                         {FrameStyle::Polaroid, 20, QColor(255, 255, 252), true, 0.4, 26}};
    return t;
}
const Theme &travel()
{
    static const Theme t{u"旅行"_s, u"在路上"_s, QColor(90, 60, 40), travelBackdrop, travelOrnaments,
                         {FrameStyle::White, 16, QColor(252, 250, 244), true, 0.45, 26, {8, 12}}};
    return t;
}
const Theme &baby()
{
    static const Theme t{u"宝宝成长"_s, u"快乐成长"_s, QColor(80, 110, 186), babyBackdrop, babyOrnaments,
                         {FrameStyle::White, 20, QColor(255, 255, 255), true, 0.35, 28}};
    return t;
}
const Theme &festival()
{
    static const Theme t{u"节日"_s, u"阖家欢乐"_s, QColor(255, 220, 130), festivalBackdrop, festivalOrnaments,
                         {FrameStyle::White, 22, QColor(246, 206, 116), true, 0.7, 32, {10, 18}}};
    return t;
}
const Theme &graduation()
{
    static const Theme t{u"毕业"_s, u"前程似锦"_s, QColor(240, 214, 140), graduationBackdrop, graduationOrnaments,
                         {FrameStyle::Line, 16, QColor(230, 196, 110), true, 0.65, 34, {0, 14}}};
    return t;
}
const Theme &seasons()
{
    static const Theme t{u"四季"_s, u"四季如歌"_s, QColor(52, 104, 56), seasonsBackdrop, seasonsOrnaments,
                         {FrameStyle::White, 16, QColor(255, 255, 250), true, 0.4, 28}};
    return t;
}

// ---------------------------------------------------------------------------------- openings

enum class Opening { Dissolve, Push, Flash, HeartIris, StarIris, CircleIris, Wipe, Blinds, Tiles, Clock, Diagonal, Doors,
                     Lid, CardAway, Strips };

QString openingName(Opening o)
{
    switch (o) {
    case Opening::Dissolve: return u"溶解"_s;
    case Opening::Push: return u"推移"_s;
    case Opening::Flash: return u"闪白"_s;
    case Opening::HeartIris: return u"心形展开"_s;
    case Opening::StarIris: return u"星形展开"_s;
    case Opening::CircleIris: return u"圆形展开"_s;
    case Opening::Wipe: return u"擦除"_s;
    case Opening::Blinds: return u"百叶窗"_s;
    case Opening::Tiles: return u"方块"_s;
    case Opening::Clock: return u"时钟扫描"_s;
    case Opening::Diagonal: return u"斜扫"_s;
    case Opening::Doors: return u"开门"_s;
    case Opening::Lid: return u"掀盖"_s;
    case Opening::CardAway: return u"卡片飞出"_s;
    case Opening::Strips: return u"碎条飞散"_s;
    }
    return {};
}

// Openings that reveal the new page through a growing mask; the page is whole from frame 0.
bool revealsThroughMask(Opening o)
{
    switch (o) {
    case Opening::HeartIris:
    case Opening::StarIris:
    case Opening::CircleIris:
    case Opening::Wipe:
    case Opening::Blinds:
    case Opening::Tiles:
    case Opening::Clock:
    case Opening::Diagonal:
        return true;
    default:
        return false;
    }
}

void openMask(Composer &c, Opening o, unsigned seed)
{
    const int end = 44;
    c.scene().visibleDuring(0, end);
    switch (o) {
    case Opening::HeartIris:
        irisMask(c, shapes::heartPath(QRectF(-100, -95, 200, 180)), kStageCentre, 0, end, 0, 24, Ease::InCubic);
        break;
    case Opening::StarIris:
        irisMask(c, shapes::starPath({0, 0}, 100, 46, 5), kStageCentre, 0, end, 0, 34, Ease::InCubic);
        break;
    case Opening::CircleIris:
        irisMask(c, circlePath(100), kStageCentre, 0, end, 0, 11.4, Ease::InOutCubic);
        break;
    case Opening::Wipe:
        wipeMask(c, kStageRect, seed % 2 ? Edge::Right : Edge::Left, 0, 40, Ease::InOutSine);
        break;
    case Opening::Blinds:
        blindsMask(c, kStageRect, 10, seed % 2, 0, 40, 0.5);
        break;
    case Opening::Tiles:
        tilesMask(c, kStageRect, 8, 5, 0, end, seed);
        break;
    case Opening::Clock:
        clockMask(c, kStageRect, 0, end);
        break;
    case Opening::Diagonal:
        diagonalMask(c, 0, 42, seed % 2);
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------------------------------ layouts

struct Place
{
    QPointF centre;
    double turn = 0;
};

struct Layout
{
    std::vector<Slot> photoSlots; // sizes at rest; the headroom is set from the motion
    std::vector<Place> places;
    // Where the theme's title goes, (0, 0) for none: never in the bottom tenth of the stage,
    // where the album draws the lyric line.
    QPointF title;
};

Layout landscapeSingle(QSize size)
{
    // The photo stands high, so the title below it keeps clear of the lyric line.
    constexpr double centreY = 430;
    return {{{size.width(), size.height(), H}}, {{{960, centreY}}}, {960, centreY + size.height() / 2.0 + 75}};
}
Layout portraitSingle(QSize size)
{
    return {{{size.width(), size.height(), V}}, {{{720, 520}, -1.5}}, {1360, 540}};
}
Layout squareSingle(int side)
{
    return {{{side, side, E}}, {{{800, 520}, 1.5}}, {1480, 540}};
}
Layout twoLandscapes()
{
    return {{{820, 547, H}, {820, 547, H}}, {{{500, 470}, -3}, {{1420, 560}, 3}}, {960, 925}};
}
Layout threeLandscapes()
{
    return {{{560, 373, H}, {560, 373, H}, {560, 373, H}}, {{{370, 500}, -3}, {{960, 470}, 2}, {{1550, 510}, -2}}, {960, 900}};
}
Layout fourLandscapes()
{
    // Smaller than the stage's quarters, so the theme's corners show between the photos.
    return {{{680, 383, H}, {680, 383, H}, {680, 383, H}, {680, 383, H}},
            {{{570, 305}, -1.5}, {{1350, 305}, 1.5}, {{570, 775}, 1.5}, {{1350, 775}, -1.5}},
            {}};
}
Layout twoPortraits()
{
    return {{{560, 747, V}, {560, 747, V}}, {{{640, 520}, -2}, {{1280, 540}, 2}}, {}};
}
Layout threePortraits()
{
    return {{{460, 613, V}, {460, 613, V}, {460, 613, V}}, {{{420, 520}, -2}, {{960, 500}, 1}, {{1500, 520}, 2}}, {960, 915}};
}
Layout fourPortraits()
{
    return {{{400, 533, V}, {400, 533, V}, {400, 533, V}, {400, 533, V}},
            {{{270, 520}}, {{730, 560}}, {{1190, 520}}, {{1650, 560}}},
            {}};
}
Layout mixedPair(bool landscapeFirst)
{
    if (landscapeFirst)
        return {{{960, 640, H}, {520, 693, V}}, {{{640, 500}, -2}, {{1420, 540}, 3}}, {}};
    return {{{520, 693, V}, {960, 640, H}}, {{{500, 540}, -3}, {{1280, 500}, 2}}, {}};
}

TemplateDesign themed(const Theme &theme, Layout layout, Opening opening, Motion motion, int frames, unsigned seed)
{
    for (Slot &s : layout.photoSlots)
        s.headroom = motionPeakZoom(motion);
    auto compose = [theme, layout, opening, seed](Composer &c) {
        const bool masked = revealsThroughMask(opening);
        if (masked)
            openMask(c, opening, seed);
        Element &bg = backdrop(c, theme.backdrop(seed));
        theme.decorate(c, seed);
        for (std::size_t i = 0; i < layout.places.size(); ++i) {
            const Place &place = layout.places[i];
            FramedPhoto f = framedPhoto(c, int(i + 1), theme.look);
            f.photo->at(place.centre).turn(place.turn);
            if (masked)
                continue;
            // The photos rise into place one after another once the scene has gone.
            const int start = 14 + int(i) * 10;
            f.photo->fade(start, start + 22, 0, 1);
            f.photo->y.tween(start, start + 34, place.centre.y() + 60, place.centre.y(), Ease::OutCubic);
            f.photo->zoom(start, start + 34, 0.92, 1, Ease::OutCubic);
        }
        if (!layout.title.isNull()) {
            caption(c, art::caption(theme.title, art::captionFont(84, true, true), theme.titleColour), layout.title)
                .fade(44, 64, 0, 1);
        }
        switch (opening) {
        case Opening::Dissolve:
            c.scene().visibleDuring(0, 30);
            bg.fade(0, 30, 0, 1);
            break;
        case Opening::Push:
            c.scene().move(0, 30, kStageCentre, {kStageCentre.x() - kStageWidth, kStageCentre.y()}, Ease::InOutCubic);
            c.scene().visibleDuring(0, 30);
            bg.move(0, 30, {kStageCentre.x() + kStageWidth, kStageCentre.y()}, kStageCentre, Ease::InOutCubic);
            break;
        case Opening::Flash:
            // The scene stays on top until the flash is at its brightest.
            c.scene().visibleDuring(0, 10);
            c.sceneCopy().visibleDuring(0, 10);
            flash(c, 0, 10, 34);
            break;
        case Opening::Doors:
            sceneDoors(c, 2, 36, true);
            break;
        case Opening::Lid:
            sceneDoors(c, 2, 36, false);
            break;
        case Opening::CardAway:
            sceneCardAway(c, 0, 34, {seed % 2 ? 2500.0 : -580.0, 1380}, 0.42, seed % 2 ? 24 : -28);
            break;
        case Opening::Strips:
            sceneStripsAway(c, 0, 30, 8, seed % 2);
            break;
        default:
            c.endMask();
            break;
        }
    };
    return {"", theme.name, layout.photoSlots, frames, compose, openingName(opening), motion};
}

Motion still(MotionKind kind)
{
    return {kind, 0};
}
Motion zooming(MotionKind kind, double amount)
{
    return {kind, amount};
}

} // namespace

std::vector<TemplateDesign> themedSets()
{
    using M = MotionKind;
    using O = Opening;
    return {
        // Single landscapes.
        themed(wedding(), landscapeSingle({1280, 720}), O::HeartIris, zooming(M::ZoomIn, 0.06), 150, 101),
        themed(birthday(), landscapeSingle({1110, 740}), O::Flash, still(M::Drift), 150, 102),
        themed(travel(), landscapeSingle({1200, 800}), O::Push, still(M::PanRight), 150, 103),
        themed(seasons(), landscapeSingle({1280, 720}), O::Tiles, still(M::PanLeft), 150, 104),
        themed(festival(), landscapeSingle({1200, 675}), O::Lid, zooming(M::ZoomOut, 0.06), 150, 105),
        // Two landscapes.
        themed(travel(), twoLandscapes(), O::CardAway, still(M::Parallax), 175, 106),
        themed(wedding(), twoLandscapes(), O::Dissolve, still(M::Drift), 175, 107),
        themed(graduation(), twoLandscapes(), O::Diagonal, still(M::PanUp), 175, 108),
        themed(baby(), twoLandscapes(), O::Strips, zooming(M::ZoomIn, 0.05), 175, 109),
        themed(birthday(), twoLandscapes(), O::Clock, still(M::Turn), 175, 110),
        // Three and four landscapes.
        themed(seasons(), threeLandscapes(), O::Wipe, still(M::Parallax), 175, 111),
        themed(festival(), threeLandscapes(), O::Doors, still(M::Drift), 175, 112),
        themed(graduation(), fourLandscapes(), O::Blinds, still(M::Parallax), 200, 113),
        themed(baby(), fourLandscapes(), O::StarIris, zooming(M::ZoomOut, 0.04), 200, 114),
        // Single portraits.
        themed(baby(), portraitSingle({640, 860}), O::StarIris, zooming(M::ZoomIn, 0.06), 150, 115),
        themed(wedding(), portraitSingle({600, 800}), O::CircleIris, still(M::Turn), 150, 116),
        themed(graduation(), portraitSingle({620, 830}), O::CardAway, still(M::PanDown), 150, 117),
        themed(festival(), portraitSingle({600, 800}), O::Flash, zooming(M::ZoomOut, 0.05), 150, 118),
        themed(seasons(), portraitSingle({600, 800}), O::Dissolve, still(M::Drift), 150, 119),
        themed(birthday(), portraitSingle({600, 800}), O::Clock, still(M::PanUp), 150, 120),
        // Two, three and four portraits.
        themed(wedding(), twoPortraits(), O::HeartIris, still(M::Parallax), 175, 121),
        themed(travel(), twoPortraits(), O::Wipe, still(M::Turn), 175, 122),
        themed(birthday(), twoPortraits(), O::Tiles, still(M::Drift), 175, 123),
        themed(festival(), twoPortraits(), O::Push, zooming(M::ZoomIn, 0.05), 175, 124),
        themed(graduation(), threePortraits(), O::Doors, still(M::Parallax), 175, 125),
        themed(seasons(), threePortraits(), O::Diagonal, zooming(M::ZoomOut, 0.04), 175, 126),
        themed(baby(), fourPortraits(), O::Blinds, still(M::Drift), 200, 127),
        themed(travel(), fourPortraits(), O::Strips, still(M::PanRight), 200, 128),
        // Either orientation.
        themed(wedding(), squareSingle(860), O::Lid, zooming(M::ZoomIn, 0.05), 150, 129),
        themed(travel(), squareSingle(840), O::Flash, still(M::PanLeft), 150, 130),
        // Mixed.
        themed(graduation(), mixedPair(true), O::Wipe, still(M::Drift), 175, 131),
        themed(seasons(), mixedPair(false), O::Tiles, zooming(M::ZoomOut, 0.05), 175, 132),
    };
}

} // namespace velumo::author::parts
