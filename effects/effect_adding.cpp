/*
 * Turns the editor's text-effect form into a TextEffect row. The list builders give the minute,
 * second and size choices, and effectInputsRefusal() checks a filled form. effectOfInputs() builds
 * the record, and addEffect() appends it to the string table after also checking the start against
 * the album length. A refusal comes back as a message and leaves the table untouched.
 */
#include "effects/effect_adding.h"

#include "core/base/album_clock.h"
#include "core/base/clock_text.h"
#include "core/tables/string_table.h"
#include "effects/caption_motion.h"
#include "effects/effect_catalogue.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

constexpr int kSmallestSize = 10;
constexpr int kLargestSize = 40;

QStringList twoDigitItems(const QString &unit)
{
    QStringList items;
    // Sixty items, 00 to 59, each the zero-padded number, two spaces and the unit.
    for (int n = 0; n < 60; ++n)
        items.append(u"%1  %2"_s.arg(n, 2, 10, QLatin1Char('0')).arg(unit));
    return items;
}

// "mm:ss" from the two list items, or nothing when either is missing or not a time.
std::optional<QString> startOf(const EffectInputs &inputs)
{
    // Only the first two characters of each item are the number: "05  分" and "30  秒" give "05:30".
    const QString start = inputs.minutes.left(2) + u':' + inputs.seconds.left(2);
    if (!effectStartSeconds(start))
        return std::nullopt;
    return start;
}

std::optional<int> sizeOf(const QString &text)
{
    bool ok = false;
    const int size = text.toInt(&ok);
    // A size outside 10 to 40 gives nothing, as a non-number does, matching the choices
    // effectSizeItems() lists.
    if (!ok || size < kSmallestSize || size > kLargestSize)
        return std::nullopt;
    return size;
}

} // namespace

QStringList effectMinuteItems()
{
    return twoDigitItems(u"分"_s);
}

QStringList effectSecondItems()
{
    return twoDigitItems(u"秒"_s);
}

QStringList effectSizeItems()
{
    QStringList items;
    for (int size = kSmallestSize; size <= kLargestSize; ++size)
        items.append(QString::number(size));
    return items;
}

EffectInputs defaultEffectInputs()
{
    const TextEffect defaults;
    EffectInputs inputs;
    inputs.text = defaults.text;
    inputs.minutes = effectMinuteItems().first();
    inputs.seconds = effectSecondItems().first();
    inputs.effectPosition = 0;
    inputs.colourName = defaults.colourName;
    inputs.colourNumber = defaults.colourNumber;
    inputs.font = defaults.font;
    inputs.size = QString::number(defaults.size);
    return inputs;
}

std::optional<QString> effectInputsRefusal(const EffectInputs &inputs)
{
    if (inputs.text.isEmpty())
        return u"没有输入文字内容！"_s;
    if (!startOf(inputs))
        return u"(文字出现时间)不能为空！"_s;
    // This check guards effectNames().at() and effectMotionAt() in effectOfInputs(), which takes
    // the position as given.
    if (inputs.effectPosition < 0 || inputs.effectPosition >= kEffectCount)
        return u"(文字特效)不能为空！"_s;
    if (inputs.font.trimmed().isEmpty())
        return u"(文字字体)不能为空！"_s;
    if (!sizeOf(inputs.size))
        return u"(文字大小)不能为空！"_s;
    return std::nullopt;
}

TextEffect effectOfInputs(const EffectInputs &inputs)
{
    const EffectMotionChoice motion = effectMotionAt(inputs.effectPosition);
    TextEffect effect;
    effect.text = inputs.text;
    // On a form that fails the checks, the record keeps its default start and size instead.
    effect.start = startOf(inputs).value_or(effect.start);
    effect.motion = motion.token;
    effect.x = motion.x;
    effect.y = motion.y;
    effect.name = effectNames().at(inputs.effectPosition);
    // The colour list always has a choice; an empty one keeps the record's white.
    if (!inputs.colourName.isEmpty()) {
        effect.colourName = inputs.colourName;
        effect.colourNumber = inputs.colourNumber;
    }
    effect.font = inputs.font;
    effect.size = sizeOf(inputs.size).value_or(effect.size);
    effect.bold = inputs.bold;
    effect.italic = inputs.italic;
    effect.underline = inputs.underline;
    return effect;
}

std::optional<QString> addEffect(StringTable &table, const EffectInputs &inputs, std::optional<int> albumFrames)
{
    if (std::optional<QString> refusal = effectInputsRefusal(inputs))
        return refusal;
    const TextEffect effect = effectOfInputs(inputs);
    if (albumFrames) {
        // A caption whose first frame is at or past the album's last frame would never show, so it
        // is refused.
        if (captionFirstFrame(effectStartSeconds(effect.start).value_or(0)) >= *albumFrames) {
            // The last frame, frames - 1, is divided by kAlbumFramesPerSecond to get the whole
            // second it falls in; an album of no frames gives second 0.
            const int lastSecond = std::max(*albumFrames - 1, 0) / kAlbumFramesPerSecond;
            return u"(文字出现时间)不能超过相册的长度（%1）！"_s.arg(clockText(lastSecond / 60, lastSecond % 60));
        }
    }
    table.appendRow(textEffectCells(effect));
    return std::nullopt;
}

} // namespace velumo
