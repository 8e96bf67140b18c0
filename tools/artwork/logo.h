#pragma once

#include <QPainter>
#include <QRectF>

namespace artwork {

// The maker's logo scaled into the target: the full-size picture and the small copy on the
// front plate come from this one drawing.
void drawLogo(QPainter& painter, const QRectF& target);

}  // namespace artwork
