/*
 * Converts in both directions between a TextEffect and the 15 string cells of a caption table row.
 * Writing turns the style flags into their tokens or "0" and the numbers into decimal text.
 * Reading compares the style cells with the same tokens and throws Failure for a start time that
 * is not exact "mm:ss".
 */
#include "effects/text_effect.h"

#include "core/base/clock_text.h"
#include "core/base/failure.h"
#include "core/project/caption_columns.h"
#include "core/tables/string_table.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

namespace col = caption_col;

QString flag(bool on, const QString &token)
{
    // A style that is off is written as "0"; reading treats any value other than the token as off.
    return on ? token : u"0"_s;
}

} // namespace

QStringList textEffectCells(const TextEffect &effect)
{
    return {effect.text,
            effect.start,
            u"暂无"_s,
            effect.state,
            effect.motion,
            QString::number(effect.x),
            QString::number(effect.y),
            effect.name,
            effect.colourName,
            effect.font,
            QString::number(effect.size),
            flag(effect.bold, u"cuti"_s),
            flag(effect.italic, u"xieti"_s),
            flag(effect.underline, u"xiahuaxian"_s),
            QString::number(effect.colourNumber)};
}

TextEffect textEffectOfRow(const StringTable &table, int row)
{
    TextEffect effect;
    effect.text = table.caption(row);
    effect.start = table.cell(row, col::Start);
    // The start time is checked before the other cells are read, and the message names both the
    // caption text and the rejected start.
    if (!effectStartSeconds(effect.start))
        throw Failure(u"文字特效“%1”的开始时间“%2”不是 分:秒（00:00）"_s.arg(effect.text, effect.start));
    effect.state = table.cell(row, col::State);
    effect.motion = table.cell(row, col::Motion);
    effect.x = table.cellNumber(row, col::X);
    effect.y = table.cellNumber(row, col::Y);
    effect.name = table.cell(row, col::Name);
    effect.colourName = table.cell(row, col::ColourName);
    effect.font = table.cell(row, col::Font);
    effect.size = table.cellNumber(row, col::Size);
    effect.bold = table.cell(row, col::Bold) == u"cuti"_s;
    effect.italic = table.cell(row, col::Italic) == u"xieti"_s;
    effect.underline = table.cell(row, col::Underline) == u"xiahuaxian"_s;
    effect.colourNumber = table.cellNumber(row, col::ColourNumber);
    return effect;
}

std::optional<int> effectStartSeconds(const QString &start)
{
    return exactClockSeconds(start);
}

} // namespace velumo
