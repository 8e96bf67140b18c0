#include "logo.h"

#include "artwork.h"
#include "text.h"

namespace artwork {

namespace {

// The logo is designed on this grid, which is also the size of the full picture.
constexpr QSize kLogoSize(150, 63);

// Name, rule and trade line share one width, so they read as one block.
constexpr QRectF kFrame(4, 4, 142, 55);  // centre line of the 2-pixel frame
constexpr QRectF kName(16, 12, 118, 21);
constexpr QRectF kRule(16, 37, 118, 2);
constexpr QRectF kTrade(16, 43, 118, 8);

}  // namespace

void drawLogo(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / kLogoSize.width(), target.height() / kLogoSize.height());
    painter.fillRect(QRectF(QPointF(0, 0), kLogoSize), Qt::black);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kFrame);
    painter.setBrush(Qt::white);
    // A hairline round the name gives it weight after the reduction to two colours.
    painter.setPen(QPen(Qt::white, 0.6));
    painter.drawPath(spacedTextInBox(QStringLiteral("KORVEX"), kName));
    painter.setPen(Qt::NoPen);
    painter.drawRect(kRule);
    painter.drawPath(spacedTextInBox(QStringLiteral("MESSTECHNIK"), kTrade));
    painter.restore();
}

QImage makeLogo(int scale) {
    QImage image(kLogoSize * scale, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawLogo(painter, QRectF(image.rect()));
    }
    // Halving the grey edges keeps the letters' weight in two colours.
    return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

}  // namespace artwork
