#include "keyboard_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>
#include <string_view>

#include "control_layout.h"
#include "key_names.h"
#include "key_repeat.h"
#include "look.h"
#include "qt_text.h"

namespace talmun {

namespace {

// Closes the window, as the desktop's programs take it.
constexpr QKeyCombination kQuitKey(Qt::ControlModifier, Qt::Key_Q);

const ButtonKey* buttonKeyOf(int key) {
    const std::string_view name = keyName(key);
    for (const ButtonKey& buttonKey : kButtonKeys) {
        if (!name.empty() && buttonKey.key == name) return &buttonKey;
    }
    return nullptr;
}

// The shortcut that a key with this text types, the same on the number pad.
const ControlShortcut* shortcutOf(const QString& text) {
    const QByteArray typed = text.toUtf8();
    const std::string_view key(typed.constData(), static_cast<std::size_t>(typed.size()));
    for (const ControlShortcut& shortcut : kControlShortcuts) {
        if (shortcut.key == key) return &shortcut;
    }
    return nullptr;
}

// Keys held with Ctrl, Alt or Meta are the desktop's commands, not the device's.
bool hasCommandModifier(const QKeyEvent& event) {
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

const ControlLayout& layoutOf(std::string_view name) {
    if (const ControlLayout* layout = controlLayoutNamed(name)) return *layout;
    qFatal("the control table has no control %.*s", static_cast<int>(name.size()), name.data());
}

void showDown(QWidget* control, bool down) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setDown(down);
}

// The ring round the focused control, above every control and transparent for the mouse.
class FocusRing : public QWidget {
  public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setObjectName("FocusRing");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor colour(kFocusRing.red, kFocusRing.green, kFocusRing.blue);
        const int w = kFocusRingWidth;
        p.fillRect(0, 0, width(), w, colour);
        p.fillRect(0, height() - w, width(), w, colour);
        p.fillRect(0, w, w, height() - 2 * w, colour);
        p.fillRect(width() - w, w, w, height() - 2 * w, colour);
    }
};

}  // namespace

TKeyboardControls::TKeyboardControls(QWidget& form, std::function<void(Event)> send)
    : QObject(&form), form_(form), send_(std::move(send)) {
    for (std::string_view name : kTabOrder) {
        const ControlLayout& layout = layoutOf(name);
        auto* control = form.findChild<QWidget*>(qtext(name), Qt::FindDirectChildrenOnly);
        if (control == nullptr) {
            qFatal("the window has no control %.*s", static_cast<int>(name.size()), name.data());
        }
        // Tab is taken here, in the table's order. The slider takes the focus on a click as
        // well; a click elsewhere leaves it where it is. A label that takes the focus reserves
        // room for a focus frame of its own, a pixel that would change the unit label's size:
        // it keeps none, and gets the focus from Tab all the same.
        if (layout.kind != ControlKind::slider && layout.kind != ControlKind::unitLabel) {
            control->setFocusPolicy(Qt::TabFocus);
        }
        reached_.push_back({control, *layout.event, repeatsWhenHeld(layout.kind)});
    }
    // The same order for the focus that comes into the form from a larger window round it.
    for (std::size_t i = 1; i < reached_.size(); ++i) {
        QWidget::setTabOrder(reached_[i - 1].control, reached_[i].control);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (held_ && held_->control == old) letGo(false);
        placeRing();
    });
    qApp->installEventFilter(this);
}

bool TKeyboardControls::inForm(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && (widget == &form_ || form_.isAncestorOf(widget));
}

bool TKeyboardControls::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (inForm(watched)) return keyPressed(watched, static_cast<QKeyEvent&>(*event));
            break;
        case QEvent::KeyRelease:
            if (inForm(watched)) return keyReleased(static_cast<QKeyEvent&>(*event));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (inForm(watched)) setKeyboard(false);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (ring_ != nullptr && ring_->isVisible() && watched == form_.focusWidget())
                placeRing();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool TKeyboardControls::keyPressed(QObject* watched, const QKeyEvent& event) {
    if (event.keyCombination() == kQuitKey) {
        form_.window()->close();
        return true;
    }
    if (hasCommandModifier(event)) return false;
    setKeyboard(true);
    const PhysicalKey physical{event.nativeScanCode(), event.key()};
    // The key's repeat goes on the press it holds, whatever it types by now.
    if (event.isAutoRepeat() && held_ && held_->key == physical) {
        if (held_->repeats) send_(held_->event);
        return true;
    }
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        const bool backward =
            event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier) != 0;
        // A form inside a larger window hands the focus on past its last control.
        return moveFocus(backward);
    }
    if (const ButtonKey* key = buttonKeyOf(event.key())) {
        const Reached* reached = reachedByControl(watched);
        if (reached == nullptr || reached->event == Event::slider) return false;
        if (!event.isAutoRepeat()) press(physical, *reached, key->clickAt, false);
        return true;
    }
    if (const ControlShortcut* shortcut = shortcutOf(event.text())) {
        const Reached& reached = *reachedByEvent(shortcut->event);
        if (!event.isAutoRepeat()) press(physical, reached, ClickAt::press, reached.repeats);
        return true;
    }
    return false;
}

bool TKeyboardControls::keyReleased(const QKeyEvent& event) {
    if (!held_ || !(held_->key == PhysicalKey{event.nativeScanCode(), event.key()})) return false;
    if (!event.isAutoRepeat()) letGo(true);
    return true;
}

// A second key while one holds a control down presses nothing.
void TKeyboardControls::press(PhysicalKey key, const Reached& reached, ClickAt clickAt,
                              bool repeats) {
    if (held_) return;
    held_ = Held{key, reached.control, reached.event, clickAt, repeats};
    showDown(reached.control, true);
    if (clickAt == ClickAt::press) send_(reached.event);
}

// Let go by its key the control clicks, if it clicks at the release; losing the focus while
// held, it does not.
void TKeyboardControls::letGo(bool click) {
    if (!held_) return;
    const Held held = *held_;
    held_.reset();
    showDown(held.control, false);
    if (click && held.clickAt == ClickAt::release) send_(held.event);
}

const TKeyboardControls::Reached* TKeyboardControls::reachedByControl(
    const QObject* control) const {
    for (const Reached& reached : reached_) {
        if (reached.control == control) return &reached;
    }
    return nullptr;
}

const TKeyboardControls::Reached* TKeyboardControls::reachedByEvent(Event event) const {
    for (const Reached& reached : reached_) {
        if (reached.event == event) return &reached;
    }
    qFatal("no control of the window sends a shortcut's event");
}

// To the next control in the table's order, or the one before; round from the last to the
// first in a window of its own, and on past them in a larger window.
bool TKeyboardControls::moveFocus(bool backward) {
    const auto count = static_cast<std::ptrdiff_t>(reached_.size());
    const Reached* focused = reachedByControl(form_.focusWidget());
    std::ptrdiff_t next = backward ? count - 1 : 0;
    if (focused != nullptr) {
        const std::ptrdiff_t at = focused - reached_.data();
        const bool pastEnd = backward ? at == 0 : at == count - 1;
        if (pastEnd && !form_.isWindow()) return false;
        next = (at + (backward ? count - 1 : 1)) % count;
    }
    reached_[static_cast<std::size_t>(next)].control->setFocus(backward ? Qt::BacktabFocusReason
                                                                        : Qt::TabFocusReason);
    placeRing();
    return true;
}

void TKeyboardControls::setKeyboard(bool keyboard) {
    if (keyboard == keyboard_) return;
    keyboard_ = keyboard;
    placeRing();
}

void TKeyboardControls::placeRing() {
    const Reached* focused = reachedByControl(form_.focusWidget());
    if (!keyboard_ || focused == nullptr) {
        if (ring_ != nullptr) ring_->hide();
        hint(nullptr);
        return;
    }
    hint(focused->control);
    // Made when first needed: until the keyboard moves the focus the window has its controls
    // alone.
    if (ring_ == nullptr) ring_ = new FocusRing(&form_);
    const int margin = kFocusRingOffset + kFocusRingWidth;
    ring_->setGeometry(focused->control->geometry().adjusted(-margin, -margin, margin, margin));
    ring_->raise();
    ring_->show();
}

// The hint of the control that the keyboard reached shows below it, as the mouse resting on it
// shows it; it goes when the focus leaves or the mouse takes over.
void TKeyboardControls::hint(QWidget* control) {
    if (control == hinted_) return;
    if (hinted_ != nullptr) QToolTip::hideText();
    hinted_ = control;
    if (control == nullptr || control->toolTip().isEmpty()) return;
    const int below = kFocusRingOffset + kFocusRingWidth;
    QToolTip::showText(control->mapToGlobal(QPoint(0, control->height() + below)),
                       control->toolTip(), control);
}

}  // namespace talmun
