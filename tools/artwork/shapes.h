#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

// Aliased shapes set pixel by pixel, for outlines that must start and end on exact pixel
// columns and rows. A shape covers the inclusive pixel box it is made from: a pixel belongs to
// it when its centre lies inside the shape grown by half a pixel, so the box's outermost
// pixels always belong to it and no pixel outside the box does.
//
// Shapes are given on the 1x pixel grid. Drawn at a whole-number scale, each 1x pixel becomes
// scale x scale pixels and the same outline is sampled at the finer pixels' centres, so the
// edges come out sharper while the shape keeps to the scaled box.
namespace artwork {

class PixelShape {
  public:
    static PixelShape ellipse(const QRect& box) { return PixelShape(box, -1); }
    static PixelShape roundedRect(const QRect& box, int cornerRadius) {
        return PixelShape(box, cornerRadius);
    }

    // Whether the point, in 1x pixel coordinates (pixel centres on whole numbers), lies in
    // the shape.
    bool contains(double x, double y) const;
    PixelShape shrunk(int by) const;
    const QRect& box() const { return box_; }

  private:
    PixelShape(const QRect& box, int cornerRadius) : box_(box), cornerRadius_(cornerRadius) {}
    bool ellipseContains(double x, double y) const;
    bool roundedRectContains(double x, double y) const;

    QRect box_;
    int cornerRadius_;  // negative for an ellipse
};

// Each function draws into the image at the scale: shapes and triangles are given at 1x.
void fillShape(QImage& image, int scale, const PixelShape& shape, QRgb colour);

// An outline of the given width along the inside of the shape's edge, the inside filled.
void drawFramedShape(QImage& image, int scale, const PixelShape& shape, int frameWidth, QRgb frame,
                     QRgb inside);

// A filled isosceles triangle given row by row: its horizontal centre, the rows of its flat
// side and of its tip, and the half widths there. With an edge colour, the outermost pixel
// on each side of every row but the flat one takes that colour (at a scale, the outermost
// scale pixels of each finer row).
struct RowTriangle {
    double centreX;
    int flatY;
    double flatHalfWidth;
    int tipY;
    double tipHalfWidth;
};

void fillTriangle(QImage& image, int scale, const RowTriangle& triangle, QRgb colour);
void fillTriangle(QImage& image, int scale, const RowTriangle& triangle, QRgb colour,
                  QRgb edgeColour);

}  // namespace artwork
