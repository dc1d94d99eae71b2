#pragma once

#include "effects/text_effect.h"

#include <QString>

#include <variant>

namespace velumo::cli {

// A caption as --caption gives it: "文字|mm:ss|effect|colour|font|size|styles". The effect is a
// position 0–29 of the effect list or its name, the colour a name of the colour list, the
// size 10–40, the styles any of bold, italic, underline separated by commas. Empty or missing
// fields take the text effect window's defaults; the text must be given. The caption, or what
// is wrong with the text.
std::variant<TextEffect, QString> captionFromText(const QString &text);

} // namespace velumo::cli
