#pragma once

#include <QImage>

namespace velumo {

// The first picture of every album and the scene the first template opens on: 1920 x 1080.
// The fonts must be set up before the first call: the picture is painted once and kept.
QImage openingPicture();

} // namespace velumo
