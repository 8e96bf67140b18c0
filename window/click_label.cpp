/*
 * Turns a left press followed by a left release inside the label into one OnClick, and hands focus
 * changes straight to QWidget, passing over QLabel's own handling of them.
 */
#include "click_label.h"

#include <QMouseEvent>

namespace talmun {

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label or of another button clears the press without a click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit OnClick();
}

void TClickLabel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
}

void TClickLabel::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
}

}  // namespace talmun
