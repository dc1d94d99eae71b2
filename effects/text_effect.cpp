#include "effects/text_effect.h"

#include "app/base/failure.h"
#include "app/tables/string_table.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// Column numbers of the text effect table.
namespace col {
constexpr int Start = 1;
constexpr int State = 3;
constexpr int Motion = 4;
constexpr int X = 5;
constexpr int Y = 6;
constexpr int Name = 7;
constexpr int ColourName = 8;
constexpr int Font = 9;
constexpr int Size = 10;
constexpr int Bold = 11;
constexpr int Italic = 12;
constexpr int Underline = 13;
constexpr int ColourNumber = 14;
} // namespace col

QString flag(bool on, const QString &token)
{
    return on ? token : u"0"_s;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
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
    if (start.size() != 5 || start[2] != u':')
        return std::nullopt;
    for (qsizetype i : {0, 1, 3, 4}) {
        if (!isDigit(start[i]))
            return std::nullopt;
    }
    const auto digit = [&](qsizetype i) { return start[i].unicode() - u'0'; };
    const int seconds = digit(3) * 10 + digit(4);
    if (seconds >= 60)
        return std::nullopt;
    return (digit(0) * 10 + digit(1)) * 60 + seconds;
}

} // namespace velumo
