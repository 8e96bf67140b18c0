#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

// Half a pixel of growth: see the header.
constexpr double kHalfPixel = 0.5;

}  // namespace

bool PixelShape::contains(int x, int y) const {
    if (!box_.contains(x, y)) return false;
    return cornerRadius_ < 0 ? ellipseContains(x, y) : roundedRectContains(x, y);
}

bool PixelShape::ellipseContains(int x, int y) const {
    const double centreX = (box_.left() + box_.right()) / 2.0;
    const double centreY = (box_.top() + box_.bottom()) / 2.0;
    const double radiusX = (box_.right() - box_.left()) / 2.0 + kHalfPixel;
    const double radiusY = (box_.bottom() - box_.top()) / 2.0 + kHalfPixel;
    const double dx = (x - centreX) / radiusX;
    const double dy = (y - centreY) / radiusY;
    return dx * dx + dy * dy <= 1.0;
}

bool PixelShape::roundedRectContains(int x, int y) const {
    const int r = cornerRadius_;
    const int dx = std::max({box_.left() + r - x, x - (box_.right() - r), 0});
    const int dy = std::max({box_.top() + r - y, y - (box_.bottom() - r), 0});
    return dx * dx + dy * dy <= (r + kHalfPixel) * (r + kHalfPixel);
}

PixelShape PixelShape::shrunk(int by) const {
    const QRect inner = box_.adjusted(by, by, -by, -by);
    return PixelShape(inner, cornerRadius_ < 0 ? -1 : std::max(cornerRadius_ - by, 0));
}

void fillShape(QImage& image, const PixelShape& shape, QRgb colour) {
    const QRect area = shape.box() & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shape.contains(x, y)) image.setPixel(x, y, colour);
}

void drawFramedShape(QImage& image, const PixelShape& shape, int frameWidth, QRgb frame,
                     QRgb inside) {
    fillShape(image, shape, frame);
    fillShape(image, shape.shrunk(frameWidth), inside);
}

namespace {

void fillTriangleRows(QImage& image, const RowTriangle& t, QRgb colour, const QRgb* edgeColour) {
    const int step = t.tipY > t.flatY ? 1 : -1;
    const int rows = std::abs(t.tipY - t.flatY);
    for (int i = 0; i <= rows; ++i) {
        const int y = t.flatY + i * step;
        const double halfWidth = t.flatHalfWidth + (t.tipHalfWidth - t.flatHalfWidth) * i / rows;
        // A small tolerance keeps spans symmetric where the half width is a whole number.
        const int left = static_cast<int>(std::ceil(t.centreX - halfWidth - 1e-9));
        const int right = static_cast<int>(std::floor(t.centreX + halfWidth + 1e-9));
        for (int x = left; x <= right; ++x) image.setPixel(x, y, colour);
        if (edgeColour && y != t.flatY) {
            image.setPixel(left, y, *edgeColour);
            image.setPixel(right, y, *edgeColour);
        }
    }
}

}  // namespace

void fillTriangle(QImage& image, const RowTriangle& triangle, QRgb colour) {
    fillTriangleRows(image, triangle, colour, nullptr);
}

void fillTriangle(QImage& image, const RowTriangle& triangle, QRgb colour, QRgb edgeColour) {
    fillTriangleRows(image, triangle, colour, &edgeColour);
}

}  // namespace artwork
