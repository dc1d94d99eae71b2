#pragma once

#include <QImage>

namespace velumo::test {

// What the X server holds for window `window` (an X window id), read with a connection of the
// test's own: not Qt's copy of what it painted. Null when it cannot be read.
QImage serverImageOf(quint32 window);

} // namespace velumo::test
