#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velumo {

// A named colour as the style tables store it: the name for display ("clWhite") and the colour
// number for drawing, red + 256 × green + 65536 × blue.
struct StandardColour
{
    QString name;
    int number = 0;
};

// The colour list offered by the lyric, karaoke and caption styles, in the order shown: the
// sixteen basic colours first, then a few more that look well as text over pictures.
const QList<StandardColour> &standardColours();

// The colour number of a name of the list; nothing for a name that is not in it.
std::optional<int> standardColourNumber(const QString &name);

} // namespace velumo
