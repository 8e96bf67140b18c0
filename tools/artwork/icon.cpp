#include <QPainter>
#include <QPolygonF>

#include "artwork.h"
#include "vga_palette.h"

namespace artwork {

namespace {

// The icon is designed on a 32 x 32 grid: at 32 pixels it is painted aliased in the 16
// standard colours, at larger sizes the same drawing is scaled and antialiased.
constexpr double kGrid = 32;
constexpr int kPaletteSize = 32;

// The device's front in miniature: plate, two LEDs beside the unit window, the display
// showing 12.00, and the two keys.
constexpr QRectF kPlate(0.5, 0.5, 31, 31);
constexpr QRectF kLeds[] = {QRectF(4.5, 5.5, 5, 5), QRectF(22.5, 5.5, 5, 5)};
constexpr QRectF kUnitWindow(12, 6, 8, 4);
constexpr QRectF kDisplay(5, 12, 21, 9);
constexpr QRectF kPoint(15, 18, 1, 1);
constexpr double kDigitLeft[] = {7, 11, 17, 21};
constexpr double kDigitTop = 14;

// Segments of a 3 x 5 digit cell, in the order a b c d e f g. Their ends stop just short of
// the outer pixel centres: aliased at 32 pixels they join into a pixel digit, while the larger
// sizes show the gaps between the segments.
constexpr QRectF kSegments[] = {
    QRectF(0.45, 0, 2.1, 1), QRectF(2, 0.45, 1, 2.1), QRectF(2, 2.45, 1, 2.1),
    QRectF(0.45, 4, 2.1, 1), QRectF(0, 2.45, 1, 2.1), QRectF(0, 0.45, 1, 2.1),
    QRectF(0.45, 2, 2.1, 1),
};
constexpr const char* kDigitSegments[] = {"bc", "abdeg", "abcdef", "abcdef"};  // 1 2 0 0

const QPolygonF kKeyDown({QPointF(8, 23), QPointF(15, 23), QPointF(11.5, 26.5)});
const QPolygonF kKeyUp({QPointF(17, 26.5), QPointF(24, 26.5), QPointF(20.5, 23)});

void drawDigits(QPainter& painter) {
    painter.setBrush(QColor(vgaRgb(Vga::Red)));
    for (int digit = 0; digit < 4; ++digit)
        for (const char* segment = kDigitSegments[digit]; *segment; ++segment)
            painter.drawRect(kSegments[*segment - 'a'].translated(kDigitLeft[digit], kDigitTop));
    painter.drawRect(kPoint);
}

void drawIcon(QPainter& painter) {
    painter.setPen(QPen(QColor(vgaRgb(Vga::Black)), 1));
    painter.setBrush(QColor(vgaRgb(Vga::Silver)));
    painter.drawEllipse(kPlate);
    painter.setBrush(QColor(vgaRgb(Vga::Lime)));
    painter.drawEllipse(kLeds[0]);
    painter.setBrush(QColor(vgaRgb(Vga::Yellow)));
    painter.drawEllipse(kLeds[1]);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(vgaRgb(Vga::White)));
    painter.drawRect(kUnitWindow);
    painter.setBrush(QColor(vgaRgb(Vga::Black)));
    painter.drawRect(kDisplay);
    painter.drawPolygon(kKeyDown);
    painter.drawPolygon(kKeyUp);
    drawDigits(painter);
}

}  // namespace

QImage makeIcon(int size) {
    const bool paletted = size == kPaletteSize;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, !paletted);
        painter.scale(size / kGrid, size / kGrid);
        drawIcon(painter);
    }
    if (!paletted) return image;
    // The small icon keeps to the 16 colours, plus the transparent ground round the plate.
    QList<QRgb> colours = vgaColourTable();
    colours.append(qRgba(0, 0, 0, 0));
    return image.convertToFormat(QImage::Format_Indexed8, colours,
                                 Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace artwork
