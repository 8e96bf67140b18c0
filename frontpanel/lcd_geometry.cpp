#include "lcd_geometry.h"

#include <algorithm>
#include <cmath>

namespace talmun {

namespace {

// A bar along the line from `from` to `to`, `thickness` wide, whose ends come to a point on
// the line, so that bars meeting at a corner leave a diagonal gap between them.
LcdPolygon pointedBar(LcdPoint from, LcdPoint to, bool horizontal, double thickness) {
    const double half = thickness / 2;
    // Along the bar (ax, ay) and across it (cx, cy), each half a thickness long.
    const double ax = horizontal ? half : 0, ay = horizontal ? 0 : half;
    const double cx = -ay, cy = ax;
    return {{{from,
              {from.x + ax + cx, from.y + ay + cy},
              {to.x - ax + cx, to.y - ay + cy},
              to,
              {to.x - ax - cx, to.y - ay - cy},
              {from.x + ax - cx, from.y + ay - cy}}},
            6};
}

// A segment runs between two corners of the frame of centre lines: column 0 left, 1 right;
// row 0 top, 1 middle, 2 bottom.
struct FramePoint {
    int column;
    int row;
};

struct SegmentPlace {
    Segment segment;
    FramePoint from;
    FramePoint to;
};

constexpr std::array<SegmentPlace, 7> kSegmentPlaces = {{
    {kSegA, {0, 0}, {1, 0}},
    {kSegB, {1, 0}, {1, 1}},
    {kSegC, {1, 1}, {1, 2}},
    {kSegD, {0, 2}, {1, 2}},
    {kSegE, {0, 1}, {0, 2}},
    {kSegF, {0, 0}, {0, 1}},
    {kSegG, {0, 1}, {1, 1}},
}};

const SegmentPlace* placeOf(Segment segment) {
    const auto* found =
        std::find_if(kSegmentPlaces.begin(), kSegmentPlaces.end(),
                     [segment](const SegmentPlace& p) { return p.segment == segment; });
    return found == kSegmentPlaces.end() ? nullptr : found;
}

LcdPolygon outline(const LcdRect& r) {
    return {{{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}}, 4};
}

constexpr std::size_t partIndex(LcdPart part) {
    return static_cast<std::size_t>(part);
}

// The bars come first among the parts, in the order of kSevenSegments.
static_assert(partIndex(LcdPart::a) == 0 && partIndex(LcdPart::g) + 1 == kSevenSegments.size());

}  // namespace

LcdRect LcdGeometry::cellRect(int cell) const {
    const double step = m_.width / std::max(1, m_.digits);
    const double left = std::round(cell * step + m_.digitSpacing / 2);
    const double width = std::max(0.0, std::round(step - m_.digitSpacing));
    return {left, 0, width, m_.height};
}

LcdPolygon LcdGeometry::segmentShape(int cell, Segment segment) const {
    const SegmentPlace* place = placeOf(segment);
    if (place == nullptr) return {};

    // The bars run along the centre lines of a frame one half thickness inside the cell, and
    // each end is drawn back by the gap so that neighbouring bars stay apart.
    const LcdRect cellArea = cellRect(cell);
    const double half = m_.segmentSize / 2;
    const LcdRect frame{cellArea.x + half, cellArea.y + half, cellArea.width - 2 * half,
                        cellArea.height - 2 * half};
    const bool horizontal = place->from.row == place->to.row;
    const double backX = horizontal ? m_.gapX : 0, backY = horizontal ? 0 : m_.gapY;
    const auto onFrame = [&frame](FramePoint p, double sign, double dx, double dy) {
        return LcdPoint{(p.column == 0 ? frame.x : frame.right()) + sign * dx,
                        frame.y + p.row * frame.height / 2 + sign * dy};
    };
    return pointedBar(onFrame(place->from, +1, backX, backY), onFrame(place->to, -1, backX, backY),
                      horizontal, m_.segmentSize);
}

LcdRect LcdGeometry::pointRect(int cell) const {
    const LcdRect cellArea = cellRect(cell);
    const double freeLeft = cell == 0 ? 0 : cellRect(cell - 1).right();
    const double centre = (freeLeft + cellArea.x) / 2;
    const double side = m_.segmentSize;
    return {std::floor(centre - side / 2), cellArea.bottom() - side, side, side};
}

std::array<LcdRect, 2> LcdGeometry::colonRects(int cell) const {
    const LcdRect cellArea = cellRect(cell);
    const double side = m_.segmentSize;
    const double x = std::round(cellArea.x + cellArea.width / 2 - side / 2);
    const double quarter = cellArea.height / 4;
    const auto squareAt = [&](double centreY) {
        return LcdRect{x, std::round(cellArea.y + centreY - side / 2), side, side};
    };
    return {squareAt(quarter), squareAt(3 * quarter)};
}

std::array<LcdPolygon, kLcdParts> LcdGeometry::partShapes(int cell) const {
    std::array<LcdPolygon, kLcdParts> shapes{};
    for (std::size_t i = 0; i < kSevenSegments.size(); ++i) {
        shapes[i] = segmentShape(cell, kSevenSegments[i]);
    }
    shapes[partIndex(LcdPart::point)] = outline(pointRect(cell));
    const auto colon = colonRects(cell);
    shapes[partIndex(LcdPart::colonUpper)] = outline(colon[0]);
    shapes[partIndex(LcdPart::colonLower)] = outline(colon[1]);
    return shapes;
}

}  // namespace talmun
