#include "led.h"

#include <QEvent>
#include <QPainter>

#include "look.h"

namespace talmun {

TLEDBitmap* LEDBitmap = nullptr;

namespace {

// The control's colours are the sheet's rows.
static_assert(lcRed == ledSheetRow(LedColor::red) && lcGreen == ledSheetRow(LedColor::green) &&
              lcYellow == ledSheetRow(LedColor::yellow));

void registerLED(TLED* led) {
    if (LEDBitmap == nullptr) {
        LEDBitmap = new TLEDBitmap;
    }
    LEDBitmap->LEDList.append(led);
}

void unregisterLED(TLED* led) {
    LEDBitmap->LEDList.removeOne(led);
    if (LEDBitmap->LEDList.isEmpty()) {
        delete LEDBitmap;
        LEDBitmap = nullptr;
    }
}

// The sheets are 16-colour indexed; as plain RGB every pixel compares directly with the key.
QImage loadSheet(const char* resource) {
    return QImage(QString::fromLatin1(resource)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TLEDBitmap::TLEDBitmap() : Bitmap(loadSheet(":/LED_PICS")), Bitmap2x(loadSheet(":/LED_PICS@2x")) {
    if (!Bitmap.isNull()) {
        TransparentColor = Bitmap.pixel(0, Bitmap.height() - 1);
    }
}

const QImage& TLEDBitmap::sheet(int scale) const {
    return scale == 1 ? Bitmap : Bitmap2x;
}

TLED::TLED(QWidget* parent) : QWidget(parent) {
    registerLED(this);
    setFixedSize(kWidth, kHeight);
    // Every pixel of the rectangle is painted, the parent's colour included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TLED::~TLED() {
    unregisterLED(this);
}

void TLED::setLit(bool lit) {
    if (lit == lit_) {
        return;
    }
    lit_ = lit;
    showChangedLook();
}

void TLED::setColor(TLEDColor color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    showChangedLook();
}

// Drawn at once rather than on the next paint request: the LED follows the core's switching
// while the core's handler is still running.
void TLED::showChangedLook() {
    repaint();
    emit OnChangeState(this);
}

void TLED::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    DrawLED(painter);
}

void TLED::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::EnabledChange:
            // Listeners hear of the new state before the LED shows it.
            emit OnChangeState(this);
            update();
            break;
        case QEvent::PaletteChange:
            // The parent's colour is part of the look.
            update();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

void TLED::DrawLED(QPainter& painter) {
    // Pixel art: each sheet pixel becomes a sharp block at any device pixel ratio.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(0, 0, kWidth, kHeight), currentCell());
}

// The sheet's cell for the current look, its key-colour pixels turned into the parent's colour.
QImage TLED::currentCell() const {
    const int column = isEnabled() && lit_ ? kLedSheet.litColumn : kLedSheet.unlitColumn;
    const int row = isEnabled() ? static_cast<int>(color_) : kLedSheet.disabledRow;
    const int scale = pictureScale(devicePixelRatioF());
    QImage cell = LEDBitmap->sheet(scale).copy(column * kWidth * scale, row * kHeight * scale,
                                               kWidth * scale, kHeight * scale);
    const QRgb background = parentBackground().rgb();
    for (int y = 0; y < cell.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            if (line[x] == LEDBitmap->TransparentColor) {
                line[x] = background;
            }
        }
    }
    return cell;
}

QColor TLED::parentBackground() const {
    const QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return palette().color(QPalette::Window);
    }
    return parent->palette().color(parent->backgroundRole());
}

}  // namespace talmun
