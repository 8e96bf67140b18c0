#include "track_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "panel_settings.h"

namespace talmun {

namespace {

// Home and End jump to the ends; Page Up/Down move by the page size, 1, like the arrows.
bool isSliderKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

}  // namespace

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    const SliderSettings& settings = kTrackBar1Settings;
    setRange(settings.minimum, settings.maximum);
    setSingleStep(settings.lineSize);
    setPageStep(settings.pageSize);
    setTickPosition(QSlider::TicksAbove);
    setTickInterval(settings.tickInterval);
    setFocusPolicy(Qt::StrongFocus);
    notifying_ = true;
}

void TTrackBar::sliderChange(SliderChange change) {
    QSlider::sliderChange(change);
    if (change == SliderValueChange && notifying_) emit OnChange();
}

// Up and Down run against Qt's default, which raises the value with Up: on the track bar
// they follow Left and Right, and Page Up lowers the value.
void TTrackBar::keyPressEvent(QKeyEvent* event) {
    if (!isSliderKey(event->key())) {
        QSlider::keyPressEvent(event);
        return;
    }
    keyHeld_ = true;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
    }
    event->accept();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* event) {
    if (isSliderKey(event->key()) && keyHeld_ && !event->isAutoRepeat()) {
        keyHeld_ = false;
        emit OnChange();
        event->accept();
        return;
    }
    QSlider::keyReleaseEvent(event);
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit OnChange();
}

}  // namespace talmun
