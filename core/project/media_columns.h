#pragma once

#include <QString>

// Column numbers of the music, lyric and karaoke tables and of the panels' lists.
namespace velumo {

namespace music_col {
inline constexpr int Name = 1;
inline constexpr int Type = 2;
inline constexpr int Path = 3;
inline constexpr int Time = 4;
inline constexpr int Frames = 5;
inline constexpr int LyricKey = 6;
inline constexpr int LyricName = 7;
inline constexpr int KaraokeKey = 8; // the key its karaoke script holds too, or "wu"
} // namespace music_col

namespace lyric_col {
inline constexpr int Name = 1;
inline constexpr int Type = 2;
inline constexpr int Path = 3;
inline constexpr int SongKey = 4;
inline constexpr int SongName = 5;
inline constexpr int Colour = 6;
inline constexpr int ColourNumber = 7;
inline constexpr int Size = 8;
inline constexpr int Font = 9;
inline constexpr int Bold = 10;
inline constexpr int Italic = 11;
inline constexpr int Underline = 12;
inline constexpr int Horizontal = 13;
inline constexpr int Vertical = 14;
} // namespace lyric_col

// The karaoke table suiListView_ksc: one row per karaoke script, bound to its song by a key
// both hold, as a lyric is.
namespace ksc_col {
inline constexpr int Name = 1;
inline constexpr int Colour = 2;
inline constexpr int WipeColour = 3;
inline constexpr int Font = 4;
inline constexpr int Size = 5;
inline constexpr int Bold = 6;      // "T" or "F"
inline constexpr int Italic = 7;
inline constexpr int Underline = 8;
inline constexpr int Path = 9;
inline constexpr int ColourNumber = 10;
inline constexpr int WipeColourNumber = 11;
inline constexpr int Script = 12; // "jianti" simplified, "fanti" traditional Chinese
inline constexpr int SongKey = 13; // the key its song holds too, or "wu"
} // namespace ksc_col

// The karaoke window's list of scripts: the karaoke table in display words.
namespace ksc_list_col {
inline constexpr int Name = 1;
inline constexpr int Colour = 2;
inline constexpr int WipeColour = 3;
inline constexpr int Font = 4;
inline constexpr int Size = 5;
inline constexpr int Bold = 6; // "使用" or "无"
inline constexpr int Italic = 7;
inline constexpr int Underline = 8;
inline constexpr int Path = 9;
inline constexpr int Script = 10; // "简体" or "繁体"
} // namespace ksc_list_col

namespace music_list_col {
inline constexpr int BoundLyric = 5;
}

namespace lyric_list_col {
inline constexpr int BoundSong = 4;
// The style columns: colour name, size, font, "[粗体][斜体][下划线]", left/centre/right text,
// top/middle/bottom text.
inline constexpr int Colour = 5;
inline constexpr int Size = 6;
inline constexpr int Font = 7;
inline constexpr int FontStyle = 8;
inline constexpr int Horizontal = 9;
inline constexpr int Vertical = 10;
} // namespace lyric_list_col

// The "none" token: no binding, no selection.
inline QString noneToken()
{
    return QStringLiteral("wu");
}

} // namespace velumo
