#include "track_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <array>
#include <string_view>

#include "panel_settings.h"
#include "slider_keys.h"

namespace talmun {

namespace {

// Qt's keys by the names that the slider's key table uses.
struct QtKeyName {
    int key;
    std::string_view name;
};

constexpr std::array<QtKeyName, 8> kQtKeyNames = {{
    {Qt::Key_Left, "ArrowLeft"},
    {Qt::Key_Up, "ArrowUp"},
    {Qt::Key_Right, "ArrowRight"},
    {Qt::Key_Down, "ArrowDown"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
}};

const SliderKey* sliderKeyOf(int key) {
    for (const QtKeyName& named : kQtKeyNames) {
        if (named.key == key) return sliderKey(named.name);
    }
    return nullptr;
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

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit OnChange();
}

}  // namespace talmun
