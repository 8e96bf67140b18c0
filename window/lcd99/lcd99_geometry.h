#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <array>

#include "display_model.h"

namespace talmun {

// The settings of the display control that decide where its parts lie, in logical pixels.
struct LcdMetrics {
    QSizeF size;
    int digits = 4;
    qreal digitSpacing = 10;
    qreal segmentSize = 4;
    qreal gapX = 2;
    qreal gapY = 2;
};

// Where the cells, segments, points and colons of the seven-segment display lie.
//
// The cells share the width in equal steps: each step holds a cell with half a digit spacing
// on either side, so neighbouring cells are one spacing apart and the leftmost cell still has
// room in front of it for its decimal point. Cell edges are whole logical pixels, so that
// straight segment edges stay crisp. Cells span the full height.
class LcdGeometry {
  public:
    explicit LcdGeometry(const LcdMetrics& metrics) : m_(metrics) {}

    QRectF cellRect(int cell) const;

    // A bar of segment-size thickness with pointed (hexagonal) ends; only for kSegA..kSegG.
    QPolygonF segmentShape(int cell, Segment segment) const;

    // The square point at the bottom of the free space in front of the cell.
    QRectF pointRect(int cell) const;

    // The two squares of the colon mark, upper and lower, in the middle of the cell.
    std::array<QRectF, 2> colonRects(int cell) const;

  private:
    LcdMetrics m_;
};

}  // namespace talmun
