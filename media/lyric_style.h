#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

class StringTable;
struct Form1State;

// The lyric settings window's sample panel Panel_LRC: stored lyric sizes are sizes there.
inline constexpr int kLyricSampleWidth = 513;
inline constexpr int kLyricSampleHeight = 289;
// The gap a lyric line keeps from the edge it is placed against.
inline constexpr int kLyricEdgeMargin = 10;
// The sizes the lyric settings window offers.
inline constexpr int kLyricSmallestSize = 10;
inline constexpr int kLyricLargestSize = 40;

// Where a lyric line stands across its panel: "zuobian", "juzhong", "youbian".
enum class LyricHorizontal { Left, Centre, Right };
// And from top to bottom: "shangmian", "zhongjian", "xiamian".
enum class LyricVertical { Top, Middle, Bottom };

// The table tokens of the placements; nothing for any other text.
QString lyricHorizontalToken(LyricHorizontal horizontal);
QString lyricVerticalToken(LyricVertical vertical);
std::optional<LyricHorizontal> lyricHorizontalFromToken(const QString &token);
std::optional<LyricVertical> lyricVerticalFromToken(const QString &token);

// Left and top of a label of `label` size in a panel of `area` size: 10 pixels from the left
// or right edge or centred, 10 pixels from the top or bottom or in the middle; division
// truncates. A label larger than its panel gets the negative position the rule gives.
int lyricLeft(LyricHorizontal horizontal, int areaWidth, int labelWidth);
int lyricTop(LyricVertical vertical, int areaHeight, int labelHeight);
QPoint lyricPosition(LyricHorizontal horizontal, LyricVertical vertical, QSize area, QSize label);

// A stored size drawn on a panel `areaWidth` wide: size × width ÷ 513, truncated (10 gives 37
// on the album's 1920-pixel frame).
int lyricPointsOnPanel(int size, int areaWidth);

// The display style of one LRC lyric, lyric table columns 6–14. A default-made style is the one
// an import gives: white ("clWhite", 16777215), 10, 黑体, bold, centred at the bottom.
struct LyricStyle
{
    QString colourName = QStringLiteral("clWhite");
    int colourNumber = 16777215; // red + 256 × green + 65536 × blue
    int size = 10;
    QString font = QStringLiteral("黑体");
    bool bold = true;
    bool italic = false;
    bool underline = false;
    LyricHorizontal horizontal = LyricHorizontal::Centre;
    LyricVertical vertical = LyricVertical::Bottom;

    friend bool operator==(const LyricStyle &, const LyricStyle &) = default;
};

// The texts of columns 6–14 for a style, in column order, as the renderer and the previews read
// them: colour name, colour number and size as decimal text, font name, "cuti"/"wu",
// "xieti"/"wu", "xiahuaxian"/"wu", the two placement tokens.
QStringList lyricStyleCells(const LyricStyle &style);

// The style lyric row `row` holds. The texts (colour name, font) are taken as they are; a
// colour number or size that is not decimal text, and a placement token that is none of the
// six, read as the default's.
LyricStyle readLyricStyle(const StringTable &lyrics, int row);

// "确定" of the lyric settings window: writes columns 6–14 of lyric row `row`
// (lyricStyleCells), then shows the new style in columns 5–10 of the lyric list row, made as
// the lyric import makes that row. A list without that row is left alone.
void storeLyricStyle(Form1State &form1, int row, const LyricStyle &style);

} // namespace velumo
