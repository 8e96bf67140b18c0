#include "pictures.h"

#include <QIcon>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace talmun {

namespace {

// The largest scale the pictures are drawn at.
constexpr qreal kLargestPictureScale = 2;

}  // namespace

QPixmap picture(const QString& path, qreal devicePixelRatio) {
    // A whole scale that a picture was drawn at, so the pixmap is one of the drawn pictures
    // as it is, never one resampled to an in-between size.
    const qreal scale = std::clamp(std::floor(devicePixelRatio), 1.0, kLargestPictureScale);
    return QIcon(path).pixmap(QImageReader(path).size(), scale);
}

}  // namespace talmun
