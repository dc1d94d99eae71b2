#pragma once

#include "effects/text_effect.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

class StringTable;

// The editor's choice lists: minutes "00  分" … "59  分", seconds "00  秒" … "59  秒" (the
// record takes the two digits in front), and the sizes "10" … "40".
QStringList effectMinuteItems();
QStringList effectSecondItems();
QStringList effectSizeItems();

// What the editor's inputs hold when "添加特效" is pressed. An empty text, or an effect
// position of -1, means nothing is chosen there.
struct EffectInputs
{
    QString text;
    QString minutes;         // a minutes item, "00  分"
    QString seconds;         // a seconds item, "00  秒"
    int effectPosition = -1; // in the effect list
    QString colourName;
    int colourNumber = 0;
    QString font;
    QString size;            // a size item, "10" … "40"
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The inputs of a freshly opened editor.
EffectInputs defaultEffectInputs();

// Why the inputs cannot be added, checked in the editor's order (text, time, effect, font,
// size); nothing when they can.
std::optional<QString> effectInputsRefusal(const EffectInputs &inputs);

// The record accepted inputs make: the effect's motion from the effect list, state "tingzhi".
TextEffect effectOfInputs(const EffectInputs &inputs);

// Appends the inputs' record to the working table, or leaves the table as it is and gives the
// message that refuses them. With the album's length in frames (25 a second) known, a caption
// that would start after the album's last frame is refused too.
std::optional<QString> addEffect(StringTable &table, const EffectInputs &inputs,
                                 std::optional<int> albumFrames = std::nullopt);

} // namespace velumo
