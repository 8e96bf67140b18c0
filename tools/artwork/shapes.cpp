#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

// Half a pixel of growth: see the header.
constexpr double kHalfPixel = 0.5;

// A small tolerance keeps spans symmetric where the half width is a whole number.
constexpr double kSpanTolerance = 1e-9;

// The centre of a pixel of the scaled picture, on the 1x grid.
double onGrid(int pixel, int scale) {
    return (pixel + kHalfPixel) / scale - kHalfPixel;
}

// The scaled picture's pixels that make up the given 1x pixels.
QRect scaledBox(const QRect& box, int scale) {
    return QRect(box.topLeft() * scale, box.size() * scale);
}

}  // namespace

bool PixelShape::contains(double x, double y) const {
    const bool inBox = x >= box_.left() - kHalfPixel && x <= box_.right() + kHalfPixel &&
                       y >= box_.top() - kHalfPixel && y <= box_.bottom() + kHalfPixel;
    if (!inBox) return false;
    return cornerRadius_ < 0 ? ellipseContains(x, y) : roundedRectContains(x, y);
}

bool PixelShape::ellipseContains(double x, double y) const {
    const double centreX = (box_.left() + box_.right()) / 2.0;
    const double centreY = (box_.top() + box_.bottom()) / 2.0;
    const double radiusX = (box_.right() - box_.left()) / 2.0 + kHalfPixel;
    const double radiusY = (box_.bottom() - box_.top()) / 2.0 + kHalfPixel;
    const double dx = (x - centreX) / radiusX;
    const double dy = (y - centreY) / radiusY;
    return dx * dx + dy * dy <= 1.0;
}

bool PixelShape::roundedRectContains(double x, double y) const {
    const int r = cornerRadius_;
    const double dx = std::max({box_.left() + r - x, x - (box_.right() - r), 0.0});
    const double dy = std::max({box_.top() + r - y, y - (box_.bottom() - r), 0.0});
    return dx * dx + dy * dy <= (r + kHalfPixel) * (r + kHalfPixel);
}

PixelShape PixelShape::shrunk(int by) const {
    const QRect inner = box_.adjusted(by, by, -by, -by);
    return PixelShape(inner, cornerRadius_ < 0 ? -1 : std::max(cornerRadius_ - by, 0));
}

void fillShape(QImage& image, int scale, const PixelShape& shape, QRgb colour) {
    const QRect area = scaledBox(shape.box(), scale) & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shape.contains(onGrid(x, scale), onGrid(y, scale))) image.setPixel(x, y, colour);
}

void drawFramedShape(QImage& image, int scale, const PixelShape& shape, int frameWidth, QRgb frame,
                     QRgb inside) {
    fillShape(image, scale, shape, frame);
    fillShape(image, scale, shape.shrunk(frameWidth), inside);
}

namespace {

// The half width of the triangle at a height on the 1x grid; beyond the flat side and the tip
// it keeps their widths, so the scaled triangle fills the same rows.
double halfWidthAt(const RowTriangle& t, double y) {
    const int rows = std::abs(t.tipY - t.flatY);
    const int towardsTip = t.tipY > t.flatY ? 1 : -1;
    const double fromFlat = std::clamp((y - t.flatY) * towardsTip, 0.0, static_cast<double>(rows));
    return t.flatHalfWidth + (t.tipHalfWidth - t.flatHalfWidth) * fromFlat / rows;
}

void fillTriangleRows(QImage& image, int scale, const RowTriangle& t, QRgb colour,
                      const QRgb* edgeColour) {
    // The finer pixels of a row reach as far out as the row's 1x pixels do.
    const double growth = kHalfPixel - kHalfPixel / scale;
    const int top = std::min(t.flatY, t.tipY) * scale;
    const int bottom = (std::max(t.flatY, t.tipY) + 1) * scale - 1;
    for (int y = top; y <= bottom; ++y) {
        const double halfWidth = halfWidthAt(t, onGrid(y, scale)) + growth;
        const double from = t.centreX - halfWidth - kSpanTolerance;
        const double to = t.centreX + halfWidth + kSpanTolerance;
        const int left = static_cast<int>(std::ceil((from + kHalfPixel) * scale - kHalfPixel));
        const int right = static_cast<int>(std::floor((to + kHalfPixel) * scale - kHalfPixel));
        for (int x = left; x <= right; ++x) image.setPixel(x, y, colour);
        if (!edgeColour || y / scale == t.flatY) continue;
        for (int i = 0; i < scale; ++i) {
            image.setPixel(std::min(left + i, right), y, *edgeColour);
            image.setPixel(std::max(right - i, left), y, *edgeColour);
        }
    }
}

}  // namespace

void fillTriangle(QImage& image, int scale, const RowTriangle& triangle, QRgb colour) {
    fillTriangleRows(image, scale, triangle, colour, nullptr);
}

void fillTriangle(QImage& image, int scale, const RowTriangle& triangle, QRgb colour,
                  QRgb edgeColour) {
    fillTriangleRows(image, scale, triangle, colour, &edgeColour);
}

}  // namespace artwork
