#pragma once

#include <QString>

#include <vector>

namespace velumo::test {

// A song of the album that is a pure tone: its length and its pitch.
struct ToneSong
{
    double seconds;
    int frequency;
};

// Where songs that are each a tone of their own are heard in an album file, measured on its
// decoded sound: the start of each song in the order they play (song k of `frequencies`
// follows song k - 1, cycling), on the video's clock, and the end of the last sound.
struct HeardSongs
{
    std::vector<double> starts;
    double end = 0;
};

HeardSongs hearSongs(const QString &album, const std::vector<int> &frequencies);

} // namespace velumo::test
