/*
 * Converts a lyric's display style between LyricStyle and its lyric table cells. It also computes
 * where a lyric label is placed and how large it is drawn. lyricStyleCells and readLyricStyle use
 * the same tokens in the same column order. storeLyricStyle writes those cells, then refreshes the
 * style columns of the shown lyric list.
 */
#include "media/lyric_style.h"

#include "core/project/form1_state.h"
#include "core/project/media_columns.h"
#include "core/tables/decimal_text.h"
#include "core/tables/string_table.h"
#include "media/media_lists.h"

#include <algorithm>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

// Centre breaks out of the switch to the shared return, so any value not listed also gives
// "juzhong". lyricVerticalToken does the same with "xiamian".
QString lyricHorizontalToken(LyricHorizontal horizontal)
{
    switch (horizontal) {
    case LyricHorizontal::Left:
        return u"zuobian"_s;
    case LyricHorizontal::Right:
        return u"youbian"_s;
    case LyricHorizontal::Centre:
        break;
    }
    return u"juzhong"_s;
}

QString lyricVerticalToken(LyricVertical vertical)
{
    switch (vertical) {
    case LyricVertical::Top:
        return u"shangmian"_s;
    case LyricVertical::Middle:
        return u"zhongjian"_s;
    case LyricVertical::Bottom:
        break;
    }
    return u"xiamian"_s;
}

// The comparison is exact and case-sensitive; for other text, readLyricStyle keeps the default
// placement.
std::optional<LyricHorizontal> lyricHorizontalFromToken(const QString &token)
{
    if (token == u"zuobian"_s)
        return LyricHorizontal::Left;
    if (token == u"juzhong"_s)
        return LyricHorizontal::Centre;
    if (token == u"youbian"_s)
        return LyricHorizontal::Right;
    return std::nullopt;
}

std::optional<LyricVertical> lyricVerticalFromToken(const QString &token)
{
    if (token == u"shangmian"_s)
        return LyricVertical::Top;
    if (token == u"zhongjian"_s)
        return LyricVertical::Middle;
    if (token == u"xiamian"_s)
        return LyricVertical::Bottom;
    return std::nullopt;
}

int lyricLeft(LyricHorizontal horizontal, int areaWidth, int labelWidth)
{
    switch (horizontal) {
    case LyricHorizontal::Left:
        return kLyricEdgeMargin;
    case LyricHorizontal::Right:
        // For an area 513 wide and a label 100 wide: Right gives 513 − 100 − 10 = 403, and Centre
        // gives (513 − 100) / 2 = 206.
        return areaWidth - labelWidth - kLyricEdgeMargin;
    case LyricHorizontal::Centre:
        break;
    }
    return (areaWidth - labelWidth) / 2;
}

int lyricTop(LyricVertical vertical, int areaHeight, int labelHeight)
{
    switch (vertical) {
    case LyricVertical::Top:
        return kLyricEdgeMargin;
    case LyricVertical::Bottom:
        return areaHeight - labelHeight - kLyricEdgeMargin;
    case LyricVertical::Middle:
        break;
    }
    // For a 289-high area and a 40-high label: Middle gives (289 − 40) / 2 = 124 after truncation,
    // and Bottom gives 239.
    return (areaHeight - labelHeight) / 2;
}

QPoint lyricPosition(LyricHorizontal horizontal, LyricVertical vertical, QSize area, QSize label)
{
    return {lyricLeft(horizontal, area.width(), label.width()), lyricTop(vertical, area.height(), label.height())};
}

int lyricPointsOnPanel(int size, int areaWidth)
{
    // The product is taken in 64 bits so that size × width cannot overflow int. Size 40 on a 1920
    // width gives 76800 / 513 = 149.
    return int(std::int64_t(size) * areaWidth / kLyricSampleWidth);
}

QStringList lyricStyleCells(const LyricStyle &style)
{
    // The order must match the table columns from lyric_col::Colour on, because storeLyricStyle
    // writes cells.at(i) to column Colour + i.
    return {style.colourName,
            QString::number(style.colourNumber),
            QString::number(style.size),
            style.font,
            style.bold ? u"cuti"_s : noneToken(),
            style.italic ? u"xieti"_s : noneToken(),
            style.underline ? u"xiahuaxian"_s : noneToken(),
            lyricHorizontalToken(style.horizontal),
            lyricVerticalToken(style.vertical)};
}

LyricStyle readLyricStyle(const StringTable &lyrics, int row)
{
    LyricStyle style;
    style.colourName = lyrics.cell(row, lyric_col::Colour);
    // value_or keeps the default-made value when the cell is not decimal text.
    style.colourNumber = parseDecimalInt(lyrics.cell(row, lyric_col::ColourNumber)).value_or(style.colourNumber);
    style.size = parseDecimalInt(lyrics.cell(row, lyric_col::Size)).value_or(style.size);
    style.font = lyrics.cell(row, lyric_col::Font);
    // Each flag is true only for its exact token; "wu" or anything else reads as false.
    style.bold = lyrics.cell(row, lyric_col::Bold) == u"cuti"_s;
    style.italic = lyrics.cell(row, lyric_col::Italic) == u"xieti"_s;
    style.underline = lyrics.cell(row, lyric_col::Underline) == u"xiahuaxian"_s;
    style.horizontal = lyricHorizontalFromToken(lyrics.cell(row, lyric_col::Horizontal)).value_or(style.horizontal);
    style.vertical = lyricVerticalFromToken(lyrics.cell(row, lyric_col::Vertical)).value_or(style.vertical);
    return style;
}

void storeLyricStyle(Form1State &form1, int row, const LyricStyle &style)
{
    StringTable &lyrics = form1.ListView_daoru_LRC;
    const QStringList cells = lyricStyleCells(style);
    for (int i = 0; i < cells.size(); ++i)
        lyrics.setCell(row, lyric_col::Colour + i, cells.at(i));

    // The list's style columns 5–10, from the row the import makes.
    StringTable &list = form1.suiListView_geci_liebiao;
    // A list without this row is left alone; the table is already updated.
    if (row >= list.rowCount())
        return;
    // The whole list row is rebuilt from the updated table, but only its style columns are copied.
    // Number, name, type, path and binding stay as they were.
    const QStringList shown = lyricListRow(form1, row);
    for (int column = lyric_list_col::Colour; column <= lyric_list_col::Vertical; ++column)
        list.setCell(row, column, shown.at(column));
}

} // namespace velumo
