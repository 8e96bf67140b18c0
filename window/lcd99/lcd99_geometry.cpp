#include "lcd99_geometry.h"

#include <algorithm>
#include <cmath>

namespace talmun {

namespace {

// A bar along the line from `from` to `to`, `thickness` wide, whose ends come to a point on
// the line, so that bars meeting at a corner leave a diagonal gap between them.
QPolygonF pointedBar(QPointF from, QPointF to, bool horizontal, qreal thickness) {
    const qreal half = thickness / 2;
    const QPointF along = horizontal ? QPointF(1, 0) : QPointF(0, 1);
    const QPointF across(-along.y(), along.x());
    const QPointF inset = along * half;
    return QPolygonF({from, from + inset + across * half, to - inset + across * half, to,
                      to - inset - across * half, from + inset - across * half});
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

}  // namespace

QRectF LcdGeometry::cellRect(int cell) const {
    const qreal step = m_.size.width() / std::max(1, m_.digits);
    const qreal left = std::round(cell * step + m_.digitSpacing / 2);
    const qreal width = std::max<qreal>(0, std::round(step - m_.digitSpacing));
    return QRectF(left, 0, width, m_.size.height());
}

QPolygonF LcdGeometry::segmentShape(int cell, Segment segment) const {
    const SegmentPlace* place = placeOf(segment);
    if (place == nullptr) return {};

    // The bars run along the centre lines of a frame one half thickness inside the cell, and
    // each end is drawn back by the gap so that neighbouring bars stay apart.
    const QRectF frame = cellRect(cell).adjusted(m_.segmentSize / 2, m_.segmentSize / 2,
                                                 -m_.segmentSize / 2, -m_.segmentSize / 2);
    const auto onFrame = [&frame](FramePoint p) {
        return QPointF(p.column == 0 ? frame.left() : frame.right(),
                       frame.top() + p.row * frame.height() / 2);
    };
    const bool horizontal = place->from.row == place->to.row;
    const QPointF drawBack = horizontal ? QPointF(m_.gapX, 0) : QPointF(0, m_.gapY);
    return pointedBar(onFrame(place->from) + drawBack, onFrame(place->to) - drawBack, horizontal,
                      m_.segmentSize);
}

QRectF LcdGeometry::pointRect(int cell) const {
    const QRectF cellArea = cellRect(cell);
    const qreal freeLeft = cell == 0 ? 0 : cellRect(cell - 1).right();
    const qreal centre = (freeLeft + cellArea.left()) / 2;
    const qreal side = m_.segmentSize;
    return QRectF(std::floor(centre - side / 2), cellArea.bottom() - side, side, side);
}

std::array<QRectF, 2> LcdGeometry::colonRects(int cell) const {
    const QRectF cellArea = cellRect(cell);
    const qreal side = m_.segmentSize;
    const qreal x = std::round(cellArea.center().x() - side / 2);
    const qreal quarter = cellArea.height() / 4;
    const auto squareAt = [&](qreal centreY) {
        return QRectF(x, std::round(cellArea.top() + centreY - side / 2), side, side);
    };
    return {squareAt(quarter), squareAt(3 * quarter)};
}

}  // namespace talmun
