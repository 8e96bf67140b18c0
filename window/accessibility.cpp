#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "announcer.h"
#include "click_label.h"
#include "lcd99.h"
#include "led.h"
#include "track_bar.h"

namespace talmun {

namespace {

// The dynamic property that holds a control's value text.
constexpr char kValueTextProperty[] = "talmunAccessibleValue";

QString valueTextOf(const QObject* control) {
    return control->property(kValueTextProperty).toString();
}

// A control drawn by the window itself, in the role it plays for the user.
class PaintedControl : public QAccessibleWidget {
  public:
    PaintedControl(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return valueTextOf(widget());
        return QAccessibleWidget::text(kind);
    }
};

// The slider: its position as a number for the value interface, and as the window words it.
class SliderControl : public PaintedControl, public QAccessibleValueInterface {
  public:
    explicit SliderControl(TTrackBar* slider)
        : PaintedControl(slider, QAccessible::Slider), slider_(slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return PaintedControl::interface_cast(type);
    }

    QVariant currentValue() const override { return slider_->value(); }
    void setCurrentValue(const QVariant& value) override { slider_->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider_->maximum(); }
    QVariant minimumValue() const override { return slider_->minimum(); }
    QVariant minimumStepSize() const override { return slider_->singleStep(); }

  private:
    TTrackBar* slider_;
};

QAccessibleInterface* accessibleControl(const QString& /*className*/, QObject* object) {
    if (auto* slider = qobject_cast<TTrackBar*>(object)) return new SliderControl(slider);
    if (auto* display = qobject_cast<TLCD99*>(object)) {
        return new PaintedControl(display, QAccessible::Button);
    }
    if (auto* label = qobject_cast<TClickLabel*>(object)) {
        return new PaintedControl(label, QAccessible::Button);
    }
    if (auto* led = qobject_cast<TLED*>(object))
        return new PaintedControl(led, QAccessible::Graphic);
    if (auto* announcer = qobject_cast<TAnnouncer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::StatusBar);
    }
    if (auto* announcement = qobject_cast<TAnnouncement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

void setAccessibleTexts(QWidget* control, const QString& name, const QString& description) {
    if (control->accessibleName() != name) control->setAccessibleName(name);
    if (control->accessibleDescription() != description) {
        control->setAccessibleDescription(description);
    }
}

void setAccessibleValueText(QWidget* control, const QString& text) {
    if (valueTextOf(control) == text) return;
    control->setProperty(kValueTextProperty, text);
    // Only a control with a value to read hears of its change: for one without, Qt's bridge
    // to AT-SPI finds nothing to send and logs a complaint at every change.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (accessible == nullptr || accessible->valueInterface() == nullptr) return;
    QAccessibleValueChangeEvent event(control, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace talmun
