/*
 * Turns one --caption text into a TextEffect, or into a message naming the first field that cannot
 * be used. The text is split on '|', padded to seven fields and trimmed. Each non-empty field is
 * then checked and copied in turn, and the first bad one ends the parse. An effect may be given by
 * its list position or by its name, and a font counts when Qt knows the family or a substitute for
 * it.
 */
#include "app/cli/caption_option.h"

#include "core/tables/standard_colours.h"
#include "effects/effect_catalogue.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {
namespace {

// The seven fields, in order: text, mm:ss start, effect, colour, font, size and styles.
constexpr int kFieldCount = 7;

std::optional<int> effectPosition(const QString &field)
{
    bool number = false;
    // A field that reads as an integer is only ever taken as a position, checked against
    // kEffectCount: "5" gives 5 and "99" gives nothing. Anything else is looked up by name, and
    // its index in effectNames is the position.
    const int position = field.toInt(&number);
    if (number)
        return position >= 0 && position < kEffectCount ? std::optional<int>(position) : std::nullopt;
    const qsizetype named = effectNames().indexOf(field);
    return named >= 0 ? std::optional<int>(int(named)) : std::nullopt;
}

bool fontKnown(const QString &family)
{
    return QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty();
}

} // namespace

std::variant<TextEffect, QString> captionFromText(const QString &text)
{
    QStringList fields = text.split(u'|');
    // "a|b|c|d|e|f|g|h" splits into eight fields and is refused. Shorter texts are padded with
    // empty fields, so indexes 0–6 below always exist.
    if (fields.size() > kFieldCount)
        return u"最多 7 项（文字|分:秒|特效|颜色|字体|大小|字型）"_s;
    while (fields.size() < kFieldCount)
        fields << QString();
    for (QString &field : fields)
        field = field.trimmed();

    TextEffect effect;
    if (fields[0].isEmpty())
        return u"没有输入文字内容！"_s;
    effect.text = fields[0];
    if (!fields[1].isEmpty()) {
        if (!effectStartSeconds(fields[1]))
            return u"时间“%1”不是 分:秒（如 00:05）"_s.arg(fields[1]);
        // The start is stored as written, once effectStartSeconds accepts it.
        effect.start = fields[1];
    }
    if (!fields[2].isEmpty()) {
        const std::optional<int> position = effectPosition(fields[2]);
        if (!position)
            return u"特效“%1”不是特效列表中的位置 0–29 或名称"_s.arg(fields[2]);
        // The motion token and its x and y come from the chosen position. The name is read back
        // from effectNames, so a caption given by number still records its effect name.
        const EffectMotionChoice motion = effectMotionAt(*position);
        effect.motion = motion.token;
        effect.x = motion.x;
        effect.y = motion.y;
        effect.name = effectNames().at(*position);
    }
    if (!fields[3].isEmpty()) {
        const std::optional<int> number = standardColourNumber(fields[3]);
        if (!number)
            return u"颜色“%1”不在颜色列表中（如 clWhite、clYellow）"_s.arg(fields[3]);
        effect.colourName = fields[3];
        effect.colourNumber = *number;
    }
    if (!fields[4].isEmpty()) {
        if (!fontKnown(fields[4]))
            return u"没有安装字体“%1”"_s.arg(fields[4]);
        effect.font = fields[4];
    }
    if (!fields[5].isEmpty()) {
        bool number = false;
        const int size = fields[5].toInt(&number);
        // "9" and "41" are refused by range, and "12pt" is refused because toInt fails.
        if (!number || size < 10 || size > 40)
            return u"大小“%1”不是 10 至 40 的整数"_s.arg(fields[5]);
        effect.size = size;
    }
    if (!fields[6].isEmpty()) {
        // Words are matched without regard to case, so "Bold, italic" sets two flags. Empty parts
        // such as those in ",," are skipped, and a repeated word only sets its flag again.
        for (const QString &style : fields[6].split(u',', Qt::SkipEmptyParts)) {
            const QString word = style.trimmed().toLower();
            if (word == u"bold"_s)
                effect.bold = true;
            else if (word == u"italic"_s)
                effect.italic = true;
            else if (word == u"underline"_s)
                effect.underline = true;
            else
                return u"字型“%1”不是 bold、italic 或 underline"_s.arg(style.trimmed());
        }
    }
    return effect;
}

} // namespace velumo::cli
