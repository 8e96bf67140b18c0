/*
 * Draws the two key glyphs. ringedGlyph fills an image of the scaled size with the plate colour
 * and frames a 3-pixel black ring inside it. Each key then adds a black triangle through
 * fillTriangle: pointing down, or pointing up with a dark blue second colour.
 */
#include "artwork.h"
#include "shapes.h"

namespace artwork {

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kDarkBlue = qRgb(47, 48, 144);
constexpr int kRingWidth = 3;

QImage ringedGlyph(const QSize& size, int scale) {
    QImage image(size * scale, QImage::Format_RGB32);
    // Filled first so everything outside the ring is the plate colour, which the keys leave out.
    image.fill(kPlateColour);
    drawFramedShape(image, scale, PixelShape::ellipse(QRect(QPoint(0, 0), size)), kRingWidth,
                    kBlack, kPlateColour);
    return image;
}

}  // namespace

QImage makeKeyDown(int scale) {
    QImage image = ringedGlyph(QSize(40, 40), scale);
    fillTriangle(image, scale,
                 {.centreX = 20, .flatY = 14, .flatHalfWidth = 8, .tipY = 28, .tipHalfWidth = 0},
                 kBlack);
    return image;
}

QImage makeKeyUp(int scale) {
    QImage image = ringedGlyph(QSize(39, 40), scale);
    // Two pixels wide at the tip, so the triangle sits on the glyph's half-pixel centre.
    fillTriangle(
        image, scale,
        {.centreX = 19.5, .flatY = 25, .flatHalfWidth = 7.5, .tipY = 12, .tipHalfWidth = 0.5},
        kBlack, kDarkBlue);
    return image;
}

}  // namespace artwork
