#pragma once

#include <array>

#include "display_model.h"

namespace talmun {

// Plain floating-point shapes in logical pixels, so that any face can draw the display: the
// Qt control turns them into QRectF and QPolygonF, the web page into canvas paths.
struct LcdPoint {
    double x = 0;
    double y = 0;
    bool operator==(const LcdPoint&) const = default;
};

struct LcdRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool operator==(const LcdRect&) const = default;
};

// A segment bar: six corners, or none for a shape that has no bar.
struct LcdPolygon {
    std::array<LcdPoint, 6> corners{};
    int count = 0;
};

// The settings of the display control that decide where its parts lie, in logical pixels.
struct LcdMetrics {
    double width = 0;
    double height = 0;
    int digits = 4;
    double digitSpacing = 10;
    double segmentSize = 4;
    double gapX = 2;
    double gapY = 2;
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

    LcdRect cellRect(int cell) const;

    // A bar of segment-size thickness with pointed (hexagonal) ends; only for kSegA..kSegG.
    LcdPolygon segmentShape(int cell, Segment segment) const;

    // The square point at the bottom of the free space in front of the cell.
    LcdRect pointRect(int cell) const;

    // The two squares of the colon mark, upper and lower, in the middle of the cell.
    std::array<LcdRect, 2> colonRects(int cell) const;

    // The outline of each part of the cell, in the order of LcdPart: the bars, then the point
    // and the colon's squares as four corners each.
    std::array<LcdPolygon, kLcdParts> partShapes(int cell) const;

  private:
    LcdMetrics m_;
};

// The seven bars in drawing order.
inline constexpr std::array<Segment, 7> kSevenSegments = {kSegA, kSegB, kSegC, kSegD,
                                                          kSegE, kSegF, kSegG};

}  // namespace talmun
