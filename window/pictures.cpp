/*
 * Builds a window picture at its file's own pixel size, scaled by the look's picture factor.
 */
#include "pictures.h"

#include <QIcon>
#include <QImageReader>

#include "look.h"

namespace talmun {

QPixmap picture(const QString& path, qreal devicePixelRatio) {
    return QIcon(path).pixmap(QImageReader(path).size(), pictureScale(devicePixelRatio));
}

}  // namespace talmun
