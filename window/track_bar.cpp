#include "track_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <string_view>

#include "key_names.h"
#include "panel_settings.h"
#include "slider_keys.h"

namespace talmun {

namespace {

const SliderKey* sliderKeyOf(int key) {
    const std::string_view name = keyName(key);
    return name.empty() ? nullptr : sliderKey(name);
}

}  // namespace

TTrackBar::TTrackBar(QWidget* parent) : TTrackBar(kTrackBar1Settings, parent) {}

TTrackBar::TTrackBar(const SliderSettings& settings, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), settings_(settings) {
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

// The keys move as the slider's key table says; Up and Down, against Qt's default, follow Left
// and Right.
void TTrackBar::keyPressEvent(QKeyEvent* event) {
    const SliderKey* key = sliderKeyOf(event->key());
    if (key == nullptr) {
        QSlider::keyPressEvent(event);
        return;
    }
    keyHeld_ = true;
    setValue(movedSliderPosition(settings_, key->move, value()));
    event->accept();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* event) {
    if (sliderKeyOf(event->key()) != nullptr && keyHeld_ && !event->isAutoRepeat()) {
        keyHeld_ = false;
        emit OnChange();
        event->accept();
        return;
    }
    QSlider::keyReleaseEvent(event);
}

// Each turn of the wheel moves the slider by the step of a notch, however far it turned, as a
// desktop track bar whose page is a single step does.
void TTrackBar::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    // Qt gives a turn away from the user and a tilt to the left as positive angles.
    int turned = angle.y() != 0 ? angle.y() : -angle.x();
    if (event->inverted()) turned = -turned;
    if (turned != 0) {
        const int direction = turned > 0 ? 1 : -1;
        const SliderKeyMove notch{kSliderWheelNotch.distance,
                                  direction * kSliderWheelNotch.direction};
        setValue(movedSliderPosition(settings_, notch, value()));
    }
    event->accept();
}

// A desktop track bar takes a click anywhere in its height; Qt's slider only on its thumb and in
// its narrow channel. A press beside the thumb is therefore taken as one in the channel at the
// same distance along it, where it pages toward the press as usual.
void TTrackBar::mousePressEvent(QMouseEvent* event) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QPoint at = event->position().toPoint();
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QRect channel =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    if (thumb.contains(at) || channel.isEmpty()) {
        QSlider::mousePressEvent(event);
        return;
    }
    const QPoint inChannel(std::clamp(at.x(), channel.left(), channel.right()),
                           channel.center().y());
    QMouseEvent moved(event->type(), QPointF(inChannel), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    QSlider::mousePressEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit OnChange();
}

}  // namespace talmun
