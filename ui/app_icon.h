#pragma once

#include <QByteArray>
#include <QPixmap>

namespace velumo::ui {

// The program's icon, drawn at any size: a gilded photo frame holding a sunset scene.
QPixmap makeAppIcon(int size);

// The same icon as an SVG document (64 x 64 units), for the desktop's scalable icon.
QByteArray appIconSvg();

} // namespace velumo::ui
