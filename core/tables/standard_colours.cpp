/*
 * Holds the fixed list of named style colours and looks up a colour's number by name. The list is
 * built once, on the first call, as a function-local static, and every later call returns that
 * same list. The lookup is an exact, case-sensitive linear scan in display order that returns the
 * first match.
 */
#include "core/tables/standard_colours.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

constexpr int number(int red, int green, int blue)
{
    // For clSkyBlue, (166, 202, 240) gives 166 + 256 × 202 + 65536 × 240 = 166 + 51712 + 15728640
    // = 15780518.
    return red + 256 * green + 65536 * blue;
}

} // namespace

const QList<StandardColour> &standardColours()
{
    static const QList<StandardColour> colours = {
        {u"clBlack"_s, number(0, 0, 0)},
        {u"clMaroon"_s, number(128, 0, 0)},
        {u"clGreen"_s, number(0, 128, 0)},
        {u"clOlive"_s, number(128, 128, 0)},
        {u"clNavy"_s, number(0, 0, 128)},
        {u"clPurple"_s, number(128, 0, 128)},
        {u"clTeal"_s, number(0, 128, 128)},
        {u"clGray"_s, number(128, 128, 128)},
        {u"clSilver"_s, number(192, 192, 192)},
        {u"clRed"_s, number(255, 0, 0)},
        {u"clLime"_s, number(0, 255, 0)},
        {u"clYellow"_s, number(255, 255, 0)},
        {u"clBlue"_s, number(0, 0, 255)},
        {u"clFuchsia"_s, number(255, 0, 255)},
        {u"clAqua"_s, number(0, 255, 255)},
        {u"clWhite"_s, number(255, 255, 255)},
        {u"clMoneyGreen"_s, number(192, 220, 192)},
        {u"clSkyBlue"_s, number(166, 202, 240)},
        {u"clCream"_s, number(255, 251, 240)},
        {u"clMedGray"_s, number(160, 160, 164)},
    };
    return colours;
}

// A name outside the list, or one spelled with different case, gives nothing rather than a default
// colour.
std::optional<int> standardColourNumber(const QString &name)
{
    for (const StandardColour &colour : standardColours()) {
        if (colour.name == name)
            return colour.number;
    }
    return std::nullopt;
}

} // namespace velumo
