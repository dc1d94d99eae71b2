#pragma once

namespace velumo {

// Column numbers of the text effect table ListView_Label (the main window's, and the text
// effect window's own copy): one caption a row, its text in the row's caption (column 0).
namespace caption_col {
inline constexpr int Start = 1;        // "mm:ss"
inline constexpr int Note = 2;         // "暂无"
inline constexpr int State = 3;        // "tingzhi" stopped, "qidong" moving over the frame
inline constexpr int Motion = 4;
inline constexpr int X = 5;
inline constexpr int Y = 6;
inline constexpr int Name = 7;         // the motion's name as the list shows it
inline constexpr int ColourName = 8;
inline constexpr int Font = 9;
inline constexpr int Size = 10;
inline constexpr int Bold = 11;        // "cuti" or "0"
inline constexpr int Italic = 12;      // "xieti" or "0"
inline constexpr int Underline = 13;   // "xiahuaxian" or "0"
inline constexpr int ColourNumber = 14;
} // namespace caption_col

} // namespace velumo
