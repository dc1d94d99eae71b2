#pragma once

#include <QStringList>

namespace velumo::ui {

// The fonts the style windows offer: the names the stored styles use (黑体, 宋体 …, which the
// program maps to installed fonts even where none has that name) first, then every installed
// family.
QStringList styleFontChoices();

} // namespace velumo::ui
