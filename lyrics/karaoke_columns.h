#pragma once

// Column numbers of the karaoke table (one row per imported KSC file) and of the karaoke
// window's list, which shows the same rows in display words.
namespace velumo {

namespace karaoke_col {
inline constexpr int Name = 1;
inline constexpr int Colour = 2;
inline constexpr int WipeColour = 3;
inline constexpr int Font = 4;
inline constexpr int Size = 5;
inline constexpr int Bold = 6;
inline constexpr int Italic = 7;
inline constexpr int Underline = 8;
inline constexpr int Path = 9;
inline constexpr int ColourNumber = 10;
inline constexpr int WipeColourNumber = 11;
inline constexpr int Script = 12; // "jianti" / "fanti"
} // namespace karaoke_col

namespace karaoke_list_col {
inline constexpr int Name = 1;
inline constexpr int Colour = 2;
inline constexpr int WipeColour = 3;
inline constexpr int Font = 4;
inline constexpr int Size = 5;
inline constexpr int Bold = 6;
inline constexpr int Italic = 7;
inline constexpr int Underline = 8;
inline constexpr int Path = 9;
inline constexpr int Script = 10; // "简体" / "繁体"
} // namespace karaoke_list_col

} // namespace velumo
