#include <QPainter>

#include "artwork.h"
#include "logo.h"
#include "shapes.h"
#include "text.h"

namespace artwork {

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kDisplayColour = qRgb(191, 184, 191);

constexpr QSize kSize(290, 291);

// Boxes are inclusive pixel boxes: from the top-left to the bottom-right pixel of the outline.
struct FramedWindow {
    QRect box;
    int cornerRadius;  // negative: round
    int frameWidth;
    QRgb inside;
};

const FramedWindow kWindows[] = {
    {QRect(QPoint(1, 1), QPoint(289, 290)), -1, 2, kPlateColour},       // the plate itself
    {QRect(QPoint(77, 35), QPoint(213, 89)), 10, 2, kWhite},            // unit label
    {QRect(QPoint(38, 58), QPoint(69, 89)), -1, 3, kWhite},             // LED of switch point 1
    {QRect(QPoint(222, 58), QPoint(253, 89)), -1, 3, kWhite},           // LED of switch point 2
    {QRect(QPoint(31, 111), QPoint(259, 180)), 12, 2, kDisplayColour},  // four-digit display
};

struct Label {
    const char* text;
    QRect box;
};

const Label kLabels[] = {
    {"SP 1", QRect(QPoint(38, 97), QPoint(65, 107))},
    {"SP 2", QRect(QPoint(222, 97), QPoint(249, 107))},
};

const QRect kLogo(QPoint(103, 183), QPoint(186, 217));
const QPoint kKeyDown(77, 223);
const QPoint kKeyUp(175, 223);

void drawWindows(QImage& image, int scale) {
    for (const FramedWindow& window : kWindows) {
        const PixelShape shape = window.cornerRadius < 0
                                     ? PixelShape::ellipse(window.box)
                                     : PixelShape::roundedRect(window.box, window.cornerRadius);
        drawFramedShape(image, scale, shape, window.frameWidth, kBlack, window.inside);
    }
}

void drawLabels(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kBlack));
    for (const Label& label : kLabels)
        painter.drawPath(textInBox(QString::fromLatin1(label.text), QRectF(label.box)));
}

}  // namespace

QImage makeFrontPlate(int scale) {
    QImage image(kSize * scale, QImage::Format_RGB32);
    image.fill(kWhite);
    drawWindows(image, scale);
    // Filled pixel-exact first: scaled to this size, the logo's own ground would leave its
    // edge pixels a shade short of black.
    fillShape(image, scale, PixelShape::roundedRect(kLogo, 0), kBlack);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The glyphs come drawn at the scale already and are copied pixel for pixel.
        painter.drawImage(kKeyDown * scale, makeKeyDown(scale));
        painter.drawImage(kKeyUp * scale, makeKeyUp(scale));
        painter.scale(scale, scale);
        drawLabels(painter);
        drawLogo(painter, QRectF(kLogo));
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace artwork
