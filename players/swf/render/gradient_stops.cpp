#include "players/swf/render/gradient_stops.h"

#include "players/swf/render/fill_style.h"

#include <algorithm>
#include <cmath>

namespace velumo::swf {

namespace {

// Qt keeps one stop per position; a hard edge is two stops this far apart, well under the
// 1/1024 resolution of Qt's colour table.
constexpr double kHardEdgeGap = 1e-6;

double srgbToLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double c)
{
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

struct RampColour
{
    double r, g, b, a; // 0..1; in linear light for linear-RGB gradients
};

class StopList
{
public:
    explicit StopList(bool linearLight)
        : m_linear(linearLight)
    {
    }

    RampColour colour(Rgba c) const
    {
        auto channel = [&](std::uint8_t v) { return m_linear ? srgbToLinear(v / 255.0) : v / 255.0; };
        return {channel(c.r), channel(c.g), channel(c.b), c.a / 255.0};
    }

    // Appends the colour at ratio `x`; a stop at or before the last one's position starts a hard edge.
    void add(double x, const RampColour &c)
    {
        double position = std::clamp(x / 255.0, 0.0, 1.0);
        if (!m_stops.isEmpty() && position <= m_stops.back().first) {
            if (m_stops.back().first >= 1.0)
                return; // nothing lies past ratio 255
            position = std::min(1.0, m_stops.back().first + kHardEdgeGap);
        }
        m_stops.append({position, toQColor(c)});
    }

    // From the last stop to ratio `x`, colours from `from` to `to`; linear light needs
    // intermediate stops, since Qt interpolates the stored sRGB values.
    void ramp(double fromX, const RampColour &from, double toX, const RampColour &to)
    {
        if (m_linear) {
            const int steps = std::max(1, int(std::ceil(toX - fromX)));
            for (int i = 1; i < steps; ++i) {
                const double t = double(i) / steps;
                add(fromX + (toX - fromX) * t, mix(from, to, t));
            }
        }
        add(toX, to);
    }

    static RampColour mix(const RampColour &l, const RampColour &r, double t)
    {
        return {l.r + (r.r - l.r) * t, l.g + (r.g - l.g) * t, l.b + (r.b - l.b) * t, l.a + (r.a - l.a) * t};
    }

    QGradientStops take()
    {
        return std::move(m_stops);
    }

private:
    QColor toQColor(const RampColour &c) const
    {
        auto channel = [&](double v) { return std::clamp(m_linear ? linearToSrgb(v) : v, 0.0, 1.0); };
        return QColor::fromRgbF(float(channel(c.r)), float(channel(c.g)), float(channel(c.b)),
                                float(std::clamp(c.a, 0.0, 1.0)));
    }

    bool m_linear;
    QGradientStops m_stops;
};

} // namespace

bool isPlainGradient(const Gradient &gradient)
{
    if (gradient.interpolation != 0)
        return false;
    for (std::size_t i = 1; i < gradient.records.size(); ++i) {
        if (gradient.records[i].ratio <= gradient.records[i - 1].ratio)
            return false;
    }
    return true;
}

QGradientStops gradientStops(const Gradient &gradient, const ColorTransform &cx)
{
    const std::vector<GradientRecord> &records = gradient.records;
    QGradientStops stops;
    if (records.empty()) {
        const QColor black = swf::toQColor(cx.apply(Rgba{0, 0, 0, 255}));
        return {{0.0, black}, {1.0, black}};
    }
    if (isPlainGradient(gradient)) {
        stops.reserve(qsizetype(records.size()));
        for (const GradientRecord &record : records)
            stops.append({record.ratio / 255.0, swf::toQColor(cx.apply(record.colour))});
        return stops;
    }

    // Walking x from 0 to 255, record k's segment (k to k + 1) is in force while x is past every
    // ratio of records 1..k and not past record k + 1's: an interval (passed, ratio[k + 1]].
    StopList list(gradient.interpolation == 1);
    std::vector<RampColour> colours;
    colours.reserve(records.size());
    for (const GradientRecord &record : records)
        colours.push_back(list.colour(cx.apply(record.colour)));

    double passed = -1; // the highest ratio of records 1..k
    for (std::size_t k = 0; k + 1 < records.size(); ++k) {
        const double from = records[k].ratio;
        const double to = records[k + 1].ratio;
        const double start = std::max(passed, 0.0);
        passed = std::max(passed, to);
        if (to <= start && k > 0)
            continue; // skipped at once: its ratio was already passed
        if (to <= from) { // never reaches the ramp: record k's colour throughout
            list.add(start, colours[k]);
            list.add(to, colours[k]);
        } else if (start < from) { // record k holds its colour up to its own ratio
            list.add(start, colours[k]);
            list.add(from, colours[k]);
            list.ramp(from, colours[k], to, colours[k + 1]);
        } else { // entered part-way along the ramp
            list.add(start, StopList::mix(colours[k], colours[k + 1], (start - from) / (to - from)));
            list.ramp(start, colours[k], to, colours[k + 1]);
        }
    }
    const double last = std::max(passed, 0.0);
    list.add(last, colours.back());
    if (last < 255)
        list.add(255, colours.back());
    return list.take();
}

} // namespace velumo::swf
