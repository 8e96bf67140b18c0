#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "shortcuts.h"

class QKeyEvent;
class QWidget;

namespace talmun {

// The window's controls worked from the keyboard, as the device's other faces take it: Tab
// and Shift+Tab reach them in the order of their places on the front plate; Enter and Space
// press the control that has the focus, and a key shows itself pressed while held; the device's
// shortcuts press their controls wherever the focus is in the window, and the keyboard's own
// repeat of a key's shortcut steps again each time; Ctrl+Q closes it. A press and its release
// are matched by the physical key: "+" typed with Shift comes up as "=" when Shift is let go
// first. A ring
// shows round the focused control only while the keyboard moved the focus last: after a press
// of the mouse the window looks as if there were no keyboard.
class TKeyboardControls : public QObject {
    Q_OBJECT

  public:
    // `send` passes a control's event on, the way a click on the control does.
    TKeyboardControls(QWidget& form, std::function<void(Event)> send);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Reached {
        QWidget* control;
        Event event;
        bool repeats;  // held, it repeats its event
    };
    // The key on the keyboard: its scan code where the system tells one, else its Qt key.
    struct PhysicalKey {
        quint32 scanCode;
        int key;
        bool operator==(const PhysicalKey& other) const {
            return scanCode != 0 && other.scanCode != 0 ? scanCode == other.scanCode
                                                        : key == other.key;
        }
    };
    struct Held {
        PhysicalKey key;
        QWidget* control;
        Event event;
        ClickAt clickAt;
        bool repeats;
    };

    bool inForm(QObject* object) const;
    bool keyPressed(QObject* watched, const QKeyEvent& event);
    bool keyReleased(const QKeyEvent& event);
    void press(PhysicalKey key, const Reached& reached, ClickAt clickAt, bool repeats);
    void letGo(bool click);
    const Reached* reachedByControl(const QObject* control) const;
    const Reached* reachedByEvent(Event event) const;
    // Whether it moved: not past the last control of a form inside a larger window.
    bool moveFocus(bool backward);
    void hint(QWidget* control);
    void setKeyboard(bool keyboard);
    void placeRing();

    QWidget& form_;
    std::function<void(Event)> send_;
    std::vector<Reached> reached_;  // in the order Tab reaches them
    QWidget* ring_ = nullptr;
    QWidget* hinted_ = nullptr;  // whose hint the keyboard showed
    bool keyboard_ = false;      // the keyboard moved the focus last
    std::optional<Held> held_;
};

}  // namespace talmun
