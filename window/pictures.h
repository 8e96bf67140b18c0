#pragma once

#include <QPixmap>
#include <QString>

namespace talmun {

// One of the window's embedded pictures for a screen of the given device pixel ratio. Beside
// name.png the resources hold name@2x.png, drawn at twice the size; Qt's icon loader picks it
// up by that name where the screen has two or more device pixels to the pixel. The pixmap
// carries its own device pixel ratio, so it paints at the 1x picture's size either way.
QPixmap picture(const QString& path, qreal devicePixelRatio);

}  // namespace talmun
