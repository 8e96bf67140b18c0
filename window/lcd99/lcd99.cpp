/*
 * Implements the seven-segment control on top of the display model and `LcdGeometry`. Each setter
 * clamps its value and goes through `assign`, and so does `setValue` when the model takes the
 * text; a change clears the cached picture and schedules a repaint. `paintEvent` draws the whole
 * display into a pixmap sized in device pixels and reuses it until the next change, resize or
 * pixel-ratio change. Geometry is rebuilt from the current size and settings on every query. Mouse
 * events follow one left-button press to raise `OnClick`.
 */
#include "lcd99.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace talmun {

TLCD99::TLCD99(QWidget* parent) : QWidget(parent) {
    // The whole surface is painted every time; nothing of the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLCD99::setDigitNum(int digitNum) {
    // Clamped before comparing, so setting 0 while the count is already 1 changes nothing and does
    // not repaint.
    assign(digitNum_, std::max(1, digitNum));
}
void TLCD99::setDigitSpacing(int spacing) {
    assign(digitSpacing_, std::max(0, spacing));
}
void TLCD99::setSegmentSize(int size) {
    assign(segmentSize_, std::max(1, size));
}
void TLCD99::setGapX(int gap) {
    assign(gapX_, std::max(0, gap));
}
void TLCD99::setGapY(int gap) {
    assign(gapY_, std::max(0, gap));
}
void TLCD99::setDotSpacing(int spacing) {
    assign(dotSpacing_, std::max(1, spacing));
}
void TLCD99::setDotDisplay(bool dotDisplay) {
    assign(dotDisplay_, dotDisplay);
}
void TLCD99::setOnColor(const QColor& color) {
    assign(onColor_, color);
}
void TLCD99::setOffColor(const QColor& color) {
    assign(offColor_, color);
}
void TLCD99::setColor(const QColor& color) {
    assign(color_, color);
}

QString TLCD99::Value() const {
    return QString::fromStdString(model_.Value());
}

void TLCD99::setValue(const QString& value) {
    const QByteArray text = value.toUtf8();
    // When the model's `setValue` returns false, the cache stays and nothing repaints.
    if (!model_.setValue(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))))
        return;
    changed();
}

void TLCD99::changed() {
    // An empty pixmap never matches the device size, so the next `paintEvent` redraws; `update`
    // only schedules that paint.
    cache_ = QPixmap();
    update();
}

LcdGeometry TLCD99::lcdGeometry() const {
    // Built fresh on each call, so the geometry queries always follow the current size without a
    // cache of their own.
    return LcdGeometry({qreal(width()), qreal(height()), digitNum_, qreal(digitSpacing_),
                        qreal(segmentSize_), qreal(gapX_), qreal(gapY_)});
}

namespace {

QRectF toQt(const LcdRect& rect) {
    return QRectF(rect.x, rect.y, rect.width, rect.height);
}

QPolygonF toQt(const LcdPolygon& polygon) {
    QPolygonF result;
    for (int i = 0; i < polygon.count; ++i) {
        const LcdPoint& corner = polygon.corners[static_cast<std::size_t>(i)];
        result << QPointF(corner.x, corner.y);
    }
    return result;
}

}  // namespace

QRectF TLCD99::cellRect(int cell) const {
    return toQt(lcdGeometry().cellRect(cell));
}
QPolygonF TLCD99::segmentShape(int cell, Segment segment) const {
    return toQt(lcdGeometry().segmentShape(cell, segment));
}
QRectF TLCD99::pointRect(int cell) const {
    return toQt(lcdGeometry().pointRect(cell));
}
std::array<QRectF, 2> TLCD99::colonRects(int cell) const {
    const auto squares = lcdGeometry().colonRects(cell);
    return {toQt(squares[0]), toQt(squares[1])};
}

QSize TLCD99::sizeHint() const {
    return QSize(50 * digitNum_, 56);
}

LcdCell TLCD99::shownCell(int cell) const {
    // The model's four cells fill the rightmost cells of the control.
    const int modelCell = cell - (digitNum_ - kLcdDigits);
    if (modelCell < 0 || modelCell >= kLcdDigits) return {};
    return model_.cells()[static_cast<std::size_t>(modelCell)];
}

void TLCD99::paintEvent(QPaintEvent* /*event*/) {
    const qreal ratio = devicePixelRatioF();
    // The pixmap is kept in device pixels: a 100 x 56 control at ratio 1.5 gives a 150 x 84
    // pixmap.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // A ratio change, such as a move to another screen, redraws even when the logical size is
    // unchanged.
    if (cache_.size() != pixels || cache_.devicePixelRatioF() != ratio) {
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(ratio);
        QPainter painter(&cache_);
        drawDisplay(painter);
    }
    QPainter(this).drawPixmap(0, 0, cache_);
}

void TLCD99::drawDisplay(QPainter& painter) const {
    painter.fillRect(rect(), color_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const LcdGeometry shape = lcdGeometry();
    for (int cell = 0; cell < digitNum_; ++cell) drawCell(painter, shape, cell);
}

void TLCD99::drawCell(QPainter& painter, const LcdGeometry& shape, int cell) const {
    const LcdParts lit = litParts(shownCell(cell));
    const LcdParts drawn = drawnUnlit();
    const auto polygons = shape.partShapes(cell);
    for (std::size_t part = 0; part < kLcdParts; ++part) {
        // A part that is neither lit nor drawn unlit leaves the background showing.
        if (!lit[part] && !drawn[part]) continue;
        painter.setBrush(lit[part] ? onColor_ : offColor_);
        painter.drawPolygon(toQt(polygons[part]));
    }
}

void TLCD99::resizeEvent(QResizeEvent* event) {
    cache_ = QPixmap();
    QWidget::resizeEvent(event);
}

void TLCD99::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

// Qt turns the second press of a quick pair into a double click; like a double click on the
// device's display, it does not click a second time.
void TLCD99::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = false;
}

void TLCD99::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no press behind it, such as one after a double click, is ignored.
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // Releasing outside the control cancels the click.
    if (rect().contains(event->position().toPoint())) Q_EMIT OnClick();
}

}  // namespace talmun
