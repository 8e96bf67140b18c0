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
// shortcuts press their controls wherever the focus is in the window; Ctrl+Q closes it. A ring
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
    };
    struct Held {
        int key;
        QWidget* control;
        Event event;
        ClickAt clickAt;
    };

    bool inForm(QObject* object) const;
    bool keyPressed(QObject* watched, const QKeyEvent& event);
    bool keyReleased(const QKeyEvent& event);
    void press(int key, const Reached& reached, ClickAt clickAt);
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
