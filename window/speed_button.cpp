#include "speed_button.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>

#include "key_repeat.h"
#include "look.h"

namespace talmun {

namespace {

QColor qcolor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The rings of a face, raised or pressed.
struct Bevel {
    QColor outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight;
};
const Bevel kRaised{qcolor(kKeyBevel.outerLight), qcolor(kKeyBevel.innerLight),
                    qcolor(kKeyBevel.innerDark), qcolor(kKeyBevel.outerDark)};
const Bevel kPressed{qcolor(kKeyBevel.outerDark), qcolor(kKeyBevel.innerDark),
                     qcolor(kKeyBevel.innerLight), qcolor(kKeyBevel.outerLight)};

void drawFrame(QPainter& p, const QRectF& r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(QPen(topLeft, 1.0));
    p.drawLine(QPointF(r.left(), r.bottom()), r.topLeft());
    p.drawLine(r.topLeft(), QPointF(r.right(), r.top()));
    p.setPen(QPen(bottomRight, 1.0));
    p.drawLine(QPointF(r.right(), r.top()), r.bottomRight());
    p.drawLine(r.bottomRight(), QPointF(r.left(), r.bottom()));
}

// The pointer a press comes from; a finger's press reaches the key as a mouse press that Qt
// makes of the touch, with the touch screen as its device.
PointerKind pointerOf(const QMouseEvent& event) {
    switch (event.pointingDevice()->type()) {
        case QInputDevice::DeviceType::TouchScreen:
        case QInputDevice::DeviceType::TouchPad:
            return PointerKind::touch;
        case QInputDevice::DeviceType::Stylus:
        case QInputDevice::DeviceType::Airbrush:
            return PointerKind::pen;
        default:
            return PointerKind::mouse;
    }
}

}  // namespace

QColor TSpeedButton::faceColor() {
    return qcolor(kKeyFace);
}

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    repeatTimer_.setSingleShot(true);
    connect(&repeatTimer_, &QTimer::timeout, this, &TSpeedButton::repeat);
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    stepped_ = false;
    if (!isDown() || !repeatsUnasked(pointerOf(*event))) return;
    repeats_ = 0;
    repeatTimer_.start(keyRepeatInterval(1));
}

void TSpeedButton::repeat() {
    ++repeats_;
    repeatTimer_.start(keyRepeatInterval(repeats_ + 1));
    // Moved off, the key waits for the finger to come back.
    if (!isDown()) return;
    stepped_ = true;
    emit clicked();
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    repeatTimer_.stop();
    // Up without the click of a release: the press has stepped already.
    if (event->button() == Qt::LeftButton && stepped_) setDown(false);
    QAbstractButton::mouseReleaseEvent(event);
}

void TSpeedButton::setGlyph(const QImage& glyph) {
    QPixmap pixmap = QPixmap::fromImage(glyph);
    const QColor transparent = glyph.pixelColor(0, glyph.height() - 1);
    pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
    glyph_ = pixmap;
    update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool pressed = isDown();
    p.fillRect(rect(), faceColor());
    // Lines through pixel centres, so the one-pixel bevel stays sharp at any scale.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const Bevel& bevel = pressed ? kPressed : kRaised;
    drawFrame(p, outer, bevel.outerTopLeft, bevel.outerBottomRight);
    drawFrame(p, outer.adjusted(1, 1, -1, -1), bevel.innerTopLeft, bevel.innerBottomRight);
    if (glyph_.isNull()) return;
    const qreal shift = pressed ? kKeyPressedShift : 0;
    const QPointF offset(shift, shift);
    // In pixels of the window: a glyph drawn at twice the size covers the same area.
    const QSizeF glyph = glyph_.deviceIndependentSize();
    const QPointF topLeft((width() - glyph.width()) / 2.0, (height() - glyph.height()) / 2.0);
    p.drawPixmap(topLeft + offset, glyph_);
}

}  // namespace talmun
